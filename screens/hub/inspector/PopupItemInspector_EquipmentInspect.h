#pragma once
// One equipment item alone, with equip, sell and lock.
#include "screens/hub/inspector/PopupItemInspector_BaseTab.h"

class Equipment;
class PopupItemInspector_ItemUI;

class PopupItemInspector_EquipmentInspect : public PopupItemInspector_BaseTab {
public:
    PopupItemInspector_ItemUI* ui = nullptr;
    Equipment* equipment = nullptr;

    void Load(Equipment* item);
    Item* ShownItem() const override;
    void Refresh() override;
    void OnClick_Equip();
};
