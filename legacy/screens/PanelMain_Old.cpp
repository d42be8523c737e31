/*
 * Sends each hub button to its panel or popup through UISystem and keeps no state of its own.
 * Opening the hub runs the shared opening steps with tutorial page 1.
 */
#include "legacy/screens/PanelMain_Old.h"

#include "core/ui/UISystem.h"
#include "legacy/online/PanelForgottenTower.h"
#include "legacy/online/PopupNews.h"
#include "legacy/screens/OldPanelOpening.h"
#include "legacy/screens/PanelAdventure_Old.h"
#include "legacy/screens/PanelsOld.h"
#include "legacy/screens/PopupSettings_Old.h"
#include "legacy/screens/chest/PanelChest.h"
#include "platform/log/Log.h"
#include "screens/hub/settings/PopupQuit.h"

void PanelMain_Old::OnPostOpen() { OldPanelOpening::Run(shareContent, "Main Menu", "Main Menu", 1); }

// The other panels here go back to this hub, so the back button on the hub itself brings up the
// quit popup. CheckRate runs only when that popup could be shown.
void PanelMain_Old::OnPhysicBackButtonDown() {
    if (auto* quit = UISystem::ShowPopup<PopupQuit>()) quit->CheckRate();
}

void PanelMain_Old::OpenAdventure() { UISystem::OpenPanel<PanelAdventure_Old>(); }
void PanelMain_Old::OpenInstanceMap() { UISystem::OpenPanel<PanelInstance_Old>(); }
void PanelMain_Old::OpenForgottenTower() { UISystem::OpenPanel<PanelForgottenTower>(); }
// The news popup is built only with the developer option (its request goes out at start).
void PanelMain_Old::ShowNews() {
    // A null result is an expected case here, so it is logged as information and the hub stays as
    // it is.
    if (!UISystem::ShowPopup<PopupNews>()) Log::Info("Classic news: the news popup is off outside developer mode");
}

void PanelMain_Old::OpenShop() { UISystem::OpenPanel<PanelShop_Old>(); }
void PanelMain_Old::OpenAlchemy() { UISystem::OpenPanel<PanelAlchemy_Old>(); }
void PanelMain_Old::OpenChest() { UISystem::OpenPanel<PanelChest>(); }
void PanelMain_Old::ShowSettings() { UISystem::ShowPopup<PopupSettings_Old>(); }
