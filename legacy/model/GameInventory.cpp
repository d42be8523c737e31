// The first-generation inventory operations (records in legacy/profile).
#include "legacy/profile/GameInventory.h"

#include <algorithm>
#include <limits>

#include "core/data/Datas.h"
#include "legacy/model/ItemDatabase.h"

namespace {

// Null when the item database is not loaded, so callers must handle a missing template.
const ItemTemplate* TemplateOf(int templateId) {
    const ItemDatabase* db = Datas::TryGetDict<ItemDatabase>();
    return db ? db->templateDatabase().GetTemplate(templateId) : nullptr;
}

// The template's type id; 0 without a template.
int TypeOf(const ItemEquipmentData& item) {
    const ItemTemplate* t = TemplateOf(item.templateId);
    return t ? t->typeId : 0;
}

bool Worn(const std::optional<ItemEquipmentData>& slot) { return !ItemEquipmentData::isNull(slot); }

}  // namespace

// Adds up to the template's maximum and returns what did not fit. With a maximum of 99 and 95
// held, adding 10 leaves 99 and returns 6. Without a template the int range is the only limit.
int ItemMiscData::AddQuantity(int amount) {
    const ItemTemplate* t = TemplateOf(templateId);
    const long long cap = t ? t->maxQuantity : std::numeric_limits<int>::max();
    const long long sum = static_cast<long long>(quantity) + amount;
    if (sum <= cap) {
        quantity = static_cast<int>(std::max<long long>(sum, std::numeric_limits<int>::min()));
        return 0;
    }
    quantity = static_cast<int>(cap);
    return static_cast<int>(std::min<long long>(sum - cap, std::numeric_limits<int>::max()));
}

// Rebuilds one shared list, so the next call overwrites the result of the last. The pointers lead
// into the slots themselves and go stale once a slot is changed or emptied.
const std::vector<const ItemEquipmentData*>& GameInventory::GetEquippedItems() {
    heroEquipped.clear();
    for (const auto* slot : {&head, &armor, &shield, &amulet, &leftRing, &rightRing, &weapon, &charm})
        if (Worn(*slot)) heroEquipped.push_back(&**slot);
    return heroEquipped;
}

// Tops up the existing stacks of the same template in list order, and only the remainder becomes a
// new record. With a maximum of 99 and a stack of 90, adding 20 fills that stack and appends one
// of 11. A quantity of 0 never creates a record.
void GameInventory::AddMiscItem(ItemMiscData item) {
    int q = item.quantity;
    for (auto& misc : miscItems) {
        if (misc.templateId != item.templateId) continue;
        q = misc.AddQuantity(q);
        if (q == 0) return;
    }
    if (q > 0) {
        item.quantity = q;
        miscItems.push_back(std::move(item));
    }
}

// The item is found by address, so it must point into equipItems; a copy with equal values is
// refused. False means that nothing has changed.
bool GameInventory::ReplaceEquipItem(const ItemEquipmentData* item) {
    if (!item) return false;
    auto it = std::find_if(equipItems.begin(), equipItems.end(), [&](const auto& e) { return &e == item; });
    if (it == equipItems.end()) return false;
    const int type = TypeOf(*item);
    std::optional<ItemEquipmentData>* slot = nullptr;
    switch (type) {
        case 1: slot = &weapon; break;
        case 2: slot = &shield; break;
        case 3: slot = &head; break;
        case 4: slot = &armor; break;
        case 5: slot = &amulet; break;
        // The right hand is filled first, then the left. When both are worn, the left ring is the
        // one that goes back to the bag.
        case 6: slot = Worn(rightRing) ? &leftRing : &rightRing; break;
        case 7: slot = &charm; break;
        default: return false;
    }
    // Copied before the erase, which destroys or shifts the record and makes the caller's pointer
    // stale. The slot pointer is unaffected, since slots are members and not part of the list.
    const ItemEquipmentData taken = *it;
    equipItems.erase(it);
    if (Worn(*slot)) equipItems.push_back(**slot);
    *slot = taken;
    return true;
}

// Matches by address as well, so it takes a pointer into a slot, such as one from
// GetEquippedItems. That pointer is stale afterwards because the record moves to the bag. A
// pointer to anything else changes nothing.
void GameInventory::Unload(const ItemEquipmentData* item) {
    if (!item) return;
    for (auto* slot : {&head, &armor, &weapon, &amulet, &leftRing, &rightRing, &shield, &charm}) {
        if (*slot && &**slot == item) {
            equipItems.push_back(std::move(**slot));
            slot->reset();
            return;  // a record sits in one slot only
        }
    }
}

// Finds the worn item that the given one would be compared with, by template type; null when there
// is none.
const ItemEquipmentData* GameInventory::GetItemWithSameTypeAs(const ItemEquipmentData& item,
                                                              bool checkSeperateRing) const {
    const int type = TypeOf(item);
    auto match = [&](const std::optional<ItemEquipmentData>& slot) -> const ItemEquipmentData* {
        return Worn(slot) && TypeOf(*slot) == type ? &*slot : nullptr;
    };
    for (const auto* slot : {&head, &armor, &weapon, &amulet})
        if (auto* m = match(*slot)) return m;
    // With the flag set, a single worn ring is enough for a match, and the left one is tried
    // first.
    if (checkSeperateRing) {
        if (auto* m = match(leftRing)) return m;
        if (auto* m = match(rightRing)) return m;
    } else if (Worn(leftRing) && Worn(rightRing)) {
        // Rings count as taken only when both are worn; then the right one is offered.
        if (auto* m = match(rightRing)) return m;
    }
    if (auto* m = match(shield)) return m;
    return match(charm);
}

// Summed in 64 bits and clamped at the end, so large bonuses stop at the int limits and the order
// of the slots cannot matter.
int GameInventory::GetStat(int statId) const {
    long long sum = 0;
    for (const auto* slot : {&head, &armor, &shield, &amulet, &leftRing, &rightRing, &weapon, &charm})
        if (Worn(*slot)) sum += (*slot)->GetTotalProperties(statId);
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Refuses locked records, and finds the record by address, so exactly this one goes even when the
// bag holds equal ones.
bool GameInventory::RemoveInventoryItem(const ItemEquipmentData* data) {
    if (!data || data->isLocked) return false;
    auto it = std::find_if(equipItems.begin(), equipItems.end(), [&](const auto& e) { return &e == data; });
    if (it == equipItems.end()) return false;
    equipItems.erase(it);
    return true;
}

bool GameInventory::RemoveInventoryItem(const ItemMiscData* data) {
    if (!data || data->isLocked) return false;
    auto it = std::find_if(miscItems.begin(), miscItems.end(), [&](const auto& m) { return &m == data; });
    if (it == miscItems.end()) return false;
    miscItems.erase(it);
    return true;
}

// A template may be spread over several stacks, whose sum can exceed an int.
long long GameInventory::GetCountOfMiscItemWithId(int templateId) const {
    long long total = 0;
    for (const auto& m : miscItems)
        if (m.templateId == templateId) total += m.quantity;
    return total;
}

// Takes from the stacks in list order and erases each one it uses up. Removing 8 from stacks of 5
// and 20 erases the first and leaves 17 in the second. Asking for more than is held removes all of
// them without a report, so check GetCountOfMiscItemWithId first if the full amount matters.
void GameInventory::RemoveMiscItem(int templateId, int count) {
    for (auto it = miscItems.begin(); it != miscItems.end();) {
        if (it->templateId != templateId) {
            ++it;
            continue;
        }
        if (count < it->quantity) {
            it->quantity -= count;
            return;
        }
        count -= it->quantity;
        it = miscItems.erase(it);
        if (count == 0) return;
    }
}
