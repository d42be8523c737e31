#pragma once
// One entry of a random shop pool: a stone or prop, its amount growing with the hero's
// level, and prices per unit with a random swing.
#include <string>

class DataReader;

class ShopItemPoolData {
public:
    const std::string& Name() const { return name; }
    const std::string& ItemId() const { return itemId; }
    float BaseAmount() const { return baseAmount; }
    float AmountPerLevel() const { return amountPerLevel; }
    float AmountAddedRange() const { return amountAddedRange; }
    int MinLevelSell() const { return minLevelSell; }
    int MaxLevelSell() const { return maxLevelSell; }
    int PoolChance() const { return poolChance; }
    float GoldPricePerAmount() const { return goldPricePerAmount; }
    float GemPricePerAmount() const { return gemPricePerAmount; }
    float SoulPricePerAmount() const { return soulPricePerAmount; }
    float MaximumDecreasePrice() const { return maximumDecreasePrice; }
    float MaximumIncreasePrice() const { return maximumIncreasePrice; }

    // A float drawn in [baseAmount, baseAmount + (level - 1) x amountPerLevel +
    // amountAddedRange], to the nearest integer (halves to even).
    int GetAmountBaseOnLevel(int level) const;
    // amount x price per unit x (1 + r), r drawn anew in [-decrease, increase], to the
    // nearest integer (halves to even).
    int GetGoldPrice(int amount) const;
    int GetGemPrice(int amount) const;
    int GetSoulPrice(int amount) const;
    // r alone; nothing in the game calls it.
    float GetPriceMultiplier() const;

    void Read(DataReader& r);

    std::string name;
    std::string itemId;  // code id of a stone or prop definition
    float baseAmount = 0;
    float amountPerLevel = 0;
    float amountAddedRange = 0;
    int minLevelSell = 0;
    int maxLevelSell = 0;  // kept; nothing reads it
    int poolChance = 0;
    float goldPricePerAmount = 0;
    float gemPricePerAmount = 0;
    float soulPricePerAmount = 0;
    float maximumDecreasePrice = 0;
    float maximumIncreasePrice = 0;

private:
    int Price(float perAmount, int amount) const;
};
