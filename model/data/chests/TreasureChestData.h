#pragma once
// A treasure chest: one weighted roll gives nothing, another chest (rolled in turn) or
// one item entry. The roll's bands are shifted by one against a plain weighted walk
// (nothing wins at a <= noDrop, an entry at running sum >= a); that is how drop rates
// were always tuned, so it stays.
#include <string>
#include <vector>

#include "core/data/BaseDataDictionaryGeneric.h"
#include "core/data/DataUnit.h"

class DataReader;

// A nested chest, by code id, and its weight.
class TreasureChestTreasureChance {
public:
    const std::string& TreasureId() const { return treasureId; }
    int Chance() const { return chance; }
    void Read(DataReader& r);

    std::string treasureId;
    int chance = 0;
};

// An item entry: a definition by code id and its weight. The roll answers with the
// entry itself; its class tells the kind.
class TreasureChestItemChance {
public:
    virtual ~TreasureChestItemChance() = default;
    const std::string& ItemCodeId() const { return itemCodeId; }
    int Chance() const { return chance; }
    virtual void Read(DataReader& r);

    std::string itemCodeId;
    int chance = 0;
};

class TreasureChestEquipmentItemChance : public TreasureChestItemChance {};

// A stone or prop entry with the stack size it gives.
class TreasureChestStackableItemChance : public TreasureChestItemChance {
public:
    int Quantity() const { return quantity; }
    void Read(DataReader& r) override;

    int quantity = 0;
};

// A shard entry; the level range is kept in the row and read by nothing.
class TreasureChestShardItemChance : public TreasureChestItemChance {
public:
    int MinLevel() const { return minLevel; }
    int MaxLevel() const { return maxLevel; }
    void Read(DataReader& r) override;

    int minLevel = 0;
    int maxLevel = 0;
};

// Kept for the editor's equipment collections; nothing uses it.
struct TreasureChestEquipmentConfig {
    std::vector<std::string> equipmentCollections;
};

class TreasureChestDataDictionary;

class TreasureChestData : public DataUnit {
public:
    // Nested chests deeper than this give nothing (the loader refuses cycles; this
    // guards chests set up in code).
    static constexpr int MAX_NESTING_DEPTH = 8;

    void Read(DataReader& reader) override;

    const std::string& ImagePlaceHolder() const { return imagePlaceHolder; }
    int TreasureLevel() const { return treasureLevel; }
    bool UseHeroLevel() const { return useHeroLevel; }
    int NoDrop() const { return noDrop; }
    int BaseRandomizeItem() const { return baseRandomizeItem; }
    int MinTreasureEquiplevel() const { return minTreasureEquiplevel; }
    int MaxTreasureEquipLevel() const { return maxTreasureEquipLevel; }
    int MinOptions() const { return minOptions; }
    int MaxOptions() const { return maxOptions; }

    // noDrop (as it stands, also zero or negative) plus every entry's chance.
    int GetTotalChance() const;

    // The weighted roll; nested chests are found in the registered chest table.
    // Null for nothing.
    const TreasureChestItemChance* Roll() const;
    // The same against a given table (null: nested entries give nothing).
    const TreasureChestItemChance* Roll(const TreasureChestDataDictionary* chests) const;

    std::string imagePlaceHolder;  // sprite name
    int treasureLevel = 0;         // kept; nothing reads it
    bool useHeroLevel = false;
    int noDrop = 0;
    int baseRandomizeItem = 0;  // kept; nothing reads it
    int minTreasureEquiplevel = 0;
    int maxTreasureEquipLevel = 0;
    int minOptions = 0;
    int maxOptions = 0;
    std::vector<TreasureChestTreasureChance> treasureChances;
    std::vector<TreasureChestEquipmentItemChance> equipmentChances;
    std::vector<TreasureChestStackableItemChance> stackableChances;
    std::vector<TreasureChestShardItemChance> shardChances;

private:
    const TreasureChestItemChance* RollAt(const TreasureChestDataDictionary* chests, int depth) const;
};

class TreasureChestDataDictionary : public BaseDataDictionaryGeneric<TreasureChestData> {
public:
    static constexpr const char* FILE = "Data/Chests.json";
    TreasureChestDataDictionary() : BaseDataDictionaryGeneric(FILE) {}

    // Designer maintenance (never called by the game): noDrop 1000 on the last 48
    // chests; noDrop 500 and the fourth nested entry's chance 300 on the same rows.
    void TestLa();
    void TestLa2();

    // Keys, references of every entry and of the monsters' chest lists, option counts
    // within the rarities, equipment levels within the grades, weights not negative,
    // and no chest that reaches itself through nested entries.
    void AddChecks(DataChecks& checks) const override;

    // The first chest reached again through nested entries from `start`, or null.
    // `path` receives the code ids of the cycle.
    const TreasureChestData* FindCycle(const TreasureChestData& start, std::vector<std::string>& path) const;
};
