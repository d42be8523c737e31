#pragma once
// The shop pools: the fixed entries, the normal shop's random pool and a second pool
// that nothing reads. Read from one JSON object.
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "model/data/shop/ShopItemData.h"
#include "model/data/shop/ShopItemPoolData.h"

class ShopItemDataDictionary : public BaseDataDictionary {
public:
    static constexpr const char* FILE = "Data/Shop.json";

    const std::vector<ShopItemData>& ShopItems() const { return shopItems; }
    const std::vector<ShopItemPoolData>& ShopNormal() const { return shopNormal; }
    const std::vector<ShopItemPoolData>& ShopSpecial() const { return shopSpecial; }
    std::vector<std::string>& QuestItemDatas() { return questItemDatas; }

    // Weighted pick among the entries open at the hero's level (minLevelSell <=
    // heroLevel): an integer drawn below the total weight, the first entry whose
    // running total exceeds it, the last one when none does. Null, without a draw,
    // when no entry is open.
    const ShopItemPoolData* GetItem(const std::vector<ShopItemPoolData>& pool, int heroLevel);
    // Clears fetchList and appends `itemfetchAmount` independent picks of the normal
    // pool; nothing is appended when no entry is open at that level.
    void FetchListShopNormalItem(std::vector<const ShopItemPoolData*>& fetchList, int heroLevel, int itemfetchAmount);

    // Designer maintenance (never called by the game).
    void LazySetShopItem();
    void LazySetShopItem1();

    std::vector<std::string> DataFiles() const override { return {FILE}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    // Every entry names a stone or prop; weights not negative; the normal pool sells
    // something from level 1.
    void AddChecks(DataChecks& checks) const override;

    std::vector<ShopItemData> shopItems;
    std::vector<ShopItemPoolData> shopNormal;
    std::vector<ShopItemPoolData> shopSpecial;
    std::vector<std::string> questItemDatas;

private:
    // Work list of the pick (a pick is not re-entrant).
    std::vector<const ShopItemPoolData*> poolList;
};
