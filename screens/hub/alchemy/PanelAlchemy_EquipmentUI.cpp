/*
 * Passes a press on the cell to its list and switches the worn marker and the selection frame.
 */
#include "screens/hub/alchemy/PanelAlchemy_EquipmentUI.h"

#include "core/ui/ExtensionClass.h"
#include "screens/hub/alchemy/PanelAlchemy_EquipmentList.h"

void PanelAlchemy_EquipmentUI::OnClick() {
    if (root) root->SelectElement(this);
}

void PanelAlchemy_EquipmentUI::RefreshElement(bool isSelected) {
    // The item is set before the highlight because OnPostSetEquipment turns the highlight off; the
    // other order would lose the selection.
    SetEquipment(data);
    SetSelected(isSelected);
}

void PanelAlchemy_EquipmentUI::SetSelected(bool selected) { ExtensionClass::SetActiveSelf(object_highlight, selected); }

void PanelAlchemy_EquipmentUI::SetUserEquipped(bool equipped) {
    ExtensionClass::SetActiveSelf(object_userEquipped, equipped);
}
