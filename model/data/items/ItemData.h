#pragma once
// Item definitions: the base ItemData, the unstackable and stackable bases, and the
// stackable kinds (stones, props, shards). Equipment and jewels have their own headers.
#include <string>
#include <vector>

#include "core/data/DataUnit.h"
#include "model/data/items/ItemPropertyGen.h"

class ItemType;
class ItemRarity;

class ItemData : public DataUnit {
public:
    void Read(DataReader& reader) override;

    const std::string& BaseName() const { return baseName; }
    const std::string& Description() const { return description; }
    const std::vector<std::string>& Icons() const { return icons; }
    int BaseCost() const { return baseCost; }
    // The item type row named by itemTypeId, looked up on every call; null when none.
    ItemType* GetItemType() const;

    // True when both rows are present and have the same Id.
    static bool Equals(const ItemData* data1, const ItemData* data2) {
        return data1 && data2 && data1->Id() == data2->Id();
    }

    std::string itemTypeId;
    std::string baseName;
    std::string description;
    std::vector<std::string> icons;  // sprite names; for equipment one per grade
    int baseCost = 0;
};

class UnstackableData : public ItemData {};

class StackableData : public ItemData {
public:
    void Read(DataReader& reader) override;

    int MaxQuantity() const { return maxQuantity; }
    int GemCost() const { return gemCost; }
    int RarityId() const { return rarity; }
    // The rarity row of RarityId, looked up on every call; null when none.
    ItemRarity* Rarity() const;

    int maxQuantity = 0;
    int gemCost = 0;
    int rarity = 1;
};

class StoneData : public StackableData {
public:
    void Read(DataReader& reader) override;
    int MinLevel() const { return minLevel; }
    int MaxLevel() const { return maxLevel; }

    int minLevel = 0;
    int maxLevel = 0;
};

class PropData : public StackableData {
public:
    void Read(DataReader& reader) override;
    int MinLevel() const { return minLevel; }
    int MaxLevel() const { return maxLevel; }

    int minLevel = 0;
    int maxLevel = 0;
};

class ShardData : public StackableData {
public:
    void Read(DataReader& reader) override;
    const ItemPropertyValueGen& Gen() const { return gen; }

    ItemPropertyValueGen gen;
};
