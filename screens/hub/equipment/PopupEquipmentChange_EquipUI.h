/*
 * Declares a card that exposes its widgets to the shared item drawing through IItemUI and keeps
 * the item its buttons act on. SetData comes first; Equip and UnEquip then work on that item.
 */
#pragma once
// One item card of the equipment-change popup, with its wear and take-off buttons.
#include "platform/scene/Component.h"
#include "screens/hub/items/IItemUI.h"

class Equipment;
class PopupEquipmentChange;

class PopupEquipmentChange_EquipUI : public Component, public IItemUI {
public:
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    GameObject* object_lock = nullptr;
    Text* text_itemProperties = nullptr;
    Text* text_name = nullptr;
    Text* text_property = nullptr;
    Text* text_basicInfo = nullptr;
    Text* text_goldPrice = nullptr;
    // Null after SetData has hidden the card; the card only points at the item and does not delete
    // it.
    Equipment* equip = nullptr;
    PopupEquipmentChange* popup = nullptr;  // the popup closed after a change

    // These getters hand out the widget fields as they are, so a widget left unset comes back
    // null.
    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return object_lock; }
    Text* Text_Name() const override { return text_name; }
    Text* Text_BasicInfo() const override { return text_basicInfo; }
    Text* Text_ItemProperties() const override { return text_itemProperties; }
    Text* Text_GoldPrice() const override { return text_goldPrice; }

    // Null hides the card.
    void SetData(Equipment* equipment);
    void Equip();
    void UnEquip();

private:
    void AfterChange();
};
