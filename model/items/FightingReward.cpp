/*
 * Collects what fights earn, with the list as the sole owner of its items. The general AddItem
 * sorts by concrete kind and passes stones and props to their own overloads, which try to merge
 * before they append. An item that is merged away or of another kind goes through Discard to the
 * item creator's pool.
 */
#include "model/items/FightingReward.h"

#include <cstdint>

#include "model/items/Equipment.h"
#include "model/items/ItemCreator.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"

namespace {

// Without an item creator the item is simply destroyed when the parameter goes out of scope.
void Discard(std::unique_ptr<Item> item) {
    if (!item) return;
    if (ItemCreator* creator = ItemCreator::Get()) creator->AddItemToPool(std::move(item));
}

// Merges into the first listed stack of the same kind and definition; false when
// there is none.
template <class T>
bool MergeInto(std::vector<std::unique_ptr<Item>>& items, const T& stack) {
    for (auto& listed : items) {
        T* same = dynamic_cast<T*>(listed.get());
        // A stack without a definition matches nothing, so it is appended on its own.
        if (!same || !same->Data() || !stack.Data() || same->Data()->Id() != stack.Data()->Id()) continue;
        // Added in 64 bits and capped at INT32_MAX, so two huge stacks cannot overflow.
        const long long sum = static_cast<long long>(same->Quantity()) + stack.Quantity();
        same->SetQuantity(sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum));
        return true;
    }
    return false;
}

}  // namespace

FightingReward::FightingReward() = default;
// Defined here, where Item is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete.
FightingReward::~FightingReward() = default;

void FightingReward::ClearRewards() {
    gold = 0;
    gem = 0;
    soul = 0;
    exp = 0;
    for (auto& item : items) Discard(std::move(item));
    items.clear();
}

void FightingReward::AddItem(std::unique_ptr<Item> item) {
    if (!item) return;
    if (dynamic_cast<Equipment*>(item.get())) {
        items.push_back(std::move(item));
    } else if (auto* stone = dynamic_cast<Stone*>(item.get())) {
        // Ownership moves to a pointer of the concrete type; without the release two owners would
        // delete the same object.
        item.release();
        AddItem(std::unique_ptr<Stone>(stone));
    } else if (auto* prop = dynamic_cast<Prop*>(item.get())) {
        item.release();
        AddItem(std::unique_ptr<Prop>(prop));
    } else if (dynamic_cast<Shard*>(item.get())) {
        items.push_back(std::move(item));
    } else {
        Discard(std::move(item));
    }
}

void FightingReward::AddItem(std::unique_ptr<Stone> item) {
    if (!item) return;
    if (MergeInto(items, *item)) return Discard(std::move(item));
    items.push_back(std::move(item));
}

void FightingReward::AddItem(std::unique_ptr<Prop> item) {
    if (!item) return;
    if (MergeInto(items, *item)) return Discard(std::move(item));
    items.push_back(std::move(item));
}

void FightingReward::AddItem(std::unique_ptr<Shard> item) {
    if (item) items.push_back(std::move(item));
}

std::vector<std::unique_ptr<Item>> FightingReward::TakeItems() {
    std::vector<std::unique_ptr<Item>> out = std::move(items);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    items.clear();
    return out;
}
