#include "scenes/GameUtilities.h"

#include "combat/CombatCatalogue.h"
#include "core/PlugIns.h"
#include "core/utils/UtilsTimer.h"
#include "legacy/model/GameTracking.h"
#include "legacy/model/UnitPropertyDrawer.h"
#include "model/hero/quests/QuestCreator.h"
#include "model/items/ItemForging.h"
#include "model/items/ItemGenerator.h"
#include "model/records/PlayerManagers.h"
#include "model/records/RecordUtilities.h"
#include "online/GameServerTime.h"
#include "online/GeneralUtilities.h"
#include "online/VersionChecking.h"
#include "screens/hub/items/ItemDrawer.h"

// In the registry's creation order (by each group's first id), so a registry that
// already exists creates them in the same order as a fresh one.
void RegisterGameUtilities() {
    RecordUtilities::Register();
    ItemDrawer::Register();
    ItemForging::Register();
    ItemGenerator::Register();
    UnitPropertyDrawer::Register();
    QuestCreator::Register();
    GeneralUtilities::Register();
    VersionChecking::Register();

    // The core's and the model's hooks for classes above them.
    CombatCatalogue::Register();
    PlayerManagers::Register();
    ServiceLocator::Plug<GameTrackingCreator>([] { return std::make_shared<GameTracking>(); });
    GameServerTime::Register();
}

void RegisterToolUtilities() {
    RegisterGameUtilities();
    UtilsTimer::SetServerTimeRequest(nullptr);
}
