#include "screens/hub/settings/PanelWhatNew.h"

#include "core/ui/UISystem.h"
#include "screens/hub/LaterScreens.h"
#include "legacy/screens/ShareContent_Old.h"

void PanelWhatNew::OnPostOpen() {
    if (shareContent) shareContent->SetTitle("What's New?");
}

void PanelWhatNew::OpenMainmenu() { UISystem::OpenPanel<PanelMain_Old>(); }
