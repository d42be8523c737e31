/*
 * Sets the bar's title on opening and leads on to the hub; no screen or tutorial is reported.
 */
#include "legacy/screens/PanelWhatNew.h"

#include "core/ui/UISystem.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/ShareContent_Old.h"

void PanelWhatNew::OnPostOpen() {
    if (shareContent) shareContent->SetTitle("What's New?");
}

void PanelWhatNew::OpenMainmenu() { UISystem::OpenPanel<PanelMain_Old>(); }
