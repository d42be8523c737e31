/*
 * Loads the shop lists, draws entries from a pool by weight and registers the checks that keep the
 * pools usable. GetItem does the weighted pick with poolList as scratch space, and
 * FetchListShopNormalItem repeats it over shopNormal. Picks are pointers into the pool vectors, so
 * reloading or rebuilding a pool leaves earlier picks dangling.
 */
#include "model/data/shop/ShopItemDataDictionary.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "model/data/items/ItemDataDictionary.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

const ShopItemPoolData* ShopItemDataDictionary::GetItem(const std::vector<ShopItemPoolData>& pool, int heroLevel) {
    poolList.clear();
    long long sum = 0;
    for (const auto& entry : pool) {
        // Closed entries must stay out of the sum as well as the list, or the draw could land
        // beyond the last running total.
        if (entry.minLevelSell > heroLevel) continue;
        poolList.push_back(&entry);
        sum += entry.poolChance;
    }
    if (poolList.empty()) return nullptr;
    // The sum is 64-bit and capped to fit the int that Range takes.
    const int a = Random::Range(0, static_cast<int>(std::min<long long>(sum, INT32_MAX)));
    long long running = 0;
    for (const ShopItemPoolData* entry : poolList) {
        running += entry->poolChance;
        // With weights 5, 0 and 15 the draw lies in 0..19: 0..4 takes the first entry and 5..19
        // the third. The strict comparison is what keeps the entry of weight 0 from being taken.
        if (running > a) return entry;
    }
    // Reached when all open entries weigh 0.
    return poolList.back();
}

void ShopItemDataDictionary::FetchListShopNormalItem(std::vector<const ShopItemPoolData*>& fetchList, int heroLevel,
                                                     int itemfetchAmount) {
    fetchList.clear();
    // The picks are independent, so one entry can appear several times. An amount of 0 or less
    // leaves the list empty.
    for (int i = 0; i < itemfetchAmount; ++i) {
        const ShopItemPoolData* pick = GetItem(shopNormal, heroLevel);
        // Being open depends only on the level, so this can happen only on the first round and
        // never leaves a partly filled list.
        if (!pick) {
            Log::Warning("Shop: nothing in the normal pool is sold at hero level " + std::to_string(heroLevel));
            return;
        }
        fetchList.push_back(pick);
    }
}

// Replaces the normal pool in memory with one entry per stone. The pool is cleared before the
// dictionary is tested, so without item data it ends up empty. Fields not set here keep the
// defaults of ShopItemPoolData.
void ShopItemDataDictionary::LazySetShopItem() {
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    const std::size_t count = items ? items->StoneDatas().size() : 0;
    Log::Info(std::to_string(count));
    shopNormal.clear();
    if (!items) return;
    for (const auto& stone : items->StoneDatas()) {
        ShopItemPoolData entry;
        entry.itemId = stone->CodeId();
        entry.name = stone->BaseName();
        // Rarity raises the price in steps of one base cost. A base cost of 100 at rarity 2 gives
        // 350 gold, from which follow 4.375 gems and about 5.83 souls.
        entry.goldPricePerAmount =
            static_cast<float>(stone->BaseCost()) * (static_cast<float>(stone->RarityId()) + 1.5f);
        entry.gemPricePerAmount = entry.goldPricePerAmount / 80.0f;
        entry.soulPricePerAmount = entry.goldPricePerAmount / 60.0f;
        entry.maximumDecreasePrice = 0.2f;
        entry.maximumIncreasePrice = 0.2f;
        shopNormal.push_back(entry);
    }
}

// Changes only the soul price, to a higher one than LazySetShopItem sets: 350 gold now gives about
// 7.78 souls.
void ShopItemDataDictionary::LazySetShopItem1() {
    for (auto& entry : shopNormal) entry.soulPricePerAmount = entry.goldPricePerAmount / 45.0f;
}

bool ShopItemDataDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    if (!doc.is_object()) {
        error = DataError::Make(file, {}, {}, "must be an object");
        return false;
    }
    // Everything is read into locals first and moved into the members only after the error test,
    // so a failed read leaves the current lists as they were.
    std::vector<ShopItemData> items;
    std::vector<ShopItemPoolData> normal, special;
    std::vector<std::string> quest;
    DataReader r(doc, file, {}, error);
    r.Field("shopItems", items);
    r.Field("shopNormal", normal);
    r.Field("shopSpecial", special);
    r.Field("questItemDatas", quest);
    if (error.HasError()) return false;
    shopItems = std::move(items);
    shopNormal = std::move(normal);
    shopSpecial = std::move(special);
    questItemDatas = std::move(quest);
    return true;
}

namespace {
// A dynamic_cast of null gives null, so a missing dictionary and an unknown code id both answer
// false, as does an item of any other kind.
bool IsStack(const ItemDataDictionary* items, const std::string& codeId) {
    const ItemData* def = items ? items->GetItemData(codeId) : nullptr;
    return dynamic_cast<const StoneData*>(def) || dynamic_cast<const PropData*>(def);
}

// Stops at the first bad entry. Entries are numbered from 1 in the message, with the name added to
// help find the row.
DataError CheckPool(const std::vector<ShopItemPoolData>& pool, const char* list, const ItemDataDictionary* items) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const std::string row = std::string(list) + " entry " + std::to_string(i + 1) + " (" + pool[i].name + ")";
        if (!IsStack(items, pool[i].itemId))
            return DataError::Make(ShopItemDataDictionary::FILE, row, "itemId",
                                   "names no stone or prop \"" + pool[i].itemId + "\"");
        // GetItem adds weights without clamping them, so a negative one would shrink the sum and
        // make the running total fall.
        if (pool[i].poolChance < 0)
            return DataError::Make(ShopItemDataDictionary::FILE, row, "poolChance", "must not be negative");
        // A decrease above 1 could turn the price negative: at 1.5 the price factor could drop to
        // -0.5.
        if (pool[i].maximumDecreasePrice < 0 || pool[i].maximumDecreasePrice > 1)
            return DataError::Make(ShopItemDataDictionary::FILE, row, "maximumDecreasePrice", "must lie in 0..1");
    }
    return {};
}
}  // namespace

// The checks capture this and look at the lists when run, so the dictionary must outlive them.
void ShopItemDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("shop entries name stones or props", [this]() -> DataError {
        const auto* items = Datas::TryGetDict<ItemDataDictionary>();
        if (DataError e = CheckPool(shopNormal, "shopNormal", items)) return e;
        if (DataError e = CheckPool(shopSpecial, "shopSpecial", items)) return e;
        for (std::size_t i = 0; i < shopItems.size(); ++i)
            if (!IsStack(items, shopItems[i].itemCodeId))
                return DataError::Make(FILE, "shopItems entry " + std::to_string(i + 1), "itemCodeId",
                                       "names no stone or prop \"" + shopItems[i].itemCodeId + "\"");
        return {};
    });
    checks.Add("the normal shop sells from level 1", [this]() -> DataError {
        // An entry open at level 1 is open at every higher level too, so GetItem finds a candidate
        // for any hero. Weight 0 is enough, because the pick falls back to the last open entry.
        for (const auto& entry : shopNormal)
            if (entry.minLevelSell <= 1 && entry.poolChance >= 0) return {};
        return DataError::Make(FILE, {}, "shopNormal", "needs an entry with minLevelSell 1 or lower");
    });
}
