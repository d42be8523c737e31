#include "legacy/screens/PanelMain_Old.h"

#include "core/ui/UISystem.h"
#include "legacy/screens/OldPanelOpening.h"
#include "legacy/screens/PanelsOld.h"
#include "legacy/screens/PopupSettings_Old.h"
#include "legacy/screens/chest/PanelChest.h"
#include "platform/log/Log.h"
#include "screens/hub/settings/PopupQuit.h"

void PanelMain_Old::OnPostOpen() { OldPanelOpening::Run(shareContent, "Main Menu", "Main Menu", 1); }

void PanelMain_Old::OnPhysicBackButtonDown() {
    if (auto* quit = UISystem::ShowPopup<PopupQuit>()) quit->CheckRate();
}

void PanelMain_Old::OpenAdventure() { Log::Warning("Classic adventure: the first-generation adventure tabs are not in this build"); }
void PanelMain_Old::OpenInstanceMap() { Log::Warning("Classic instances: the first-generation instance tab is not in this build"); }
void PanelMain_Old::OpenForgottenTower() { Log::Warning("Classic arena: the first-generation arena is not in this build"); }
void PanelMain_Old::ShowNews() { Log::Warning("Classic news: the first-generation news popup is not in this build"); }

void PanelMain_Old::OpenShop() { UISystem::OpenPanel<PanelShop_Old>(); }
void PanelMain_Old::OpenAlchemy() { UISystem::OpenPanel<PanelAlchemy_Old>(); }
void PanelMain_Old::OpenChest() { UISystem::OpenPanel<PanelChest>(); }
void PanelMain_Old::ShowSettings() { UISystem::ShowPopup<PopupSettings_Old>(); }
