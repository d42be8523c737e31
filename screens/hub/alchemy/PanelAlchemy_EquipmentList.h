#pragma once
// The alchemy screen's list: the worn items, then the bag equipment, a page at a time;
// one cell can be selected and the listening page is told.
#include <vector>

#include "platform/scene/Component.h"

class Equipment;
class IEquipmentSelectListener;
class NavigationPage;
class PanelAlchemy_EquipmentUI;

class PanelAlchemy_EquipmentList : public Component {
public:
    NavigationPage* navigation = nullptr;
    std::vector<PanelAlchemy_EquipmentUI*> itemUIs;
    std::vector<Equipment*> equipments;
    int heroItemCount = 0;
    int max_page_item = 1;
    IEquipmentSelectListener* listener = nullptr;
    PanelAlchemy_EquipmentUI* selectedUI = nullptr;

    void Init();
    void SetSelectListener(IEquipmentSelectListener* value) { listener = value; }
    void LoadAllEquipments();
    void RefreshPage();
    void SelectElement(PanelAlchemy_EquipmentUI* cell);
    void RefreshCurrentSelectedElement();
};
