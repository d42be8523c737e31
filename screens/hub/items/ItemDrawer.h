#pragma once
// The one shared presentation of items: names, rarity and type lines, level texts,
// property lists, prices, and the filling of item cells. Held by the utility registry
// under UtilsId::ITEM_DRAWER; fetch it with ItemDrawer::Current() each time you draw.
//
// Every text is built in one reused builder and returned as a copy, so the drawer is
// not re-entrant (main thread only).
#include <string>

#include "core/utils/IUtils.h"

class Equipment;
class IItemIconUI;
class IItemUI;
class Item;
class ItemRarity;
class Prop;
class Stone;

class ItemDrawer : public IUtils {
public:
    ItemDrawer();

    // Plugs the drawer's creator into the utility registry (idempotent).
    static void Register();
    // The registry's drawer (created on first use).
    static ItemDrawer* Current();

    std::string GetItemName(const Equipment& equip);
    std::string GetItemName(const Stone& stone);
    std::string GetItemName(const Prop& prop);
    std::string GetItemName(const Item* item);
    std::string GetTextWithRarityColor(const std::string& text, const ItemRarity* rarity);
    std::string GetRarityTextTypeWithColor(const Equipment& equip);
    std::string GetRarityTextTypeWithColor(const Stone& stone);
    std::string GetRarityTextTypeWithColor(const Prop& prop);
    std::string GetItemLevelText(const Equipment& equip);
    std::string GetBasicInfo(const Equipment& equip);
    std::string GetBasicInfo(const Item* item);
    std::string GetItemInformation(const Equipment& equip, bool shortInfo);
    std::string GetItemInformation(const Item* item);
    std::string GetItemInformation(const Prop& prop);

    // What the item sells for (ItemPrice::Sale): the sale pays the same.
    static int GetItemPrice(const Equipment& equip);
    static int GetItemPrice(const Stone& stone);
    static int GetItemPrice(const Prop& prop);
    static int GetItemPrice(const Item* item);

    // Fills a small icon cell; item must not be null (a null item is logged and
    // skipped).
    void DrawItemIconElement(const Item* item, IItemIconUI& element);
    void DrawEquipmentElement(IItemUI& element, const Equipment& equip, bool simpleDraw);
    // A full card for a stone, prop or shard.
    void DrawItemElement(IItemUI& element, const Item& item);

private:
    std::string Take();
    void DrawIconPart(const Equipment& equip, IItemIconUI& element);
    std::string builder;
};
