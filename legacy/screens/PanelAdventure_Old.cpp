/*
 * Handles going back: both panels end at the hub, the adventure panel by way of its map list.
 */
#include "legacy/screens/PanelAdventure_Old.h"

#include "core/ui/UISystem.h"
#include "legacy/screens/PanelMain_Old.h"

void PanelAdventure_Old::Back() {
    if (currentIndex == 1) {
        OpenTab(0);
        return;
    }
    UISystem::OpenPanel<PanelMain_Old>();
}

void PanelInstance_Old::Back() { UISystem::OpenPanel<PanelMain_Old>(); }
