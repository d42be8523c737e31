#pragma once
// Equipment and jewel definitions.
#include <cstdint>
#include <string>
#include <vector>

#include "model/data/items/ItemData.h"
#include "model/data/items/ItemPropertyGen.h"

class EquipmentType;
class ItemGrade;

class EquipmentData : public UnstackableData {
public:
    void Read(DataReader& reader) override;

    const std::string& EquipmentTypeId() const { return equipmentTypeId; }
    int CostPerLevel() const { return costPerLevel; }
    uint8_t RepairState() const { return repairState; }
    int MaximumDurability() const { return maximumDurability; }
    const std::vector<ItemPropertyValueGen>& BaseProperties() const { return baseProperties; }
    // The equipment type row named by equipmentTypeId, looked up on every call.
    EquipmentType* GetEquipmentType() const;

    // Grade value g with n icons: g < 2 icon 0, 2 ≤ g < n icon g − 1, else the last;
    // empty without icons.
    std::string GetItemIconAtGrade(const ItemGrade& grade) const;

    std::string equipmentTypeId;
    int costPerLevel = 0;
    uint8_t repairState = 0;  // kept in the row; nothing reads it
    int maximumDurability = 0;
    int repairBaseCost = 0;  // kept in the row; nothing reads them
    int repairCostPerLevel = 0;
    std::vector<ItemPropertyValueGen> baseProperties;
};

class JewelData : public UnstackableData {
public:
    void Read(DataReader& reader) override;
    uint8_t AllowPosition() const { return allowPosition; }
    const std::vector<ItemPropertyValueGen>& GenProperties() const { return genProperties; }

    uint8_t allowPosition = 0;  // JewelAllowPositionEnum
    std::vector<ItemPropertyValueGen> genProperties;
};
