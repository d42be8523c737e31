/*
 * Titles the panel on opening, if it has a share bar, and leads back to PanelMain_Old.
 */
#include "screens/hub/settings/PanelWhatNew.h"

#include "core/ui/UISystem.h"
#include "legacy/screens/ShareContent_Old.h"
#include "screens/hub/HubScreens.h"

void PanelWhatNew::OnPostOpen() {
    if (shareContent) shareContent->SetTitle("What's New?");
}

void PanelWhatNew::OpenMainmenu() { UISystem::OpenPanel<PanelMain_Old>(); }
