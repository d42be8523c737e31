/*
 * Collects what a series of won fights pays out, as running sums and a list of items, and gives
 * access to a replaceable item roll. AddItem takes ownership of a rolled item and first tries to
 * fold it into a held stack through MergeInto; what cannot be stacked is appended. The sum helpers
 * work on plain numbers and leave it to the caller to store the result. The roller is global state
 * shared by all callers and is dropped by an engine reset.
 */
#include "screens/adventure/SeriesReward.h"

#include <limits>

#include "combat/SaturatingConvert.h"
#include "model/items/Item.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"
#include "platform/EngineHooks.h"

namespace {
// Answers true when the quantity went into a held stack; the caller still owns the added item and
// lets it go. A match needs the same exact class and the same definition.
template <class T>
bool MergeInto(std::vector<std::unique_ptr<Item>>& items, Item* added) {
    auto* stack = dynamic_cast<T*>(added);
    if (!stack) return false;
    for (auto& held : items) {
        auto* same = dynamic_cast<T*>(held.get());
        if (same && typeid(*same) == typeid(*stack) && same->Data() == stack->Data()) {
            // Summed in 64 bits and capped, so 2147483000 + 1000 gives 2147483647 and not a
            // negative stack.
            const long long sum = static_cast<long long>(same->Quantity()) + stack->Quantity();
            same->SetQuantity(sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                    : static_cast<int>(sum));
            return true;
        }
    }
    return false;
}

FightItemRoll::Roller g_roller;
bool g_hooked = false;
}  // namespace

void SeriesReward::AddItem(std::unique_ptr<Item> item) {
    if (!item) return;
    if (MergeInto<Stone>(items, item.get()) || MergeInto<Prop>(items, item.get()) ||
        MergeInto<Shard>(items, item.get()))
        return;
    items.push_back(std::move(item));
}

void SeriesReward::ClearRewards() {
    gold = gem = soul = exp = 0;
    items.clear();
}

int32_t SeriesReward::WithBonus(int32_t value, int32_t bonusThousandths) {
    // Unsigned arithmetic makes the wrap well defined. For example 3 with a bonus of 500 gives 3 *
    // 1500 = 4500, scaled to 4.5 and cut to 4.
    const uint32_t factor = 1000u + static_cast<uint32_t>(bonusThousandths);
    const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(value) * factor);
    return SaturatingConvert::Trunc(static_cast<float>(product) * 0.001f);
}

int32_t SeriesReward::Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void FightItemRoll::SetRoller(Roller roller) {
    if (!g_hooked) {
        g_hooked = true;
        // Registered once per reset cycle; clearing the flag too lets the next SetRoller register
        // again.
        EngineHooks::AddResetHook([] {
            g_roller = nullptr;
            g_hooked = false;
        });
    }
    g_roller = std::move(roller);
}

std::unique_ptr<Item> FightItemRoll::Roll(const std::string& chestCodeId, int magicFind) {
    if (!g_roller) return nullptr;
    return g_roller(chestCodeId, magicFind);
}
