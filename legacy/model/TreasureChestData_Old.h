#pragma once
// A first-generation treasure chest: gold and gem amounts and a weighted list of
// possible drops, with a weight of dropping nothing.
#include <string>
#include <vector>

class DataReader;

struct TreasureItemChance {
    int itemId = 0;
    int chance = 0;  // weight
    int minLevel = 0, maxLevel = 0;
    int minQuantity = 0, maxQuantity = 0;
    int iscaleWithLevel = 16;

    int MinLevel() const { return minLevel; }
    int MaxLevel() const { return maxLevel; }
    int ScaleWithLevel() const { return iscaleWithLevel; }
    // Drawn on every read, both ends included.
    int level() const;
    int quantity() const;
    // The entry's weights, levels, quantities and item; the level scale at 16.
    TreasureItemChance Clone() const;
    void Read(DataReader& reader);
};

struct TreasureChestData_Old {
    std::string name;
    int treasureId = 0;
    int minGold = 0, maxGold = 0;
    int gem = 0;
    std::string chestPlaceHolderIcon;
    int noDropPoint = 0;  // weight of dropping nothing
    std::vector<TreasureItemChance> itemchances;

    const std::vector<TreasureItemChance>& ItemChances() const { return itemchances; }
    // Drawn on every read, both ends included.
    int gold() const;
    // Weighted over the entries and noDropPoint (at the end of the range); null for
    // "nothing" and for an empty range.
    const TreasureItemChance* GetRandomItem() const;
    // A new chest with default fields (nothing copied).
    TreasureChestData_Old Clone() const { return {}; }
    void Read(DataReader& reader);
};
