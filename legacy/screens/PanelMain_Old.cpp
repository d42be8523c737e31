#include "legacy/screens/PanelMain_Old.h"

#include "core/ui/UISystem.h"
#include "legacy/screens/PanelAdventure_Old.h"
#include "screens/hub/main/PanelMain.h"

void PanelMain_Old::OpenAdventure() { UISystem::OpenPanel<PanelAdventure_Old>(); }
void PanelMain_Old::OpenInstance() { UISystem::OpenPanel<PanelInstance_Old>(); }
void PanelMain_Old::OnClick_Back() { UISystem::OpenPanel<PanelMain>(); }
