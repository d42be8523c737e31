#pragma once
// The first-generation item tables gathered under one item database: templates,
// types, stat definitions, rarities and grade backgrounds, forge requirements and the
// shop stock. Lookups scan in list order and return the first match or null.
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "legacy/model/ItemDefinitions.h"

struct ItemEquipmentData;
struct ItemMiscData;
class ItemProcessing;

class ItemTemplateDatabase {
public:
    std::vector<ItemTemplate> templates;
    const std::vector<ItemTemplate>& Templates() const { return templates; }
    const ItemTemplate* GetTemplate(int templateId) const;
};

class ItemTypeDatabase {
public:
    std::vector<ItemType_Old> types;
    const ItemType_Old* GetType(int typeId) const;
};

class ItemStatDatabase {
public:
    std::vector<ItemStatInfo> stats;
    const ItemStatInfo* GetStat(int id) const;
    // Editor upkeep: the list becomes the 27 default definitions (no brackets).
    void Reset();
};

class ItemUIDatabase {
public:
    std::vector<ItemRarityInfo> rarities;  // lowest first
    std::vector<std::string> gradeBGs;

    // The first rarity whose option count is the item's number of extra properties,
    // else the last; null without rarities.
    const ItemRarityInfo* GetRarity(const ItemEquipmentData& item) const;
    // The rarity of the item's template; null without template or rarities.
    const ItemRarityInfo* GetRarity(const ItemMiscData& item, const ItemTemplateDatabase& templates) const;
    // The rarity at the template's base index, the last past the end.
    const ItemRarityInfo* GetRarity(const ItemTemplate& itemTemplate) const;
    const ItemRarityInfo* GetLowestRarity() const { return rarities.empty() ? nullptr : &rarities.front(); }
    std::string GetGradeIcon(int grade) const;

    void Read(DataReader& reader);
};

class ItemRequirementDatabase {
public:
    std::vector<ItemEnhanceRequirement> enhancedRequirements;
    std::vector<ItemUpgradeRequirement> upgradeRequirements;

    const ItemEnhanceRequirement* GetItemEnhanceRequirement(int typeId) const;
    const ItemUpgradeRequirement* GetItemUpgradeRequirement(int typeId) const;
    // Editor upkeep: later upgrade requirements take the first one's gold for grades 1-7.
    void FixPrice();

    void Read(DataReader& reader);
};

class ItemShopDatabase {
public:
    std::vector<SellableItemInfo> sellItems;
    std::vector<SellableItemInfo> discountItems;
    void Read(DataReader& reader);
};

class ItemDatabase : public BaseDataDictionary {
public:
    static constexpr const char* kTemplateFile = "Legacy/ItemTemplates.json";
    static constexpr const char* kTypeFile = "Legacy/ItemTypes.json";
    static constexpr const char* kStatFile = "Legacy/ItemStats.json";
    static constexpr const char* kUIFile = "Legacy/ItemUI.json";
    static constexpr const char* kShopFile = "Legacy/ItemShop.json";
    static constexpr const char* kRequirementFile = "Legacy/ItemRequirements.json";

    ItemDatabase();
    ~ItemDatabase() override;

    ItemTemplateDatabase& templateDatabase() { return template_; }
    const ItemTemplateDatabase& templateDatabase() const { return template_; }
    ItemTypeDatabase& typeDatabase() { return type_; }
    const ItemTypeDatabase& typeDatabase() const { return type_; }
    ItemStatDatabase& statDatabase() { return stat_; }
    const ItemStatDatabase& statDatabase() const { return stat_; }
    ItemUIDatabase& itemUIDatabase() { return itemUI_; }
    const ItemUIDatabase& itemUIDatabase() const { return itemUI_; }
    ItemShopDatabase& itemShopDatabase() { return itemShop_; }
    const ItemShopDatabase& itemShopDatabase() const { return itemShop_; }
    ItemRequirementDatabase& itemRequirementDatabase() { return itemRequirement_; }
    const ItemRequirementDatabase& itemRequirementDatabase() const { return itemRequirement_; }
    // Made by Init (the first call of itemProcessing makes it too).
    ItemProcessing* itemProcessing();
    void Init();

    std::string itemIcon;

    std::vector<std::string> DataFiles() const override {
        return {kTypeFile, kStatFile, kUIFile, kTemplateFile, kShopFile, kRequirementFile};
    }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;

private:
    ItemTemplateDatabase template_;
    ItemTypeDatabase type_;
    ItemStatDatabase stat_;
    ItemUIDatabase itemUI_;
    ItemShopDatabase itemShop_;
    ItemRequirementDatabase itemRequirement_;
    std::unique_ptr<ItemProcessing> processing_;
};
