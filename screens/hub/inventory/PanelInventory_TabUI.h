#pragma once
// One tab of the inventory: the kind it selects and its background.
#include "platform/scene/Component.h"

class Image;
class PanelInventory;

class PanelInventory_TabUI : public Component {
public:
    int tab = 0;  // InventoryItemType
    PanelInventory* inv = nullptr;
    Image* image_background = nullptr;

    void OnClick_TabSelect();
};
