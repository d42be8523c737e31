#pragma once
// One cell of the alchemy list: an equipment slot cell with a worn marker and a
// selection frame. A press selects it.
#include "screens/hub/items/EquipmentUI.h"

class PanelAlchemy_EquipmentList;

class PanelAlchemy_EquipmentUI : public EquipmentUI {
public:
    PanelAlchemy_EquipmentList* root = nullptr;
    GameObject* object_userEquipped = nullptr;
    GameObject* object_highlight = nullptr;

    Equipment* Item() const { return data; }

    void OnPostSetEquipment() override { SetSelected(false); }
    void OnClick() override;
    void RefreshElement(bool isSelected);
    void SetSelected(bool selected);
    void SetUserEquipped(bool equipped);
    void SetRoot(PanelAlchemy_EquipmentList* list) { root = list; }
};
