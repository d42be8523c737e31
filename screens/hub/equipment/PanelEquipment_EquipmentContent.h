/*
 * Holds the portrait and the nine cells as plain pointers, which RefreshElement fills from the
 * hero's records; a null pointer is skipped there.
 */
#pragma once
// The portrait and the nine slot cells of the equipment panel.
#include "core/ui/ComponentElement.h"

class Image;
class PanelEquipment_EquipmentUI;

class PanelEquipment_EquipmentContent : public ComponentElement {
public:
    Image* image_heroPortrait = nullptr;
    // Which slot a cell shows depends on its own equipmentType, not on the field it is stored in.
    PanelEquipment_EquipmentUI* helm = nullptr;
    PanelEquipment_EquipmentUI* armor = nullptr;
    PanelEquipment_EquipmentUI* gloves = nullptr;
    PanelEquipment_EquipmentUI* boots = nullptr;
    PanelEquipment_EquipmentUI* charm = nullptr;
    PanelEquipment_EquipmentUI* primaryWeapon = nullptr;
    PanelEquipment_EquipmentUI* secondaryWeapon = nullptr;
    PanelEquipment_EquipmentUI* accessory = nullptr;
    PanelEquipment_EquipmentUI* amulet = nullptr;

    void RefreshElement() override;
};
