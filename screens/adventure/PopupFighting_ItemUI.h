/*
 * Hands the widgets of one cell to drawing code through the IItemIconUI getters, so that code
 * needs to know only the interface. The pointers start as null and are returned untested, so
 * callers must check them.
 */
#pragma once
// One reward item cell of the fight popup, filled by the item drawer.
#include "platform/scene/Component.h"
#include "screens/hub/items/IItemIconUI.h"

class PopupFighting_ItemUI : public Component, public IItemIconUI {
public:
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    Text* text_property = nullptr;
    GameObject* object_lock = nullptr;

    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return object_lock; }
};
