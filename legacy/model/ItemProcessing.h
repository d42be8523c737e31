#pragma once
// Display texts and prices of first-generation items, and their sale from the
// first-generation inventory. The texts come from one shared builder: copy a
// returned text before the next call.
#include <string>

#include "legacy/model/ItemDatabase.h"
#include "legacy/profile/GameInventory.h"

class ItemProcessing {
public:
    class ItemInfo {
    public:
        int GetItemPrice(const ItemEquipmentData& item) const;
        // Logs "price {0} quantity {1}".
        int GetItemPrice(const ItemMiscData& item) const;
        const std::string& GetItemName(const ItemEquipmentData& item) const;
        std::string GetItemName(const ItemMiscData& item) const;
        static std::string GetTextWithRarityColor(const std::string& text, const ItemRarityInfo& rarity);
        static bool IsEquipmentItemMaxLevel(const ItemEquipmentData& item) { return item.iGrade > 7; }
        static std::string GetItemLevelText(const ItemEquipmentData& item);
        const std::string& GetItemInformation(const ItemEquipmentData& item) const;
        std::string GetItemInformation(const ItemMiscData& item) const;

        ItemProcessing* root = nullptr;
    };

    class ItemFunction {
    public:
        // False for an absent or locked item, or one the inventory does not hold.
        bool SellItem(const ItemEquipmentData* item) const;
        // The same; on success logs "Item price " and the price.
        bool SellItem(const ItemMiscData* item) const;

        ItemProcessing* root = nullptr;
    };

    void Init(ItemDatabase& database);

    ItemInfo& Information() { return info; }
    ItemFunction& Function() { return func; }

    const ItemTemplateDatabase* itemTemplateDb = nullptr;
    const ItemStatDatabase* itemStatDb = nullptr;
    const ItemUIDatabase* itemUIDb = nullptr;
    // The inventory the selling part works on; set by its caller.
    GameInventory* inventory = nullptr;
    mutable std::string builder;
    ItemInfo info;
    ItemFunction func;
};
