/*
 * Builds the coloured texts and prices of items and takes sold ones out of the inventory. Init
 * ties the two nested helpers to their owner, through which they reach the tables, the inventory
 * and the shared text buffer, so it has to run before either is used. The equipment name and
 * information texts are references into that buffer, while the other texts are strings of their
 * own.
 */
#include "legacy/model/ItemProcessing.h"

#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"

// Keeps pointers into the database, which must therefore outlive this object. root holds this
// object's address, so a copy needs its own Init. The inventory is not set here.
void ItemProcessing::Init(ItemDatabase& database) {
    itemTemplateDb = &database.templateDatabase();
    itemStatDb = &database.statDatabase();
    itemUIDb = &database.itemUIDatabase();
    builder.clear();
    info.root = this;
    func.root = this;
}

// Levels are counted across grades: level 4 of grade 3 counts as 24, so a base of 50 with 10 gold
// per level costs 290.
int ItemProcessing::ItemInfo::GetItemPrice(const ItemEquipmentData& item) const {
    const ItemTemplate* t = root->itemTemplateDb->GetTemplate(item.templateId);
    if (!t) return 0;
    return t->basePrice + t->goldPerLevel * (item.ilevel + 10 * item.iGrade - 10);
}

int ItemProcessing::ItemInfo::GetItemPrice(const ItemMiscData& item) const {
    const ItemTemplate* t = root->itemTemplateDb->GetTemplate(item.templateId);
    const int base = t ? t->basePrice : 0;
    Log::Info(Str::Format("price {0} quantity {1}", base, item.quantity));
    return base * item.quantity;
}

const std::string& ItemProcessing::ItemInfo::GetItemName(const ItemEquipmentData& item) const {
    std::string& b = root->builder;
    b.clear();
    const ItemRarityInfo* rarity = root->itemUIDb->GetRarity(item);
    b += Str::Format("<color={0}>", rarity ? rarity->rarityHexColor : std::string());
    if (item.hasExtraProperty()) {
        // Affixes go in front of the base name, each followed by a space.
        for (const auto& p : *item.extraPs) {
            if (const ItemStatInfo* stat = root->itemStatDb->GetStat(p.propertyId)) b += stat->GetAffixes(p.value);
            b += " ";
        }
    }
    const ItemTemplate* t = root->itemTemplateDb->GetTemplate(item.templateId);
    b += t ? t->baseName : std::string();
    b += "</color>";
    return b;
}

std::string ItemProcessing::ItemInfo::GetItemName(const ItemMiscData& item) const {
    const ItemTemplate* t = root->itemTemplateDb->GetTemplate(item.templateId);
    return t ? t->baseName : std::string();
}

std::string ItemProcessing::ItemInfo::GetTextWithRarityColor(const std::string& text, const ItemRarityInfo& rarity) {
    return Str::Format("<color={0}>{1}</color>", rarity.rarityHexColor, text);
}

std::string ItemProcessing::ItemInfo::GetItemLevelText(const ItemEquipmentData& item) {
    // The grade alone decides: grade 8 shows "Max" at whatever level, while level 5 of grade 7
    // shows "+5".
    return IsEquipmentItemMaxLevel(item) ? std::string("Max") : Str::Format("+{0}", item.ilevel);
}

const std::string& ItemProcessing::ItemInfo::GetItemInformation(const ItemEquipmentData& item) const {
    std::string& b = root->builder;
    b.clear();
    auto describe = [&](const ItemPropertyValue_Old& p) {
        const ItemStatInfo* stat = root->itemStatDb->GetStat(p.propertyId);
        return stat ? stat->GetPropertyDescription(p.value) : std::string();
    };
    if (item.basePs && !item.basePs->empty()) {
        b += "<color=#F8F8F8>";
        for (const auto& p : *item.basePs) b += describe(p) + "\n";
        b += "</color>";
    }
    // Property id 0 counts as no enchantment here and adds no line.
    if (item.enchantP.propertyId != 0) b += "<color=#61D24A>" + describe(item.enchantP) + "</color>\n";
    if (item.hasExtraProperty()) {
        b += "<color=#5F60D2>";
        for (const auto& p : *item.extraPs) b += describe(p) + "\n";
        b += "</color>";
    }
    return b;
}

std::string ItemProcessing::ItemInfo::GetItemInformation(const ItemMiscData& item) const {
    const ItemTemplate* t = root->itemTemplateDb->GetTemplate(item.templateId);
    return t ? t->description : std::string();
}

bool ItemProcessing::ItemFunction::SellItem(const ItemEquipmentData* item) const {
    // The null test has to come first, because isLocked is read through the pointer.
    if (!item || item->isLocked || !root->inventory) return false;
    return root->inventory->RemoveInventoryItem(item);
}

bool ItemProcessing::ItemFunction::SellItem(const ItemMiscData* item) const {
    if (!item || item->isLocked || !root->inventory) return false;
    // Priced before the record leaves the inventory.
    const int price = root->info.GetItemPrice(*item);
    // The price line below appears only after a removal, but GetItemPrice has already logged its
    // own line by then.
    if (!root->inventory->RemoveInventoryItem(item)) return false;
    Log::Info("Item price " + std::to_string(price));
    return true;
}
