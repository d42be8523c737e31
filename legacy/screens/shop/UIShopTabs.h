#pragma once
// The pages of the first-generation shop: the fixed goods, the store's gem packs with
// the ad-free product, and the discount page (which has nothing to do).
#include <string>
#include <vector>

#include "core/ui/Tab.h"

class GameObject;
class ItemIAPUI;
class ItemSellableUI;
class PanelShopTabItemInfo;

class UITabGoods : public Tab {
public:
    std::vector<ItemSellableUI*> cells;  // the scene's goods cells, used in order
    GameObject* highlightObj = nullptr;
    GameObject* root = nullptr;
    PanelShopTabItemInfo* tabItemInfo = nullptr;

    void Open() override;
    void LoadAllItems();
};

class UITabGems : public Tab {
public:
    ItemIAPUI* noAdsIAP = nullptr;
    std::vector<ItemIAPUI*> itemIAPs;

    void Init() override;
    void Open() override;
    void UITabGems_onPurchaseComplete(const std::string& productId);
    // A cancel by the player says so and that nothing was charged; any other failure is
    // an error.
    void UITabGems_onPurchaseFailed(const std::string& productId, const std::string& reason = {});
    int GetGemByPackageName(const std::string& productId) const;

protected:
    void OnDestroy() override;

private:
    int completeId_ = 0;
    int failedId_ = 0;
};

class UITabDiscount : public Tab {};
