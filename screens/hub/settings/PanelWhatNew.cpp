#include "screens/hub/settings/PanelWhatNew.h"

#include "core/ui/UISystem.h"
#include "screens/hub/HubScreens.h"
#include "screens/hub/settings/ShareContent_Old.h"

void PanelWhatNew::OnPostOpen() {
    if (shareContent) shareContent->SetTitle("What's New?");
}

void PanelWhatNew::OpenMainmenu() { UISystem::OpenPanel<PanelMain_Old>(); }
