/*
 * Turns chests, shop entries and random picks into new items. Each route first looks up a
 * definition and answers null when none fits. Stones and props then go through MakeStack, while
 * equipment is described in a Build, whose level, grade and pool level come from the source, and
 * BuildEquipment rolls its values. The caller owns the result, which has id 0 until something
 * assigns one. The member list pool is scratch space, refilled before use both by BuildEquipment
 * and by the search for one more extra that forging asks for.
 */
#include "model/items/ItemGenerator.h"

#include <algorithm>

#include "core/data/Datas.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/data/chests/TreasureChestData.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemEnums.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemMath.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/shop/ShopItemData.h"
#include "model/data/shop/ShopItemPoolData.h"
#include "model/hero/HeroProgress.h"
#include "model/items/Equipment.h"
#include "model/items/ItemCreator.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace {

// Without a registered ItemCreator a new object is made; a pooled one is reset when taken, so both
// start from the same default state.
template <class T>
std::unique_ptr<T> TakeFromPool() {
    if (ItemCreator* creator = ItemCreator::Get()) return creator->GetItem<T>();
    return std::make_unique<T>();
}

ItemDataDictionary* Items() { return Datas::GetDict<ItemDataDictionary>(); }

}  // namespace

// Indexed by option count and used as relative weights, not as percentages:
// GetEquipmentOptionCount divides them by the sum over the allowed range.
ItemGenerator::ItemGenerator() : optionCountChances{100.0f, 50.0f, 12.5f, 5.5f, 2.5f, 0.9f, 0.1f, 0.01f} {}

void ItemGenerator::Register() {
    // Creators are wiring: they survive engine resets, so once is enough.
    static bool registered = false;
    if (registered) return;
    registered = true;
    UtilsCenter::SetCreator<ItemGenerator>(UtilsId::ITEM_GENERATOR);
}

ItemGenerator* ItemGenerator::Get() {
    Register();
    return UtilsCenter::Get<ItemGenerator>(UtilsId::ITEM_GENERATOR);
}

std::unique_ptr<Item> ItemGenerator::GenerateItemFromTreasureChest(const std::string& treasureId, int magicFind) {
    auto* chests = Datas::GetDict<TreasureChestDataDictionary>();
    const TreasureChestData* tc = chests ? chests->Get(treasureId) : nullptr;
    if (!tc) {
        Log::Error("Item generator: no chest \"" + treasureId + "\"");
        return nullptr;
    }
    return GenerateItemFromTreasureChest(*tc, magicFind);
}

std::unique_ptr<Item> ItemGenerator::GenerateItemFromTreasureChest(const TreasureChestData& tc, int magicFind) {
    const TreasureChestItemChance* entry = tc.Roll();
    if (!entry) return nullptr;
    ItemDataDictionary* items = Items();
    ItemData* def = items ? items->GetItemData(entry->ItemCodeId()) : nullptr;
    if (!def) return nullptr;

    // The entry's kind decides the route and the definition must agree with it: a stackable entry
    // naming equipment gives null, not a piece of equipment.
    if (const auto* stack = dynamic_cast<const TreasureChestStackableItemChance*>(entry)) {
        if (auto* stone = dynamic_cast<StoneData*>(def)) {
            auto item = MakeStack<Stone>(stone, stack->Quantity());
            Log::Info(def->CodeId());
            Log::Info(dynamic_cast<StoneData*>(def) == nullptr ? "True" : "False");
            return item;
        }
        if (auto* prop = dynamic_cast<PropData*>(def)) return MakeStack<Prop>(prop, stack->Quantity());
        return nullptr;
    }
    if (dynamic_cast<const TreasureChestEquipmentItemChance*>(entry)) {
        const auto* equipment = dynamic_cast<const EquipmentData*>(def);
        if (!equipment) {
            Log::Error("Item generator: chest " + tc.CodeId() + " names " + def->CodeId() + " as equipment");
            return nullptr;
        }
        const int lv = tc.UseHeroLevel() ? GetItemLevelBaseOnUnlocked()
                                         : Random::Range(tc.MinTreasureEquiplevel(), tc.MaxTreasureEquipLevel() + 1);
        Build b;
        b.def = equipment;
        b.optionCount = GetEquipmentOptionCount(tc.MinOptions(), tc.MaxOptions(), magicFind);
        // Chest levels count from 0 within a grade: 23 gives level 4 of grade 3, and 20 gives
        // level 1 of grade 3.
        b.level = lv % 10 + 1;
        b.gradeValue = lv / 10 + 1;
        b.poolLevel = lv;
        // Extras are rolled at half the item level, rounded up: level 4 gives 2 and level 10 gives
        // 5.
        b.extraLevel = b.level > 10 ? 5 : (b.level + 1) / 2;
        return BuildEquipment(b);
    }
    return nullptr;  // a shard entry
}

std::unique_ptr<Equipment> ItemGenerator::GenerateRandomizeEquipmentWithType(int typeId, int heroLevel,
                                                                             int optionCount) {
    ItemDataDictionary* items = Items();
    const EquipmentData* def = items ? items->GetRandomEquipmentDataWithType(typeId) : nullptr;
    if (!def) return nullptr;
    Build b;
    b.def = def;
    // Hero levels count from 1, so multiples of ten close a grade, unlike chest levels: 20 gives
    // level 10 of grade 2, and 21 gives level 1 of grade 3.
    b.level = (heroLevel - 1) % 10 + 1;
    b.gradeValue = (heroLevel - 1) / 10 + 1;
    b.poolLevel = heroLevel;
    b.extraLevel = b.level;
    b.optionCount = optionCount;
    return BuildEquipment(b);
}

std::unique_ptr<Equipment> ItemGenerator::GenerateRandomizeEquipmentWithTypeGradeLevel(int typeId, int grade, int level,
                                                                                       int optionCount) {
    ItemDataDictionary* items = Items();
    const EquipmentData* def = items ? items->GetRandomEquipmentDataWithType(typeId) : nullptr;
    if (!def) return nullptr;
    Build b;
    b.def = def;
    b.level = std::clamp(level, 1, 15);
    b.gradeValue = grade;
    // The first hero level of the grade, whatever the item level: grade 3 draws its extras from
    // the pool for level 21.
    b.poolLevel = grade * 10 - 9;
    b.extraLevel = b.level;
    b.optionCount = optionCount;
    return BuildEquipment(b);
}

// Needs a definition in b.def, which is read without a check; the callers return early when they
// have none. Missing dictionaries are tolerated and leave the grade, rarity or properties unset.
std::unique_ptr<Equipment> ItemGenerator::BuildEquipment(const Build& b) {
    auto* grades = Datas::GetDict<ItemGradeDictionary>();
    auto* rarities = Datas::GetDict<ItemRarityDictionary>();
    auto* properties = Datas::GetDict<ItemPropertyDictionary>();
    // A negative option count is treated as none, which also keeps the reserve below from
    // receiving a huge size.
    const int n = std::max(0, b.optionCount);

    std::unique_ptr<Equipment> eq = TakeFromPool<Equipment>();
    // The item stores a non-const pointer to the shared definition row; it refers to the row and
    // does not own it.
    eq->SetData(const_cast<EquipmentData*>(b.def));
    eq->SetLevel(b.level);
    eq->SetGrade(grades ? grades->GetGradeWithValue(b.gradeValue) : nullptr);
    eq->SetRarity(rarities ? rarities->GetRarityWithOptionCount(n) : nullptr);
    eq->SetRepairState(EquipmentRepairStateEnum::REPAIRABLE);
    eq->SetCurrentDurability(b.def->MaximumDurability());

    Equipment::Properties base;
    base.reserve(b.def->BaseProperties().size());
    for (const ItemPropertyValueGen& gen : b.def->BaseProperties()) {
        const ItemProperty* p = properties ? properties->Get(gen.PropertyCodeId()) : nullptr;
        const int value = gen.GetRandomBaseValue(eq->Level(), b.gradeValue);
        if (!p) {
            Log::Error("Item generator: " + b.def->CodeId() + " names no property \"" + gen.PropertyCodeId() + "\"");
            continue;
        }
        base.emplace_back(p, value);
    }
    eq->BaseProperties() = std::move(base);

    Equipment::Properties extras;
    if (n > 0) {
        extras.reserve(static_cast<std::size_t>(n));
        pool.clear();
        if (properties) properties->FillPoolWithLevel(b.poolLevel, pool);
        // More requested extras make each one stronger: four give factor 1.3, so a roll of 15
        // becomes 19.5 and is stored as 19. The factor keeps the requested count even when the
        // pool runs out early.
        const float factor = static_cast<float>(n - 1) * 0.1f + 1.0f;
        for (int i = 0; i < n; ++i) {
            ItemProperty* p = GetPropertyFromPool(pool);
            if (!p) break;
            // Removing the drawn entry keeps later rolls from picking it again. It came from this
            // same list, so find always has a hit to erase.
            pool.erase(std::find(pool.begin(), pool.end(), p));
            const int rolled = p->GetItemPropertyGen().GetRandomValue(b.extraLevel, b.gradeValue);
            extras.emplace_back(p, ItemMath::FloorToInt(factor * static_cast<float>(rolled)));
        }
        if (static_cast<int>(extras.size()) < n) {
            // The rarity follows the properties the item really has.
            Log::Warning("Item generator: only " + std::to_string(extras.size()) + " of " + std::to_string(n) +
                         " extra properties could be drawn at level " + std::to_string(b.poolLevel));
            if (rarities) eq->SetRarity(rarities->GetRarityWithOptionCount(static_cast<int>(extras.size())));
        }
    }
    eq->ExtraProperties() = std::move(extras);
    return eq;
}

// The quantity is stored as given, so its range is up to the caller.
template <class T, class Def>
std::unique_ptr<T> ItemGenerator::MakeStack(Def* def, int quantity) {
    std::unique_ptr<T> item = TakeFromPool<T>();
    item->SetData(def);
    item->SetQuantity(quantity);
    return item;
}

// A null definition is fine: both casts then give null and so does the result, which lets the shop
// routes pass a failed lookup straight in.
std::unique_ptr<Item> ItemGenerator::MakeStackOf(const ItemData* def, int quantity) {
    if (auto* stone = dynamic_cast<const StoneData*>(def))
        return MakeStack<Stone>(const_cast<StoneData*>(stone), quantity);
    if (auto* prop = dynamic_cast<const PropData*>(def)) return MakeStack<Prop>(const_cast<PropData*>(prop), quantity);
    return nullptr;
}

std::unique_ptr<Item> ItemGenerator::GenerateItemFromShopItemData(const ShopItemPoolData& data, int level) {
    ItemDataDictionary* items = Items();
    const ItemData* def = items ? items->GetItemData(data.ItemId()) : nullptr;
    // Rejects missing and non-stackable definitions before the amount for the level is worked out.
    if (!dynamic_cast<const StackableData*>(def)) return nullptr;
    const int amount = data.GetAmountBaseOnLevel(level);
    return MakeStackOf(def, amount);
}

std::unique_ptr<Item> ItemGenerator::GenerateItemFromExtraObjectShop(const HeroExtraObject::ShopItem& it) {
    ItemDataDictionary* items = Items();
    const ItemData* def = items ? items->GetItemData(it.Item_id()) : nullptr;
    return MakeStackOf(def, it.Amount());
}

std::unique_ptr<Item> ItemGenerator::GenerateItemFromShop(const ShopItemData& shopItemData, int quantity) {
    ItemDataDictionary* items = Items();
    const ItemData* def = items ? items->GetItemData(shopItemData.ItemCodeId()) : nullptr;
    return MakeStackOf(def, quantity);
}

std::unique_ptr<Stone> ItemGenerator::GenerateRandomizeStone(int heroLevel, int rarity, int quantity) {
    ItemDataDictionary* items = Items();
    StoneData* def = items ? items->GetRandomStoneDataWithRarity(heroLevel, rarity) : nullptr;
    if (!def) return nullptr;
    return MakeStack<Stone>(def, quantity);
}

std::unique_ptr<Prop> ItemGenerator::GenerateRandomizeProp(int heroLevel, int rarity, int quantity) {
    ItemDataDictionary* items = Items();
    PropData* def = items ? items->GetRandomPropDataWithRarity(heroLevel, rarity) : nullptr;
    if (!def) return nullptr;
    return MakeStack<Prop>(def, quantity);
}

std::unique_ptr<Item> ItemGenerator::GenerateRandomizeMiscItem(int quantity) {
    ItemDataDictionary* items = Items();
    if (!items) return nullptr;
    // The kind is chosen first, with even odds; when that kind has no definition the answer is
    // null and the other kind is not tried.
    if (Random::Range(0, 2) == 0) {
        PropData* def = items->GetRandomPropData();
        return def ? MakeStack<Prop>(def, quantity) : nullptr;
    }
    StoneData* def = items->GetRandomStoneData();
    return def ? MakeStack<Stone>(def, quantity) : nullptr;
}

// Picks a count by weight, with magic find raising each weight except that of 0 options. For 0 to
// 2 options and magic find 1000, the weights are 100, 100 and 25: a roll below 25 gives 2, below
// 125 gives 1, and the rest give 0.
int ItemGenerator::GetEquipmentOptionCount(int minOptionCount, int maxOptionCount, int magicFind) const {
    if (minOptionCount >= maxOptionCount) return minOptionCount;
    const float a = static_cast<float>(magicFind) / 1000.0f + 1.0f;
    auto weight = [&](int i) -> float {
        // Counts outside the table weigh nothing, so a chest allowing more than seven options
        // cannot read past its end.
        if (i < 0 || i >= static_cast<int>(optionCountChances.size())) return 0.0f;
        const float w = optionCountChances[static_cast<std::size_t>(i)];
        return i > 0 ? w * a : w;
    };
    float sum = 0.0f;
    for (int i = minOptionCount; i <= maxOptionCount; ++i) sum += weight(i);
    const float roll = Random::Range(0.0f, sum);
    float running = 0.0f;
    for (int i = maxOptionCount; i >= minOptionCount; --i) {
        running += weight(i);
        if (roll < running) return i;
    }
    // Reached when all weights are zero or the roll lands on the very top of the sum.
    return minOptionCount;
}

int ItemGenerator::GetItemLevelBaseOnUnlocked() const {
    UserManager* user = UserManager::Current();
    const HeroProgress* progress = user ? user->Progress() : nullptr;
    // Without a user or progress the level falls back to 1, the lowest band.
    return GetItemLevelBaseOnUnlocked(progress ? progress->MonsterUnlockedLevel() : 1);
}

int ItemGenerator::GetItemLevelBaseOnUnlocked(int monsterUnlockedLevel) {
    // Values below 1 would make k negative in the next steps.
    const int u = std::max(1, monsterUnlockedLevel);
    int k = u / 6;
    // Bands of six end on the multiple itself: 12 belongs with 7 to 11, so k goes from 2 back to 1
    // and the range is Range(6, 13), while 13 gives Range(12, 19).
    if (u % 6 == 0) --k;
    if (k == 0) return Random::Range(1, 7);
    return Random::Range(6 * k, 6 * k + 7);
}

// Weighted draw by PoolChance: with chances 10, 30 and 60, a roll of 25 passes the first (10) and
// stops at the second (40). The parameter hides the member list of the same name.
ItemProperty* ItemGenerator::GetPropertyFromPool(const std::vector<ItemProperty*>& pool) {
    if (pool.empty()) return nullptr;
    if (pool.size() == 1) return pool.front();
    long long sum = 0;
    for (const ItemProperty* p : pool) sum += p->PoolChance();
    // The sum is kept in 64 bits and capped here, so large chances cannot overflow the int that
    // Range takes.
    const int roll = Random::Range(0, static_cast<int>(std::min<long long>(sum, INT32_MAX)));
    long long running = 0;
    for (ItemProperty* p : pool) {
        running += p->PoolChance();
        if (roll < running) return p;
    }
    // Catches a pool whose chances are all zero, where no roll is below the running sum.
    return pool.back();
}

// Properties the item already has are taken out first, so the result is new to it. Null means
// nothing is left at this level, and UpgradeEquipment then re-rolls an existing extra instead.
ItemProperty* ItemGenerator::GetExtraPropertyForThisItem(const Equipment& equipment, int level) {
    pool.clear();
    if (auto* properties = Datas::GetDict<ItemPropertyDictionary>()) properties->FillPoolWithLevel(level, pool);
    for (const ItemPropertyValue& extra : equipment.ExtraProperties())
        pool.erase(std::remove(pool.begin(), pool.end(), extra.Property()), pool.end());
    return GetPropertyFromPool(pool);
}

// Rolls pool points around a level drawn from the ten below the given one, with 1 as the floor.
// For two options and a drawn 25, low is 11 * 25 = 275 and high is 32.4 * 25 = 810.
int ItemGenerator::RandomizePoolAmount(int level, int optionCount) {
    const int a = Random::Range(level - 10, level);
    const float x = static_cast<float>(a >= 1 ? a : 1);
    const float n = static_cast<float>(optionCount);
    const float low = static_cast<float>(2 * optionCount + 7) * x;
    const float high = (1.2f * n + 30.0f) * x;
    return ItemMath::RoundToInt(Random::Range(low, high));
}

// The same upper formula as in RandomizePoolAmount, taken at the full level: level 30 with two
// options gives 30 * 32.4 = 972. Change both together, or re-rolled extras will follow another
// limit than new ones.
int ItemGenerator::GetMaxPoolValueWithLevel(int level, int optionCount) {
    return ItemMath::RoundToInt(static_cast<float>(level) * (1.2f * static_cast<float>(optionCount) + 30.0f));
}
