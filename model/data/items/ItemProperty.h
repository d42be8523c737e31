#pragma once
// An item property definition with its display texts and value generator, and a
// rolled property value.
#include <string>
#include <vector>

#include "core/data/BaseDataDictionaryGeneric.h"
#include "core/data/DataUnit.h"
#include "model/data/items/ItemPropertyGen.h"

struct ItemPropertyAffixes {
    std::string affix;  // a word put before the item name
    int minValue = 0;   // lowest value at which it applies
    const std::string& Affix() const { return affix; }
    int MinValue() const { return minValue; }
    void Read(DataReader& r);
};

class ItemProperty : public DataUnit {
public:
    void Read(DataReader& reader) override;

    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const std::string& Format() const { return format; }
    const std::string& ShortFormat() const { return shortFormat; }
    int PoolChance() const { return poolChance; }
    int MinLevelAppear() const { return minLevelAppear; }
    float PropertyCoinValue() const { return propertyCoinValue; }
    float PropertyStatValue() const { return propertyStatValue; }
    bool IsPercentValue() const { return isPercentValue; }
    const ItemPropertyGen& GetItemPropertyGen() const { return itemPropertyGen; }

    // The affix of the last entry whose threshold the value reaches, walking from the
    // first (whose own threshold is never compared); empty with no affixes.
    const std::string& GetAffix(int value) const;
    // `format` filled with the value: value / 10 as a float for a percent property.
    std::string GetPropertyDescription(int value) const;
    std::string GetPropertyShortDescription(int value) const;
    // "12.5%" for a percent property, "125" otherwise.
    std::string FormatValue(int value) const;
    // poolValue / propertyStatValue, at least 1, rounded half to even.
    int GetStatAmountByPoolValue(int poolValue) const;
    // amount × propertyStatValue rounded half to even.
    int GetPoolValueWithAmount(int amount) const;

    std::string name;
    std::string description;
    std::string format;
    std::string shortFormat;
    int poolChance = 0;
    int minLevelAppear = 0;
    float propertyCoinValue = 0;
    float propertyStatValue = 0;
    bool isPercentValue = false;
    bool isPrefix = false;  // kept in the row; nothing reads it
    std::vector<ItemPropertyAffixes> affixes;
    ItemPropertyGen itemPropertyGen;

private:
    std::string Fill(const std::string& text, int value) const;
};

// A rolled property: the shared definition and the value (tenths of a percent for a
// percent property).
class ItemPropertyValue {
public:
    ItemPropertyValue() = default;
    ItemPropertyValue(const ItemProperty* property, int value) : property(property), value(value) {}
    const ItemProperty* Property() const { return property; }
    int Value() const { return value; }
    void SetValue(int v) { value = v; }
    void SetProperty(const ItemProperty* p) { property = p; }

    const ItemProperty* property = nullptr;
    int value = 0;
};

class ItemPropertyDictionary : public BaseDataDictionaryGeneric<ItemProperty> {
public:
    ItemPropertyDictionary() : BaseDataDictionaryGeneric("Data/ItemProperties.json") {}

    // Appends, in list order, every property with MinLevelAppear ≤ level (no clearing).
    void FillPoolWithLevel(int level, std::vector<ItemProperty*>& pool) const;

    void AddChecks(DataChecks& checks) const override;
};
