/*
 * Chooses which of three views shows an item, fills it and sets whether its command row is
 * visible. The entry points sort an item by its runtime type and by what the hero wears, then end
 * in one of the three Show methods that take showCommand. Those share one order: return if the
 * view is missing, make it the only active one, load the item, then set the command row.
 */
#include "screens/hub/inspector/PopupItemInspector.h"

#include "core/ui/ExtensionClass.h"
#include "model/data/items/EquipmentData.h"
#include "model/hero/HeroInventory.h"
#include "model/items/Equipment.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/inspector/PopupItemInspector_EquipmentCompare.h"
#include "screens/hub/inspector/PopupItemInspector_EquipmentInspect.h"
#include "screens/hub/inspector/PopupItemInspector_MiscInspect.h"

// The views close the popup through root after a command; without this link a sale would leave the
// inspector open.
void PopupItemInspector::OnPostInit() {
    PopupItemInspector_BaseTab* views[] = {tab_equipmentInspect, tab_equipmentCompare, tab_miscInspect};
    for (PopupItemInspector_BaseTab* view : views)
        if (view) view->root = this;
}

void PopupItemInspector::Activate(const PopupItemInspector_BaseTab* view) {
    PopupItemInspector_BaseTab* views[] = {tab_equipmentInspect, tab_equipmentCompare, tab_miscInspect};
    for (PopupItemInspector_BaseTab* v : views)
        if (v) ExtensionClass::SetActiveSelf(v->gameObject(), v == view);
}

// Null means there is nothing to compare with: no worn records, equipment without data, or nothing
// of its type worn.
Equipment* PopupItemInspector::WornOfSameType(const Equipment& equipment) const {
    HeroInventory* worn = HubRecords::Worn();
    if (!worn || !equipment.Data()) return nullptr;
    Equipment* current = worn->GetEquippedEquipmentWithType(equipment.Data()->GetEquipmentType());
    // Inspecting the worn item itself is no comparison.
    return current == &equipment ? nullptr : current;
}

void PopupItemInspector::ShowItem(Item* item) {
    // With item A worn, inspecting B of the same type gives ShowEquipmentCompare(A, B), and
    // inspecting A itself gives the single view. A null item fails the cast like any other kind
    // and goes to the misc view.
    if (auto* equip = dynamic_cast<Equipment*>(item)) {
        if (Equipment* worn = WornOfSameType(*equip))
            ShowEquipmentCompare(worn, equip, true);
        else
            ShowEquipmentOnly(equip, true);
        return;
    }
    ShowMiscItem(item, true);
}

void PopupItemInspector::ShowItemInfoOnly(Item* item) {
    if (auto* equip = dynamic_cast<Equipment*>(item))
        ShowEquipmentOnly(equip, false);
    else
        ShowMiscItem(item, false);
}

void PopupItemInspector::ShowEquipmentWithoutCommand(Equipment* equipment) {
    if (!equipment) return;
    if (Equipment* worn = WornOfSameType(*equipment))
        ShowEquipmentCompare(worn, equipment, false);
    else
        ShowEquipmentOnly(equipment, false);
}

void PopupItemInspector::ShowEquipmentOnly(Equipment* equipment, bool showCommand) {
    if (!tab_equipmentInspect) return;
    Activate(tab_equipmentInspect);
    tab_equipmentInspect->Load(equipment);
    tab_equipmentInspect->ShowCommand(showCommand);
}

// The argument order matters: the commands act on compare, while equipped is only drawn.
void PopupItemInspector::ShowEquipmentCompare(Equipment* equipped, Equipment* compare, bool showCommand) {
    if (!tab_equipmentCompare) return;
    Activate(tab_equipmentCompare);
    tab_equipmentCompare->Load(equipped, compare);
    tab_equipmentCompare->ShowCommand(showCommand);
}

void PopupItemInspector::ShowMiscItem(Item* item, bool showCommand) {
    if (!tab_miscInspect) return;
    Activate(tab_miscInspect);
    tab_miscInspect->Load(item);
    tab_miscInspect->ShowCommand(showCommand);
}
