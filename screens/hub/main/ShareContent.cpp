/*
 * Each handler opens one destination: the hub goes through its route, while the equipment,
 * inventory and skill screens are opened directly by their panel type.
 */
#include "screens/hub/main/ShareContent.h"

#include "core/PlugIns.h"
#include "core/ui/UISystem.h"
#include "screens/hub/equipment/PanelEquipment.h"
#include "screens/hub/inventory/PanelInventory.h"
#include "screens/hub/skills/PanelSkill.h"

void ShareContent::OnClick_MainMenu() { Routes::Open<Routes::Hub>(); }
void ShareContent::OnClick_Equipment() { UISystem::OpenPanel<PanelEquipment>(); }
void ShareContent::OnClick_Inventory() { UISystem::OpenPanel<PanelInventory>(); }
void ShareContent::OnClick_Skills() { UISystem::OpenPanel<PanelSkill>(); }
