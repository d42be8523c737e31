#pragma once
// One item as a full card, with or without commands. From the inventory it equips or
// replaces, sells and locks; other screens show an item without commands. Equipment
// of a type the hero already wears is shown beside the worn item.
#include "core/ui/Popup.h"

class Equipment;
class Item;
class PopupItemInspector_BaseTab;
class PopupItemInspector_EquipmentCompare;
class PopupItemInspector_EquipmentInspect;
class PopupItemInspector_MiscInspect;

class PopupItemInspector : public Popup {
public:
    PopupItemInspector_EquipmentInspect* tab_equipmentInspect = nullptr;
    PopupItemInspector_EquipmentCompare* tab_equipmentCompare = nullptr;
    PopupItemInspector_MiscInspect* tab_miscInspect = nullptr;

    void OnPostInit() override;

    // The inventory's entry, with commands.
    void ShowItem(Item* item);
    // Alone and without commands (the caller has shown the popup).
    void ShowItemInfoOnly(Item* item);
    // As ShowItem for equipment, without commands.
    void ShowEquipmentWithoutCommand(Equipment* equipment);

    void ShowEquipmentOnly(Equipment* equipment, bool showCommand);
    void ShowEquipmentCompare(Equipment* equipped, Equipment* compare, bool showCommand);
    void ShowMiscItem(Item* item, bool showCommand);

private:
    void Activate(const PopupItemInspector_BaseTab* view);
    Equipment* WornOfSameType(const Equipment& equipment) const;
};
