#pragma once
// The inspector's full item card: icon cell, name, rarity and type, the property
// lines and the sale price.
#include "platform/scene/Component.h"
#include "screens/hub/items/IItemUI.h"

class Item;

class PopupItemInspector_ItemUI : public Component, public IItemUI {
public:
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    GameObject* object_lock = nullptr;
    Text* text_basicInfo = nullptr;
    Text* text_itemProperties = nullptr;
    Text* text_name = nullptr;
    Text* text_property = nullptr;
    Text* text_goldPrice = nullptr;

    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return object_lock; }
    Text* Text_Name() const override { return text_name; }
    Text* Text_BasicInfo() const override { return text_basicInfo; }
    Text* Text_ItemProperties() const override { return text_itemProperties; }
    Text* Text_GoldPrice() const override { return text_goldPrice; }

    // Equipment with its full property lines; any other kind as a stackable card.
    void DrawItem(const Item* item);
};
