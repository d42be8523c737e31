/*
 * Gathers the winnings of fights in four running totals and an item list, which keep growing until
 * Clear or DropToPool empties them. AddFightRewards turns one monster into rolled items,
 * experience and gold raised by bonuses, gems and perhaps a soul, and passes them through the same
 * Add methods that outside callers use, so amounts saturate and stones stack either way. The list
 * owns its items, so one that is not moved out is destroyed with it.
 */
#include "legacy/combat/CombatReward.h"

#include <cstdint>
#include <string>

#include "legacy/combat/DuelMath.h"
#include "model/data/MonsterData.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroInventory.h"
#include "model/items/Item.h"
#include "model/items/ItemCreator.h"
#include "model/items/ItemGenerator.h"
#include "model/items/Stone.h"
#include "platform/log/Log.h"

namespace {
// Adds in 64 bits and clamps afterwards: 2147483000 plus 1000 stops at 2147483647, where a plain
// int addition would overflow.
int AddSaturated(int a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}
// nearest(((bonus + 1000) x value) / 1000): the product in 64 bits, the division in float.
int WithBonus(int value, int bonus) {
    // The bonus counts thousandths: value 10 with bonus 250 gives 12500 / 1000 = 12.5, which
    // rounds to the even 12.
    const int64_t product = (static_cast<int64_t>(bonus) + 1000) * value;
    return DuelMath::Nearest(static_cast<float>(product) / 1000.0f);
}
}  // namespace

// Defined here, where Item is a complete type: destroying the unique_ptr list needs that, and the
// header only forward-declares the class.
CombatReward::CombatReward() = default;
CombatReward::~CombatReward() = default;

void CombatReward::Clear() {
    expAdd = goldAdd = gemAdd = soulAdd = 0;
    items.clear();
}

void CombatReward::AddExp(int value) { expAdd = AddSaturated(expAdd, value); }
void CombatReward::AddGold(int value) { goldAdd = AddSaturated(goldAdd, value); }
void CombatReward::AddGem(int value) { gemAdd = AddSaturated(gemAdd, value); }
void CombatReward::AddSoul(int value) { soulAdd = AddSaturated(soulAdd, value); }

void CombatReward::AddItem(std::unique_ptr<Item> item) {
    if (!item) return;
    auto* stone = dynamic_cast<Stone*>(item.get());
    // Without a definition there is no id to match, so such a stone is listed on its own like an
    // ordinary item.
    if (!stone || !stone->Data()) {
        items.push_back(std::move(item));
        return;
    }
    Stone* target = nullptr;
    for (auto& listed : items)
        if (auto* same = dynamic_cast<Stone*>(listed.get());
            same && same->Data() && same->Data()->Id() == stone->Data()->Id())
            target = same;
    if (!target || target->Quantity() >= target->Data()->MaxQuantity()) {
        items.push_back(std::move(item));
        return;
    }
    // What did not fit becomes the incoming stone's quantity. At 0 it is not listed and is
    // destroyed on return, since the target now holds its amount.
    const int surplus = target->AddQuantity(stone->Quantity());
    Log::Info(std::to_string(target->Quantity()));
    Log::Info("remain " + std::to_string(surplus));
    stone->SetQuantity(surplus);
    if (surplus >= 1) items.push_back(std::move(item));
}

void CombatReward::AddFightRewards(const MonsterData& monster, const HeroInventory* inventory, int heroLevel,
                                   int monsterLevel) {
    auto property = [inventory](uint16_t id) { return inventory ? inventory->GetPropertyValue(id) : 0; };
    const int magicFind = property(ItemPropertyEnum::BONUS_MAGIC_FIND_PERCENT);
    const int goldBonus = property(ItemPropertyEnum::BONUS_GOLD_PERCENT);
    const int expBonus = property(ItemPropertyEnum::BONUS_EXP_PERCENT);
    // With no generator the fight yields no items, but the amounts below are still added.
    if (ItemGenerator* generator = ItemGenerator::Get())
        for (const std::string& chest : monster.NormalTreasures())
            if (auto item = generator->GenerateItemFromTreasureChest(chest, magicFind)) AddItem(std::move(item));
    AddExp(WithBonus(monster.Exp(), expBonus));
    AddGold(WithBonus(monster.Gold(), goldBonus));
    AddGem(monster.Gem());
    // Hero level 30 against monster level 10 still earns the soul, 31 does not. The 64-bit
    // difference cannot overflow.
    if (static_cast<int64_t>(heroLevel) - monsterLevel <= 20) AddSoul(1);
}

void CombatReward::DropToPool() {
    ItemCreator* creator = ItemCreator::Get();
    // Moved items leave null entries behind, which Clear removes. With no creator the items stay
    // in the list and Clear destroys them.
    for (auto& item : items)
        if (item && creator) creator->AddItemToPool(std::move(item));
    Clear();
}
