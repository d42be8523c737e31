#pragma once
// The worn item of a type beside the inspected one, with replace, sell and lock (of
// the inspected item).
#include "screens/hub/inspector/PopupItemInspector_BaseTab.h"

class Equipment;
class PopupItemInspector_ItemUI;

class PopupItemInspector_EquipmentCompare : public PopupItemInspector_BaseTab {
public:
    PopupItemInspector_ItemUI* equippedUI = nullptr;
    PopupItemInspector_ItemUI* compareUI = nullptr;
    Equipment* inspectEquipment = nullptr;

    void Load(Equipment* equipped, Equipment* compared);
    Item* ShownItem() const override;
    void Refresh() override;
    void Onclick_Replace();
};
