#pragma once
// Makes new item instances: chest drops, shop stock, random equipment of a type, and
// the property-pool draws forging uses. A shared utility (UtilsId::ITEM_GENERATOR).
// Objects come from the item pool; none is added to the inventory or saved here.
// The property pool is one reused list, so a generation is not re-entrant.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/IUtils.h"
#include "model/hero/HeroExtraObject.h"

class Equipment;
class EquipmentData;
class Item;
class ItemProperty;
class Prop;
class ShopItemData;
class ShopItemPoolData;
class Stone;
class TreasureChestData;

class ItemGenerator : public IUtils {
public:
    ItemGenerator();

    // The registered generator (plugged into the utility registry on first use).
    static ItemGenerator* Get();
    static void Register();

    // One item rolled from the chest; null for no drop, a shard entry, an entry whose
    // definition is missing or of the wrong kind, or an unknown chest.
    std::unique_ptr<Item> GenerateItemFromTreasureChest(const std::string& treasureId, int magicFind);
    std::unique_ptr<Item> GenerateItemFromTreasureChest(const TreasureChestData& tc, int magicFind);

    // Equipment of a random definition of the type at the hero's level; null when the
    // type has no definition.
    std::unique_ptr<Equipment> GenerateRandomizeEquipmentWithType(int typeId, int heroLevel, int optionCount);
    // The same at an explicit grade value and enhance level (level clamped to 1..15).
    std::unique_ptr<Equipment> GenerateRandomizeEquipmentWithTypeGradeLevel(int typeId, int grade, int level,
                                                                            int optionCount);

    // The stone or prop of a shop entry; null for a missing or other kind of definition.
    std::unique_ptr<Item> GenerateItemFromShopItemData(const ShopItemPoolData& data, int level);
    std::unique_ptr<Item> GenerateItemFromExtraObjectShop(const HeroExtraObject::ShopItem& it);
    std::unique_ptr<Item> GenerateItemFromShop(const ShopItemData& shopItemData, int quantity);

    // A stone (prop) of a random definition of that rarity whose level window holds
    // heroLevel; null when none.
    std::unique_ptr<Stone> GenerateRandomizeStone(int heroLevel, int rarity, int quantity);
    std::unique_ptr<Prop> GenerateRandomizeProp(int heroLevel, int rarity, int quantity);
    // A prop or a stone of a random definition, even chance; null when that list is empty.
    std::unique_ptr<Item> GenerateRandomizeMiscItem(int quantity);

    // The option count of new equipment: weights of counts min..max, raised by magic
    // find (thousandths) except for 0, walked from the top count down.
    int GetEquipmentOptionCount(int minOptionCount, int maxOptionCount, int magicFind) const;
    // An item level from the hero's monster unlock level.
    int GetItemLevelBaseOnUnlocked() const;
    static int GetItemLevelBaseOnUnlocked(int monsterUnlockedLevel);

    // One property drawn by PoolChance weight; null for an empty pool.
    static ItemProperty* GetPropertyFromPool(const std::vector<ItemProperty*>& pool);
    // A property with MinLevelAppear <= level that the equipment has no extra of yet;
    // null when none is left.
    ItemProperty* GetExtraPropertyForThisItem(const Equipment& equipment, int level);
    static int RandomizePoolAmount(int level, int optionCount);
    static int GetMaxPoolValueWithLevel(int level, int optionCount);

    // Weight of 0..7 extra properties.
    std::array<float, 8> optionCountChances;

private:
    struct Build {
        const EquipmentData* def = nullptr;
        int level = 1;
        int gradeValue = 1;
        int poolLevel = 0;
        int extraLevel = 1;
        int optionCount = 0;
    };
    std::unique_ptr<Equipment> BuildEquipment(const Build& b);
    template <class T, class Def>
    static std::unique_ptr<T> MakeStack(Def* def, int quantity);
    static std::unique_ptr<Item> MakeStackOf(const class ItemData* def, int quantity);

    std::vector<ItemProperty*> pool;
};
