#pragma once
// One offer of the normal shop: the item's icon cell, the price with its currency icon
// and the buy button. The cell owns the item on display until it is bought.
#include <memory>
#include <string>

#include "model/hero/HeroExtraObject.h"
#include "platform/scene/Component.h"
#include "screens/hub/items/IItemIconUI.h"

class GameObject;
class Image;
class Item;
class PanelShop_TabNormal;
class ShopItemPoolData;
class Text;

enum class ShopItemCurrency { Gold = 0, Gem = 1, Soul = 2 };

class PanelShop_ShopItemUI : public Component, public IItemIconUI {
public:
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    GameObject* object_lock = nullptr;
    Text* text_property = nullptr;
    Image* image_currency = nullptr;
    Text* text_itemPrice = nullptr;
    GameObject* object_buttonPurchase = nullptr;

    ShopItemCurrency currency = ShopItemCurrency::Gold;
    int value = 0;
    int index = 0;
    std::unique_ptr<Item> item;
    // Set by the tab: the renewal and purchase go through it.
    PanelShop_TabNormal* root = nullptr;

    // Shared by every cell, copied from the tab.
    static std::string sprite_gold, sprite_gem, sprite_soul;

    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return object_lock; }

    PanelShop_ShopItemUI();
    ~PanelShop_ShopItemUI() override;

    void LoadDataFromExtraShop(const HeroExtraObject::ShopItem* slot, int slotIndex);
    void OnClick_Purchase();
    void PurchaseThisItem();
    // Fills the cell straight from a pool entry (a designer's preview).
    void LoadData(const ShopItemPoolData& row, int level);

private:
    void ReturnItem();
    void DrawPrice();
};
