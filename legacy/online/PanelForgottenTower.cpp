#include "legacy/online/PanelForgottenTower.h"

#include "core/ui/UISystem.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/ShareContent_Old.h"

void PanelForgottenTower::OnPostOpen() {
    // The account page first: without a page shown, its header (the current one)
    // would do nothing.
    PanelTab::OnPostOpen();
    if (shareContent) shareContent->SetTitle("Forgotten Tower");
}

void PanelForgottenTower::Goto(int tab) {
    if (auto* panel = UISystem::GetPanel<PanelForgottenTower>()) panel->OpenTab(tab);
}

void PanelForgottenTower::Back() { UISystem::OpenPanel<PanelMain_Old>(); }
