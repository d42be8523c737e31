/*
 * Opens the equipment change popup on a press and loads it with this cell's slot type.
 */
#include "screens/hub/equipment/PanelEquipment_EquipmentUI.h"

#include "core/ui/UISystem.h"
#include "screens/hub/equipment/PopupEquipmentChange.h"

void PanelEquipment_EquipmentUI::OnClick() {
    if (auto* popup = UISystem::ShowPopup<PopupEquipmentChange>()) popup->ShowWithEquipmentType(equipmentType);
}
