#pragma once
// Free chests and the shop's stock (fifth section of the user text):
// freeChestCount, nextFreeChestTime, currentChestTime, currentShopTime,
// nextShopTime, then per shop slot "0" (empty) or "1,item,amount,priceTag,price".
// Times are game-clock seconds, all read as 64-bit as they are written.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/serializers/SerializeComponent.h"

class HeroExtraObject : public SerializeComponent {
public:
    struct ShopItem {
        int item_id = 0;
        int amount = 0;
        int priceTag = 0;  // 1 gold, 2 gem, 3 soul
        int priceAmount = 0;
        int Item_id() const { return item_id; }
        int Amount() const { return amount; }
        int PriceTag() const { return priceTag; }
        int PriceAmount() const { return priceAmount; }
    };

    // One empty shop slot per NORMAL_SHOP_REFRESH_AMOUNT of the configuration.
    HeroExtraObject();
    explicit HeroExtraObject(int shopSlots);
    HeroExtraObject(const HeroExtraObject& other);
    HeroExtraObject& operator=(const HeroExtraObject& other);

    int FreeChestCount() const { return freeChestCount; }
    void SetFreeChestCount(int value) { freeChestCount = value; }
    int64_t NextFreeChestTime() const { return nextFreeChestTime; }
    void SetNextFreeChestTime(int64_t value) { nextFreeChestTime = value; }
    int64_t CurrentChestTime() const { return currentChestTime; }
    void SetCurrentChestTime(int64_t value) { currentChestTime = value; }
    int64_t NextNormalShopRefreshTime() const { return nextNormalShopRefreshTime; }
    void SetNextNormalShopRefreshTime(int64_t value) { nextNormalShopRefreshTime = value; }
    int64_t CurrentNormalShopRefreshTime() const { return currentNormalShopRefreshTime; }
    void SetCurrentNormalShopRefreshTime(int64_t value) { currentNormalShopRefreshTime = value; }
    // Null entries are empty slots; the length never changes.
    std::vector<std::unique_ptr<ShopItem>>& ShopItems() { return shopItems; }
    const std::vector<std::unique_ptr<ShopItem>>& ShopItems() const { return shopItems; }

    void Serialize(std::string& builder) const override;
    // A text written with another number of shop slots is read for as many slots as
    // this record holds.
    bool Deserialize(const std::string& text, std::string* error = nullptr) override;

    int freeChestCount = 0;
    int64_t nextFreeChestTime = 0;
    int64_t currentChestTime = 0;
    int64_t nextNormalShopRefreshTime = 0;
    int64_t currentNormalShopRefreshTime = 0;
    std::vector<std::unique_ptr<ShopItem>> shopItems;
};
