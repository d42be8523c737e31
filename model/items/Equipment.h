#pragma once
#include <cstdint>
#include <vector>

#include "model/data/items/EquipmentData.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Item.h"

// A piece of equipment with its rolled properties. Grade, rarity and the properties
// named by the values are shared static rows.
class Equipment : public UnstackableItem<EquipmentData> {
public:
    using Properties = std::vector<ItemPropertyValue>;

    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    ItemGrade* Grade() const { return grade; }
    void SetGrade(ItemGrade* value) { grade = value; }
    ItemRarity* Rarity() const { return rarity; }
    void SetRarity(ItemRarity* value) { rarity = value; }
    uint8_t RepairState() const { return repairState; }
    void SetRepairState(uint8_t value) { repairState = value; }
    int CurrentDurability() const { return currentDurability; }
    void SetCurrentDurability(int value) { currentDurability = value; }
    Properties& BaseProperties() { return baseProperties; }
    const Properties& BaseProperties() const { return baseProperties; }
    Properties& EnchantProperties() { return enchantProperties; }
    const Properties& EnchantProperties() const { return enchantProperties; }
    Properties& ExtraProperties() { return extraProperties; }
    const Properties& ExtraProperties() const { return extraProperties; }

    // Level + 10 x grade value - 11; 0 without a grade.
    int GetILevel() const;
    // The equipment type id of the definition (0 without one).
    int TypeId() const;

    bool HasBaseProperties() const { return !baseProperties.empty(); }
    bool HasEnchantProperties() const { return !enchantProperties.empty(); }
    bool HasExtraProperties() const { return !extraProperties.empty(); }
    int ExtraOptionsCount() const { return static_cast<int>(extraProperties.size()); }

    // Sum of the values of arr whose property has this id (a property present twice
    // counts twice), in unsigned 16 bits.
    static uint16_t GetPropertyValue(int propertyId, const Properties& arr);
    uint16_t GetBasePropertyValue(int propertyId) const { return GetPropertyValue(propertyId, baseProperties); }
    uint16_t GetEnchantPropertyValue(int propertyId) const { return GetPropertyValue(propertyId, enchantProperties); }
    uint16_t GetExtraPropertyValue(int propertyId) const { return GetPropertyValue(propertyId, extraProperties); }
    int GetTotalPropertyValue(int propertyId) const {
        return GetBasePropertyValue(propertyId) + GetEnchantPropertyValue(propertyId) +
               GetExtraPropertyValue(propertyId);
    }
    uint16_t GetBaseValue(int propertyId) const { return GetBasePropertyValue(propertyId); }

    int level = 0;
    ItemGrade* grade = nullptr;
    ItemRarity* rarity = nullptr;
    uint8_t repairState = 0;
    int currentDurability = 0;
    Properties baseProperties;
    Properties enchantProperties;
    Properties extraProperties;
};
