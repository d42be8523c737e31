#pragma once
// The change popup of one equipment slot: the worn item and pages of bag items of the
// same type, each of which can be worn (or the worn one taken off).
#include <vector>

#include "core/ui/Popup.h"

class Equipment;
class NavigationPage;
class PopupEquipmentChange_EquipUI;

class PopupEquipmentChange : public Popup {
public:
    PopupEquipmentChange_EquipUI* currentEquipUI = nullptr;
    std::vector<PopupEquipmentChange_EquipUI*> changeEquipUIs;
    NavigationPage* navigation = nullptr;
    std::vector<Equipment*> changeEquipments;
    int max_page_item = 1;

    void Init() override;
    void InitElement();
    void ShowWithEquipmentType(int type);
    void RefreshPage();
};
