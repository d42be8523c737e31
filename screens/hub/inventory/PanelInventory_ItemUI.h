#pragma once
// One cell of the inventory page: an item's icon cell, or an empty cell that cannot be
// pressed. A press opens the item inspector with the item's commands.
#include "platform/scene/Component.h"
#include "screens/hub/items/IItemIconUI.h"

class Button;
class Item;

class PanelInventory_ItemUI : public Component, public IItemIconUI {
public:
    GameObject* obj_item = nullptr;
    Image* image_empty = nullptr;
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    Text* text_property = nullptr;
    GameObject* object_lock = nullptr;
    Button* button_itemInspect = nullptr;
    Item* item = nullptr;

    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return object_lock; }

    // Null empties the cell.
    void SetItem(Item* value);
    void SetEnable(bool enable);
    void OnClick_InpsectItem();
};
