/*
 * The back key reuses the button's handler, so both open PanelMain.
 */
#include "screens/hub/ComingSoon.h"

#include "core/ui/UISystem.h"
#include "screens/hub/main/PanelMain.h"

void ComingSoonPanel::OnPhysicBackButtonDown() { OnClick_Back(); }
void ComingSoonPanel::OnClick_Back() { UISystem::OpenPanel<PanelMain>(); }
