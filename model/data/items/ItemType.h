/*
 * Loads the item type rows from Data/ItemTypes.json and registers the checks that hold their ids
 * within the constants' range.
 */
#pragma once
// An item type row (equipment, stone, shard, prop, jewel); its constants are the type ids.
#include <cstdint>
#include <string>

#include "core/data/BaseDataDictionaryGeneric.h"
#include "core/data/DataUnit.h"

class ItemType : public DataUnit {
public:
    // No row may use 0: the dictionary's id check accepts EQUIPMENT to JEWEL only.
    static constexpr uint16_t INVALID = 0;
    static constexpr uint16_t EQUIPMENT = 1;
    static constexpr uint16_t STONE = 2;
    static constexpr uint16_t SHARD = 3;
    static constexpr uint16_t PROP = 4;
    // Upper bound of the id check, so a row with id 6 is refused.
    static constexpr uint16_t JEWEL = 5;

    void Read(DataReader& reader) override;
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }

    std::string name;
    std::string description;
};

class ItemTypeDictionary : public BaseDataDictionaryGeneric<ItemType> {
public:
    ItemTypeDictionary() : BaseDataDictionaryGeneric("Data/ItemTypes.json") {}
    void AddChecks(DataChecks& checks) const override;
};
