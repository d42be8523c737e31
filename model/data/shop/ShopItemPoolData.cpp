#include "model/data/shop/ShopItemPoolData.h"

#include "core/data/DataReader.h"
#include "model/data/items/ItemMath.h"
#include "platform/random/Random.h"

int ShopItemPoolData::GetAmountBaseOnLevel(int level) const {
    const float top = baseAmount + static_cast<float>(level - 1) * amountPerLevel + amountAddedRange;
    return ItemMath::RoundToInt(Random::Range(baseAmount, top));
}

float ShopItemPoolData::GetPriceMultiplier() const { return Random::Range(-maximumDecreasePrice, maximumIncreasePrice); }

int ShopItemPoolData::Price(float perAmount, int amount) const {
    const float r = GetPriceMultiplier();
    return ItemMath::RoundToInt(static_cast<float>(amount) * perAmount * (1.0f + r));
}

int ShopItemPoolData::GetGoldPrice(int amount) const { return Price(goldPricePerAmount, amount); }
int ShopItemPoolData::GetGemPrice(int amount) const { return Price(gemPricePerAmount, amount); }
int ShopItemPoolData::GetSoulPrice(int amount) const { return Price(soulPricePerAmount, amount); }

void ShopItemPoolData::Read(DataReader& r) {
    r.Field("name", name);
    r.Field("itemId", itemId);
    r.Field("baseAmount", baseAmount);
    r.Field("amountPerLevel", amountPerLevel);
    r.Field("amountAddedRange", amountAddedRange);
    r.Field("minLevelSell", minLevelSell);
    r.Field("maxLevelSell", maxLevelSell);
    r.Field("poolChance", poolChance);
    r.Field("goldPricePerAmount", goldPricePerAmount);
    r.Field("gemPricePerAmount", gemPricePerAmount);
    r.Field("soulPricePerAmount", soulPricePerAmount);
    r.Field("maximumDecreasePrice", maximumDecreasePrice);
    r.Field("maximumIncreasePrice", maximumIncreasePrice);
}
