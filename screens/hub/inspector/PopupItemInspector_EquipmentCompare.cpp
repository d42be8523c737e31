/*
 * Draws the worn item once on load and makes the other one the subject of the commands and of
 * later redraws.
 */
#include "screens/hub/inspector/PopupItemInspector_EquipmentCompare.h"

#include "core/managers/Managers.h"
#include "model/items/Equipment.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/inspector/PopupItemInspector_ItemUI.h"

void PopupItemInspector_EquipmentCompare::Load(Equipment* equipped, Equipment* compared) {
    inspectEquipment = compared;
    if (equippedUI) equippedUI->DrawItem(equipped);
    Refresh();
}

Item* PopupItemInspector_EquipmentCompare::ShownItem() const { return inspectEquipment; }

void PopupItemInspector_EquipmentCompare::Refresh() {
    if (compareUI) compareUI->DrawItem(inspectEquipment);
    PopupItemInspector_BaseTab::Refresh();
}

// The save has to follow the exchange; the other way round it would store the state from before
// it.
void PopupItemInspector_EquipmentCompare::Onclick_Replace() {
    WearAndRefresh(inspectEquipment);
    if (Managers* managers = HubRecords::Registry()) managers->SaveData();
}
