#pragma once
// An equipment slot cell: the item graphics when the slot holds an item, the empty
// picture otherwise. Subclasses react to a new item and to a press.
#include "platform/scene/Component.h"
#include "screens/hub/items/IItemIconUI.h"

class Equipment;

class EquipmentUI : public Component, public IItemIconUI {
public:
    GameObject* object_itemUI = nullptr;
    Image* image_emptyItem = nullptr;
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    Text* text_property = nullptr;
    GameObject* object_lock = nullptr;
    Equipment* data = nullptr;

    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return object_lock; }

    virtual void OnPostSetEquipment() {}
    virtual void OnClick() {}

    void SetEquipment(Equipment* equipment);
    void SetShowItem(bool show);
    // Bound to the slot's button.
    void OnClick_Equipment();
};
