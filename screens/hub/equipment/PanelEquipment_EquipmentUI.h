#pragma once
// One of the equipment panel's nine slot cells; a press opens the change popup for
// its slot.
#include "screens/hub/items/EquipmentUI.h"

class PanelEquipment_EquipmentUI : public EquipmentUI {
public:
    int equipmentType = 0;  // 1 to 9
    void OnClick() override;
};
