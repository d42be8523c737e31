#pragma once
// One goods cell of the first-generation shop: the entry's icon on the first grade's
// background and the no-extra-option border, its level-1 quantity; a tap opens the
// shop's detail panel on it.
#include "core/ui/FactoryInstance.h"

class Image;
class PanelShopTabItemInfo;
class ShopItemData;
class Text;

class ItemSellableUI : public FactoryInstance {
public:
    Image* backgroundImg = nullptr;
    Image* borderImg = nullptr;
    Image* itemImg = nullptr;
    Text* itemQuantityText = nullptr;
    const ShopItemData* shopItemData = nullptr;
    PanelShopTabItemInfo* itemInfo = nullptr;

    void Load(const ShopItemData* entry, PanelShopTabItemInfo* info);
    void OpenUIItem();
    void ResetInstance() override;
};
