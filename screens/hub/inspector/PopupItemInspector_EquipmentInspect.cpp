/*
 * Keeps one equipment item as the subject of the base commands, draws it on a single card and adds
 * the command that wears it.
 */
#include "screens/hub/inspector/PopupItemInspector_EquipmentInspect.h"

#include "core/managers/Managers.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/inspector/PopupItemInspector_ItemUI.h"

// The pointer is set before Refresh, which draws from it and reads its lock through ShownItem.
void PopupItemInspector_EquipmentInspect::Load(Equipment* item) {
    equipment = item;
    Refresh();
}

Item* PopupItemInspector_EquipmentInspect::ShownItem() const { return equipment; }

void PopupItemInspector_EquipmentInspect::Refresh() {
    if (ui) ui->DrawItem(equipment);
    PopupItemInspector_BaseTab::Refresh();
}

void PopupItemInspector_EquipmentInspect::OnClick_Equip() {
    WearAndRefresh(equipment);
    if (Managers* managers = HubRecords::Registry()) managers->SaveIndividual<InventoryManager>();
}
