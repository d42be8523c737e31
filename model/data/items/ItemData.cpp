// Reading and lookups of the item definitions.
#include "model/data/items/ItemData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"

// Each Read in this hierarchy calls its parent's first and then adds its own fields, so one flat
// row fills the whole object. An override without the parent call would lose the names, icons and
// cost.
void ItemData::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("itemTypeId", itemTypeId);
    r.Field("baseName", baseName);
    r.Field("description", description);
    r.Field("icons", icons);
    r.Field("baseCost", baseCost, DataRanges::MONEY);
}

// The row stores only a code id. It is resolved when asked for, so a type table that is not there
// yet gives null here.
ItemType* ItemData::GetItemType() const {
    auto* types = Datas::GetDict<ItemTypeDictionary>();
    return types ? types->Get(itemTypeId) : nullptr;
}

void StackableData::Read(DataReader& r) {
    ItemData::Read(r);
    r.Field("maxQuantity", maxQuantity, DataRanges::COUNT);
    r.Field("gemCost", gemCost, DataRanges::MONEY);
    // Read without a range; the stackables check in ItemDataDictionary makes sure the id names a
    // rarity row.
    r.Field("rarity", rarity);
}

ItemRarity* StackableData::Rarity() const {
    auto* rarities = Datas::GetDict<ItemRarityDictionary>();
    return rarities ? rarities->Get(rarity) : nullptr;
}

void StoneData::Read(DataReader& r) {
    StackableData::Read(r);
    // Both ends of this window are included when ItemDataDictionary draws a stone by hero level.
    r.Field("minLevel", minLevel, DataRanges::LEVEL);
    r.Field("maxLevel", maxLevel, DataRanges::LEVEL);
}

void PropData::Read(DataReader& r) {
    StackableData::Read(r);
    r.Field("minLevel", minLevel, DataRanges::LEVEL);
    r.Field("maxLevel", maxLevel, DataRanges::LEVEL);
}

void ShardData::Read(DataReader& r) {
    StackableData::Read(r);
    r.Field("gen", gen);
}

// UnstackableData has no Read of its own, so ItemData's is the next one up.
void EquipmentData::Read(DataReader& r) {
    ItemData::Read(r);
    r.Field("equipmentTypeId", equipmentTypeId);
    r.Field("costPerLevel", costPerLevel, DataRanges::MONEY_GROWTH);
    r.Field("repairState", repairState);
    r.Field("maximumDurability", maximumDurability, DataRanges::COUNT);
    r.Field("repairBaseCost", repairBaseCost, DataRanges::MONEY);
    r.Field("repairCostPerLevel", repairCostPerLevel, DataRanges::MONEY_GROWTH);
    r.Field("baseProperties", baseProperties);
}

EquipmentType* EquipmentData::GetEquipmentType() const {
    auto* types = Datas::GetDict<EquipmentTypeDictionary>();
    return types ? types->Get(equipmentTypeId) : nullptr;
}

std::string EquipmentData::GetItemIconAtGrade(const ItemGrade& grade) const {
    if (icons.empty()) return {};
    const int g = grade.GradeValue();
    const int n = static_cast<int>(icons.size());
    // Also catches grade 0 and below, where g - 1 would be a negative index. With three icons,
    // grade 1 shows icon 0, grade 2 icon 1, and grade 3 and up the last, icon 2.
    if (g < 2) return icons[0];
    if (g < n) return icons[static_cast<std::size_t>(g - 1)];
    return icons.back();
}

void JewelData::Read(DataReader& r) {
    ItemData::Read(r);
    r.Field("allowPosition", allowPosition);
    r.Field("genProperties", genProperties);
}
