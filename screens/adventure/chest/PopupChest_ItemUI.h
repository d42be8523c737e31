#pragma once
// One prize cell of the wheel: a cover (normal or highlighted) over the prize's icon.
#include <string>

#include "platform/scene/Component.h"
#include "screens/hub/items/IItemIconUI.h"

class Item;

class PopupChest_ItemUI : public Component, public IItemIconUI {
public:
    GameObject* object_cover = nullptr;
    Image* image_coverBorder = nullptr;
    Image* image_coverBG = nullptr;
    GameObject* object_itemIcon = nullptr;
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    Text* text_property = nullptr;
    // The prize drawn into the cell; owned by the wheel (or, once won, the inventory).
    Item* item = nullptr;

    static std::string sprite_cover_border_on, sprite_cover_border_off, sprite_cover_bg_on, sprite_cover_bg_off;

    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return nullptr; }

    bool IsCovered() const;
    void ShowCover(bool coverOn);
    void ShowItem();
    void LoadItem(Item* prize);
    void OnClick();
};
