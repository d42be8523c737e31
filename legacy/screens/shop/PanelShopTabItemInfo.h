#pragma once
// The detail panel of the first-generation shop: a goods entry with its quantity and
// price in gold or gems, or a store offer with its store price, and the buy button.
#include "platform/scene/Component.h"

class Button;
class GameObject;
class Image;
class ShopItemData;
class Text;
struct IAPUIUnit;

class PanelShopTabItemInfo : public Component {
public:
    Image* backgroundImg = nullptr;
    Image* borderImg = nullptr;
    Image* itemImg = nullptr;
    Text* itemQuantityText = nullptr;
    Text* itemNameText = nullptr;
    Text* descriptionText = nullptr;
    Text* priceText = nullptr;
    Button* buyButton = nullptr;
    GameObject* goldObj = nullptr;
    GameObject* gemObj = nullptr;
    GameObject* cashObj = nullptr;
    int gemPrice = 0;
    int goldPrice = 0;
    const ShopItemData* shopItemData = nullptr;
    const IAPUIUnit* iapInfo = nullptr;

    PanelShopTabItemInfo* Open();
    void Close();
    void Load(const ShopItemData& entry);
    void Load(const IAPUIUnit& product);
    void CheckItemBuyable();
    void Buy();

    // The price of an entry: unit price x level-1 quantity, discounted, at least 1.
    static int PriceOf(const ShopItemData& entry, int* quantity = nullptr);
};
