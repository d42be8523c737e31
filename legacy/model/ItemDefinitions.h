#pragma once
// The rows of the first-generation item tables: templates, types, stat definitions
// with their affix brackets, rarities, forge requirements and the shop stock.
#include <string>
#include <vector>

#include "legacy/model/TemplateStat.h"

class DataReader;

namespace ItemIdEnum {
constexpr int INVALID = 0;
}  // namespace ItemIdEnum

struct ItemTemplate {
    std::string baseName;
    int templateId = 0;
    std::vector<std::string> gradeIcons;
    bool canBeEnhanced = false, canBeUpgraded = false, canBeEnchanted = false;
    int maxLevel = 0;
    int maxQuantity = 1;  // stack cap of a material
    std::string description;
    int basePrice = 0, goldPerLevel = 0;
    int baseRarity = 0;  // index into the rarities
    int gemPrice = 0;
    std::vector<TemplateStat> baseStats;
    int typeId = 0;

    int GetGoldPrice(int level) const { return basePrice + (level - 1) * goldPerLevel; }
    // The icon of grade - 1, clamped to the list; empty without icons.
    std::string GetItemIconAtGrade(int grade) const;
    void Read(DataReader& reader);
};

class ItemTemplateBuilder {
public:
    ItemTemplateBuilder& CreateNew() {
        item = ItemTemplate();
        return *this;
    }
    ItemTemplateBuilder& SetTemplateId(int v) {
        item.templateId = v;
        return *this;
    }
    ItemTemplateBuilder& SetType(int v) {
        item.typeId = v;
        return *this;
    }
    ItemTemplateBuilder& SetName(std::string v) {
        item.baseName = std::move(v);
        return *this;
    }
    ItemTemplateBuilder& SetIcon(const std::string&) { return *this; }
    const ItemTemplate& GetItem() const { return item; }

    ItemTemplate item;
};

struct ItemType_Old {
    std::string name;
    int typeId = 0;
    bool stackable = false;
    void Read(DataReader& reader);
};

struct ItemStatValueAffix {
    std::string affix;
    int min = 0, max = 0;
    void Read(DataReader& reader);
};

struct ItemStatInfo {
    ItemStatInfo() = default;
    ItemStatInfo(int id, std::string name, std::string format)
        : statName(std::move(name)), id(id), statFormat(std::move(format)) {}

    std::string statName;
    int id = 0;
    bool isPrefix = false;
    std::string statFormat;
    bool isPercentValue = false;  // stored in tenths of a percent
    std::vector<ItemStatValueAffix> statValues;
    float statPoint = 0;  // forge points per unit

    int minValue() const { return statValues.empty() ? 1 : statValues.front().min; }
    int maxValue() const { return statValues.empty() ? 1 : statValues.back().max; }
    // Forge points to a stat amount: truncate(value / statPoint) within minValue ..
    // maxValue; amountUse receives the points that amount costs.
    int GetStatAmountByValue(int value, int& amountUse) const;
    int GetStatAmountByValue(int value) const {
        int unused = 0;
        return GetStatAmountByValue(value, unused);
    }
    // The affix of the first bracket whose min is not above the value and whose max
    // is not negative; the last bracket's when none; empty without brackets.
    std::string GetAffixes(int value) const;
    // The format with the value (a tenth-percent value as a float).
    std::string GetPropertyDescription(int value) const;
    void Read(DataReader& reader);
};

struct ItemStatForgeValue {
    int itemStatId = 0;
    int minILevelUnlock = 0;
    void Read(DataReader& reader);
};

struct ItemRarityInfo {
    int optionCount = 0;
    std::string rarityName;
    std::string rarityHexColor;
    std::string border;
    void Read(DataReader& reader);
};

struct ItemEnhanceRequirement {
    struct Requirement {
        int stackableId = 0;
        float baseStack = 0, stackPerlevel = 0;
        int GetRequireStack(int level) const;
        void Read(DataReader& reader);
    };
    int typeId = 0;
    int baseGold = 0, goldPerLevel = 0;
    std::vector<Requirement> requirements;

    int GetRequireGold(int level) const { return baseGold + goldPerLevel * (level > 0 ? level - 1 : 0); }
    void Read(DataReader& reader);
};

struct ItemUpgradeRequirement {
    struct Requirement {
        struct ItemInfo {
            int id = 0, stack = 0;
            void Read(DataReader& reader);
        };
        int goldCost = 0;
        std::vector<ItemInfo> requireItems;  // "requires" in the data
        void Read(DataReader& reader);
    };
    std::string name;
    int typeId = 0;
    std::vector<Requirement> requirements;  // one per grade

    // requirements[grade - 1]; null outside the list.
    const Requirement* GetRequirement(int grade) const;
    void Read(DataReader& reader);
};

struct SellableItemInfo {
    int itemId = 0, quantity = 0, discountRate = 0;
    bool sellGem = false;
    void Read(DataReader& reader);
};
