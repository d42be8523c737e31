/*
 * Reads one pool entry and rolls amounts and prices for it. Amounts and prices are drawn anew on
 * each call, so a caller that shows a price and later charges it must keep the first result.
 */
#include "model/data/shop/ShopItemPoolData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "model/data/items/ItemMath.h"
#include "platform/random/Random.h"

int ShopItemPoolData::GetAmountBaseOnLevel(int level) const {
    // With base 3, 0.5 per level and an added range of 2, level 1 draws from 3 to 5 and level 5
    // from 3 to 7. Only the top grows; the low end stays at baseAmount.
    const float top = baseAmount + static_cast<float>(level - 1) * amountPerLevel + amountAddedRange;
    return ItemMath::RoundToInt(Random::Range(baseAmount, top));
}

float ShopItemPoolData::GetPriceMultiplier() const {
    return Random::Range(-maximumDecreasePrice, maximumIncreasePrice);
}

int ShopItemPoolData::Price(float perAmount, int amount) const {
    // One factor covers the whole amount. For 4 pieces at 10 each and limits of 0.2 both ways, the
    // price lies between 32 and 48.
    const float r = GetPriceMultiplier();
    return ItemMath::RoundToInt(static_cast<float>(amount) * perAmount * (1.0f + r));
}

// Each currency makes its own draw, so the three prices of one entry do not move together.
int ShopItemPoolData::GetGoldPrice(int amount) const { return Price(goldPricePerAmount, amount); }
int ShopItemPoolData::GetGemPrice(int amount) const { return Price(gemPricePerAmount, amount); }
int ShopItemPoolData::GetSoulPrice(int amount) const { return Price(soulPricePerAmount, amount); }

void ShopItemPoolData::Read(DataReader& r) {
    r.Field("name", name);
    r.Field("itemId", itemId);
    r.Field("baseAmount", baseAmount, DataRanges::AMOUNT);
    r.Field("amountPerLevel", amountPerLevel, DataRanges::AMOUNT_GROWTH);
    r.Field("amountAddedRange", amountAddedRange, DataRanges::AMOUNT);
    r.Field("minLevelSell", minLevelSell, DataRanges::LEVEL);
    r.Field("maxLevelSell", maxLevelSell, DataRanges::LEVEL);
    r.Field("poolChance", poolChance, DataRanges::CHANCE);
    r.Field("goldPricePerAmount", goldPricePerAmount, DataRanges::AMOUNT);
    r.Field("gemPricePerAmount", gemPricePerAmount, DataRanges::AMOUNT);
    r.Field("soulPricePerAmount", soulPricePerAmount, DataRanges::AMOUNT);
    r.Field("maximumDecreasePrice", maximumDecreasePrice, DataRanges::FACTOR);
    r.Field("maximumIncreasePrice", maximumIncreasePrice, DataRanges::FACTOR);
}
