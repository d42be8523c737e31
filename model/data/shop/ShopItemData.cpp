/*
 * Reads one fixed shop entry and rolls its quantity, drawing anew on each call.
 */
#include "model/data/shop/ShopItemData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "model/data/items/ItemMath.h"
#include "platform/random/Random.h"

int ShopItemData::GetQuantity(int level) const {
    // Level 1 adds nothing, so the quantity is fixed there. With base 2, growth 0.5 and level 5,
    // top is 4.
    const float top = baseQuantity + static_cast<float>(level - 1) * maxQuantityAddedPerLevel;
    return ItemMath::RoundToInt(Random::Range(baseQuantity, top));
}

void ShopItemData::Read(DataReader& r) {
    r.Field("itemCodeId", itemCodeId);
    r.Field("baseQuantity", baseQuantity, DataRanges::AMOUNT);
    r.Field("maxQuantityAddedPerLevel", maxQuantityAddedPerLevel, DataRanges::AMOUNT_GROWTH);
    r.Field("discountRate", discountRate, DataRanges::FACTOR);
    r.Field("sellGem", sellGem);
}
