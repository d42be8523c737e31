#pragma once
// One fixed shop entry (the older goods tab and the generator's fixed-entry form).
#include <string>

class DataReader;

class ShopItemData {
public:
    const std::string& ItemCodeId() const { return itemCodeId; }
    float BaseQuantity() const { return baseQuantity; }
    float MaxQuantityAddedPerLevel() const { return maxQuantityAddedPerLevel; }
    float DiscountRate() const { return discountRate; }
    bool SellGem() const { return sellGem; }

    // A float drawn in [baseQuantity, baseQuantity + (level - 1) x
    // maxQuantityAddedPerLevel], to the nearest integer (halves to even).
    int GetQuantity(int level) const;

    void Read(DataReader& r);

    std::string itemCodeId;
    float baseQuantity = 0;
    float maxQuantityAddedPerLevel = 0;
    float discountRate = 0;  // fraction taken off the price
    bool sellGem = false;    // sold for gems instead of gold
};
