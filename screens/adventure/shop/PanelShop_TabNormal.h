#pragma once
// The normal shop page: one offer cell per stock slot of the user record. The stock is
// renewed on the game clock every SHOP_REFRESH_TIME seconds while the page is shown
// (the first frame after a long absence renews once), or at once for gems. A renewal
// draws one pool entry per slot for the hero's level, prices each in a random currency,
// and puts the items of the player's shop-collection quests on sale for 1 gold.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/Tab.h"

class PanelShop_ShopItemUI;
class ShopItemPoolData;
class Text;
class UtilsTimer;

class PanelShop_TabNormal : public Tab {
public:
    std::vector<PanelShop_ShopItemUI*> itemUIs;
    std::vector<const ShopItemPoolData*> datas;
    std::string sprite_gold, sprite_gem, sprite_soul;
    int64_t time_nextRefresh = 0;
    int64_t time_previousDisplayTime = 0;
    Text* text_autorefresh = nullptr;
    UtilsTimer* timer = nullptr;
    std::vector<std::string> questItems;
    std::vector<float> questChances;
    std::vector<int> questLocations;

    void Init() override;
    void Open() override;
    void RefreshTab() override;
    void Update() override;

    void OnClickRenew();
    void OnUserAcceptRenewShop();
    void RenewShop(int heroLevel);

private:
    int64_t Now() const;
    static int HeroLevel();
    static void SaveUser();
};
