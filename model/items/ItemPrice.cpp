/*
 * Turns an item into a sale price by finding its concrete kind through dynamic casts. Stones,
 * props and shards share one template, and each sum is taken in 64 bits and narrowed once, by
 * Clamp.
 */
#include "model/items/ItemPrice.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/items/Equipment.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"

namespace {
int Clamp(int64_t price) { return static_cast<int>(std::clamp<int64_t>(price, 0, std::numeric_limits<int>::max())); }

template <class T>
int64_t StackPrice(const StackableItem<T>& stack, ItemPrice::Rule rule) {
    const T* data = stack.Data();
    if (!data) return 0;
    // With BaseCost 10, MaxQuantity 99 and 120 pieces held, Classic pays 990 and Current pays
    // 1200.
    const int counted =
        rule == ItemPrice::Rule::Classic ? std::min(stack.Quantity(), data->MaxQuantity()) : stack.Quantity();
    return static_cast<int64_t>(data->BaseCost()) * counted;
}
}  // namespace

int ItemPrice::Sale(const Item* item, Rule rule) {
    // A null item fails this cast and the ones below, so it ends at the final 0.
    if (auto* equipment = dynamic_cast<const Equipment*>(item)) {
        const EquipmentData* data = equipment->Data();
        if (!data) return 0;
        const int level =
            rule == Rule::Classic ? std::min(equipment->GetILevel(), CLASSIC_LEVEL_CAP) : equipment->GetILevel();
        // The level is widened before the multiplication; widening the product would come after an
        // int overflow.
        return Clamp(static_cast<int64_t>(data->BaseCost()) + static_cast<int64_t>(level) * data->CostPerLevel());
    }
    if (auto* stone = dynamic_cast<const Stone*>(item)) return Clamp(StackPrice(*stone, rule));
    if (auto* prop = dynamic_cast<const Prop*>(item)) return Clamp(StackPrice(*prop, rule));
    if (auto* shard = dynamic_cast<const Shard*>(item)) return Clamp(StackPrice(*shard, rule));
    return 0;
}
