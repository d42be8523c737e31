#pragma once
// Equipment types: rows whose ids follow EquipmentTypeEnum, and the forge groups.
#include <cstdint>
#include <string>

#include "core/data/BaseDataDictionaryGeneric.h"
#include "core/data/DataUnit.h"

namespace EquipmentTypeEnum {
constexpr uint16_t INVALID = 0;
constexpr uint16_t PRIMARY_WEAPON = 1;
constexpr uint16_t SECONDARY_WEAPON = 2;
constexpr uint16_t HELM = 3;
constexpr uint16_t ARMOR = 4;
constexpr uint16_t AMULET = 5;
constexpr uint16_t ACCESSORY = 6;
constexpr uint16_t CHARM = 7;
constexpr uint16_t GLOVES = 8;
constexpr uint16_t BOOTS = 9;
constexpr int COUNT = 10;  // ids 0..9

// A uniformly drawn real type id, 1 to 9.
uint16_t GetRandomizeType();

// Forge groups: bit n set for type id n.
constexpr uint32_t GROUP_ARMOR = 0x318;
constexpr uint32_t GROUP_ACCESSORY = 0xE0;
constexpr uint32_t GROUP_WEAPON = 0x6;
// True when the type id is in the group's mask (ids 0 and above 9 are in none).
constexpr bool IsInGroup(int typeId, uint32_t group) {
    return typeId >= 1 && typeId <= 9 && ((group >> typeId) & 1u) != 0;
}
}  // namespace EquipmentTypeEnum

class EquipmentType : public DataUnit {
public:
    void Read(DataReader& reader) override;
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }

    // True when source is present and its Id equals type.
    static bool IsMatch(const EquipmentType* source, int type) { return source && source->Id() == type; }

    std::string name;
    std::string description;
};

class EquipmentTypeDictionary : public BaseDataDictionaryGeneric<EquipmentType> {
public:
    EquipmentTypeDictionary() : BaseDataDictionaryGeneric("Data/EquipmentTypes.json") {}
    void AddChecks(DataChecks& checks) const override;
};
