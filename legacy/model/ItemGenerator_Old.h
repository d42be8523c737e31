#pragma once
// Rolls and forges first-generation equipment from the item templates: a drop from a
// monster (magic find decides whether extra properties appear), a roll with a given
// range of extra properties, one enhance level and one grade upgrade. All draws come
// from the platform's random source.
#include <optional>
#include <vector>

#include "legacy/model/ItemDefinitions.h"
#include "legacy/profile/ItemData_Old.h"

class DataReader;
class ItemDatabase;

struct ItemOptionCount {
    int optionCount = 0;
    int chance = 0;  // weight
    void Read(DataReader& reader);
};

struct ItemOptionCountChance {
    int minILevel = 0;
    std::vector<ItemOptionCount> optionCounts;

    // A weighted draw; none without entries or when every weight is 0.
    const ItemOptionCount* GetOptionCount() const;
    // The option count of the last entry (0 without entries).
    int GetMaxOptionCount() const { return optionCounts.empty() ? 0 : optionCounts.back().optionCount; }
    void Read(DataReader& reader);
};

class ItemGenerator_Old {
public:
    std::vector<ItemStatForgeValue> statForceValues;
    std::vector<ItemOptionCountChance> optionCountChances;  // ascending minILevel

    // The item tables the rolls read; the registered item database when null.
    const ItemDatabase* database = nullptr;

    // None when the template is unknown or an extra stat has no definition.
    std::optional<ItemEquipmentData> ForgeItemFromMonster(int templateId, int iLevel, int magicFindValue);
    std::optional<ItemEquipmentData> ForgeCustomizeItem(int templateId, int iLevel, int minOption, int maxOption);

    int GetItemOptionChance(int ilevel) const;
    int GetMaxOptionChanceWithLevel(int ilevel) const;
    void FetchAllAvaiableOptions(int iLevel);

    static float getItemEnhanceChance(const ItemEquipmentData& item);
    static float getItemUpgradeChance(const ItemEquipmentData& item);
    // True when the step succeeded; a failed step leaves the item unchanged.
    bool EnhanceItem(ItemEquipmentData& item);
    bool UpgradeItem(ItemEquipmentData& item);

    void Read(DataReader& reader);

    ItemEquipmentData::Builder itemBuilder;
    std::vector<ItemPropertyValue_Old> baseProperties, extraProperties;
    std::vector<ItemStatForgeValue> cacheListForge;

private:
    const ItemDatabase* Database() const;
    const ItemOptionCountChance* BracketFor(int ilevel) const;
    // Level, grade and base properties of a new roll; false without a template.
    bool StartRoll(int templateId, int iLevel);
    // n extras from the pool at P = f x d; x drawn in [xMin, xMax]. False when a
    // pool stat has no definition.
    bool RollExtras(int n, int iLevel, int fMin, int fMax, float xMin, float xMax);
};
