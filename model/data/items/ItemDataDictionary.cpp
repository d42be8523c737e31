/*
 * Holds the equipment, stone, shard and prop definitions in four separate lists, loads each from
 * its own file, and answers lookups by id or code id as well as random draws. Lookups and draws
 * scan the lists from the start, and the pointers they return stay owned by the lists. Filtered
 * draws collect their candidates in the shared member cacheList_, so they are not const and must
 * not run at the same time on one dictionary. AddChecks registers the rules that the lookups lean
 * on, above all that ids and code ids are unique across the four lists.
 */
#include "model/data/items/ItemDataDictionary.h"

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "core/data/Datas.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace {

// First row whose key matches, or null. The key's type picks the comparison: exactly int compares
// Id, anything else compares CodeId, so another integer type would not compile against the string.
template <class T, class K>
T* FindIn(const std::vector<std::unique_ptr<T>>& rows, const K& key) {
    for (const auto& row : rows) {
        if constexpr (std::is_same_v<K, int>) {
            if (row->Id() == key) return row.get();
        } else {
            if (row->CodeId() == key) return row.get();
        }
    }
    return nullptr;
}

// Even draw over a whole list. An empty list is logged, with what as its name in the message, and
// gives null.
template <class T>
T* PickWhole(const std::vector<std::unique_ptr<T>>& rows, const char* what) {
    if (rows.empty()) {
        Log::Warning(std::string("Items: no ") + what + " definition to pick");
        return nullptr;
    }
    // The index relies on Range leaving out its upper bound; the size itself would be one past the
    // last row.
    return rows[static_cast<std::size_t>(Random::Range(0, static_cast<int>(rows.size())))].get();
}

// Even draw among the rows of one rarity whose level window holds the hero's level, both ends
// included: a row for levels 10 to 20 still counts at 20. No match gives null without a log line,
// so callers must expect it.
template <class T>
T* PickWindow(const std::vector<std::unique_ptr<T>>& rows, std::vector<ItemData*>& cache, int heroLevel, int rarity) {
    cache.clear();
    for (const auto& row : rows)
        if (row->RarityId() == rarity && row->MinLevel() <= heroLevel && heroLevel <= row->MaxLevel())
            cache.push_back(row.get());
    if (cache.empty()) return nullptr;
    // The cast down is valid because the cache was cleared above and then filled from this one
    // list of T; entries left from another list would break it.
    return static_cast<T*>(cache[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cache.size())))]);
}

}  // namespace

// Equipment is searched first, then stones, shards and props, and the first hit wins. A key used
// in two lists would hide the later row, which the key check in AddChecks rules out.
ItemData* ItemDataDictionary::GetItemData(const std::string& codeId) const {
    if (auto* e = FindIn(equipmentDatas, codeId)) return e;
    if (auto* s = FindIn(stoneDatas, codeId)) return s;
    if (auto* h = FindIn(shardDatas, codeId)) return h;
    return FindIn(propDatas, codeId);
}

ItemData* ItemDataDictionary::GetItemData(int id) const {
    if (auto* e = FindIn(equipmentDatas, id)) return e;
    if (auto* s = FindIn(stoneDatas, id)) return s;
    if (auto* h = FindIn(shardDatas, id)) return h;
    return FindIn(propDatas, id);
}

EquipmentData* ItemDataDictionary::GetEquipmentData(int id) const { return FindIn(equipmentDatas, id); }
EquipmentData* ItemDataDictionary::GetEquipmentData(const std::string& c) const { return FindIn(equipmentDatas, c); }
StoneData* ItemDataDictionary::GetStoneData(int id) const { return FindIn(stoneDatas, id); }
StoneData* ItemDataDictionary::GetStoneData(const std::string& c) const { return FindIn(stoneDatas, c); }
PropData* ItemDataDictionary::GetPropData(int id) const { return FindIn(propDatas, id); }
PropData* ItemDataDictionary::GetPropData(const std::string& c) const { return FindIn(propDatas, c); }
ShardData* ItemDataDictionary::GetShardData(int id) const { return FindIn(shardDatas, id); }
ShardData* ItemDataDictionary::GetShardData(const std::string& c) const { return FindIn(shardDatas, c); }

// Rows name their type by code id while typeId is the type's number, so each row's type is looked
// up first. A row whose type cannot be found never matches.
EquipmentData* ItemDataDictionary::GetRandomEquipmentDataWithType(int typeId) {
    cacheList_.clear();
    for (const auto& row : equipmentDatas)
        if (EquipmentType::IsMatch(row->GetEquipmentType(), typeId)) cacheList_.push_back(row.get());
    if (cacheList_.empty()) {
        Log::Warning("Items: no equipment definition of type " + std::to_string(typeId));
        return nullptr;
    }
    // Only equipment rows were put in the cache above, which makes this cast valid.
    return static_cast<EquipmentData*>(
        cacheList_[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cacheList_.size())))]);
}

StoneData* ItemDataDictionary::GetRandomStoneDataWithRarity(int heroLevel, int rarity) {
    return PickWindow(stoneDatas, cacheList_, heroLevel, rarity);
}
PropData* ItemDataDictionary::GetRandomPropDataWithRarity(int heroLevel, int rarity) {
    return PickWindow(propDatas, cacheList_, heroLevel, rarity);
}
StoneData* ItemDataDictionary::GetRandomStoneData() const { return PickWhole(stoneDatas, "stone"); }
PropData* ItemDataDictionary::GetRandomPropData() const { return PickWhole(propDatas, "prop"); }
ShardData* ItemDataDictionary::GetRandomShardData() const { return PickWhole(shardDatas, "shard"); }

// ReadData compares against these same names; a new list needs an entry here, a branch there and a
// walk in EachItem.
std::vector<std::string> ItemDataDictionary::DataFiles() const {
    return {kEquipmentFile, kStoneFile, kShardFile, kPropFile};
}

bool ItemDataDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    if (file == kEquipmentFile) return ReadDataRows(doc, file, equipmentDatas, error);
    if (file == kStoneFile) return ReadDataRows(doc, file, stoneDatas, error);
    if (file == kShardFile) return ReadDataRows(doc, file, shardDatas, error);
    if (file == kPropFile) return ReadDataRows(doc, file, propDatas, error);
    error = DataError::Make(file, {}, {}, "is not an item definition file");
    return false;
}

namespace {

// Walks the four lists in lookup order with each row's file and label.
template <class F>
DataError EachItem(const ItemDataDictionary& d, F&& f) {
    // Generic over the row type because the four lists hold different classes. The first error
    // ends the walk, so a check reports one problem at a time.
    auto walk = [&](const auto& rows, const char* file) -> DataError {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (DataError e = f(*rows[i], file, DataRules::Label(rows, i), i); e.HasError()) return e;
        return {};
    };
    if (DataError e = walk(d.equipmentDatas, ItemDataDictionary::kEquipmentFile); e) return e;
    if (DataError e = walk(d.stoneDatas, ItemDataDictionary::kStoneFile); e) return e;
    if (DataError e = walk(d.shardDatas, ItemDataDictionary::kShardFile); e) return e;
    return walk(d.propDatas, ItemDataDictionary::kPropFile);
}

// A property table that is not loaded is reported in the same way as an unknown property.
DataError CheckPropertyRef(const ItemPropertyValueGen& gen, const std::string& file, const std::string& label,
                           const std::string& field) {
    auto* props = Datas::TryGetDict<ItemPropertyDictionary>();
    if (!props || !props->Get(gen.propertyCodeId))
        return DataError::Make(file, label, field, "names no item property \"" + gen.propertyCodeId + "\"");
    return {};
}

}  // namespace

void ItemDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("item definition keys across all item lists", [this]() -> DataError {
        // One key set for all four lists, since GetItemData searches them as one. If a stone
        // reuses an equipment id, the error names the stone, because equipment is walked first.
        DataRules::KeySet keys;
        return EachItem(*this,
                        [&](const ItemData& row, const char* file, const std::string& label, std::size_t) -> DataError {
                            std::string what;
                            if (row.CodeId().empty()) return DataError::Make(file, label, "codeId", "code id is empty");
                            if (!keys.Add(row.Id(), row.CodeId(), what))
                                return DataError::Make(file, label, {}, what + " among the item definitions");
                            // Code ids with these marks are refused even when they are unique.
                            if (DataRules::HasSaveSeparator(row.CodeId()))
                                return DataError::Make(file, label, "codeId",
                                                       "code id " + row.CodeId() + " holds one of , ; | # @@");
                            return {};
                        });
    });
    // Each list accepts a single item type, so a row in the shard list that names the stone type
    // fails although that type exists. Without a type table the first row fails.
    checks.Add("item definitions name their item type", [this]() -> DataError {
        auto* types = Datas::TryGetDict<ItemTypeDictionary>();
        return EachItem(
            *this, [&](const ItemData& row, const char* file, const std::string& label, std::size_t) -> DataError {
                int want = ItemType::PROP;
                // Made a std::string so that the text of the names is compared and not their
                // addresses. A file that matches none of the three keeps PROP.
                if (file == std::string(kEquipmentFile))
                    want = ItemType::EQUIPMENT;
                else if (file == std::string(kStoneFile))
                    want = ItemType::STONE;
                else if (file == std::string(kShardFile))
                    want = ItemType::SHARD;
                const ItemType* type = types ? types->Get(row.itemTypeId) : nullptr;
                if (!type)
                    return DataError::Make(file, label, "itemTypeId", "names no item type \"" + row.itemTypeId + "\"");
                if (type->Id() != want)
                    return DataError::Make(file, label, "itemTypeId",
                                           "item type \"" + row.itemTypeId + "\" does not fit this list");
                return {};
            });
    });
    checks.Add("equipment types and base properties resolve", [this]() -> DataError {
        auto* types = Datas::TryGetDict<EquipmentTypeDictionary>();
        for (std::size_t i = 0; i < equipmentDatas.size(); ++i) {
            const EquipmentData& e = *equipmentDatas[i];
            const std::string label = DataRules::Label(equipmentDatas, i);
            if (!types || !types->Get(e.equipmentTypeId))
                return DataError::Make(kEquipmentFile, label, "equipmentTypeId",
                                       "names no equipment type \"" + e.equipmentTypeId + "\"");
            // Every base property must resolve, and the position goes into the error: the second
            // one is reported as baseProperties[1].propertyCodeId.
            for (std::size_t p = 0; p < e.baseProperties.size(); ++p)
                if (DataError err = CheckPropertyRef(e.baseProperties[p], kEquipmentFile, label,
                                                     "baseProperties[" + std::to_string(p) + "].propertyCodeId");
                    err)
                    return err;
        }
        // For a shard the property is optional: an empty code id is passed over, and only one that
        // is filled in has to resolve.
        for (std::size_t i = 0; i < shardDatas.size(); ++i)
            if (!shardDatas[i]->gen.propertyCodeId.empty())
                if (DataError err = CheckPropertyRef(shardDatas[i]->gen, kShardFile, DataRules::Label(shardDatas, i),
                                                     "gen.propertyCodeId");
                    err)
                    return err;
        return {};
    });
    checks.Add("stackables name their rarity and stack cap", [this]() -> DataError {
        auto* rarities = Datas::TryGetDict<ItemRarityDictionary>();
        return EachItem(
            *this, [&](const ItemData& row, const char* file, const std::string& label, std::size_t) -> DataError {
                // EachItem also visits equipment, which is not stackable; the cast gives null
                // there and the row passes.
                const auto* s = dynamic_cast<const StackableData*>(&row);
                if (!s) return {};
                if (!rarities || !rarities->Get(s->rarity))
                    return DataError::Make(file, label, "rarity", "names no rarity id " + std::to_string(s->rarity));
                // maxQuantity starts at 0 in StackableData, so a row that leaves it at that fails
                // here.
                if (s->maxQuantity < 1) return DataError::Make(file, label, "maxQuantity", "must be at least 1");
                return {};
            });
    });
}
