#include "scenes/GameUtilities.h"

#include "core/records/RecordUtilities.h"
#include "model/hero/quests/QuestCreator.h"
#include "screens/hub/items/ItemDrawer.h"

void RegisterGameUtilities() {
    RecordUtilities::Register();
    QuestCreator::Register();
    ItemDrawer::Register();
}
