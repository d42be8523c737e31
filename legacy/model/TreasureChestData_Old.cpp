/*
 * Draws the contents of a chest: gold, one weighted item, and that item's level and quantity.
 * Nothing drawn is stored, so a caller that needs the same value twice must keep it.
 */
#include "legacy/model/TreasureChestData_Old.h"

#include <algorithm>

#include "core/data/DataReader.h"
#include "platform/random/Random.h"

namespace {
// Both ends included; an inverted range gives its lower bound.
int Inclusive(int lo, int hi) { return hi < lo ? lo : Random::Range(lo, hi == 0x7fffffff ? hi : hi + 1); }
}  // namespace

// Levels 3 to 5 become Random::Range(3, 6), whose upper end is excluded, so 3, 4 or 5 comes out.
int TreasureItemChance::level() const { return Inclusive(minLevel, maxLevel); }
int TreasureItemChance::quantity() const { return Inclusive(minQuantity, maxQuantity); }

TreasureItemChance TreasureItemChance::Clone() const {
    TreasureItemChance c;
    c.chance = chance;
    c.minQuantity = minQuantity;
    c.maxQuantity = maxQuantity;
    c.minLevel = minLevel;
    c.maxLevel = maxLevel;
    c.itemId = itemId;
    return c;
}

void TreasureItemChance::Read(DataReader& r) {
    r.Field("itemId", itemId);
    r.Field("chance", chance);
    r.Field("minLevel", minLevel);
    r.Field("maxLevel", maxLevel);
    r.Field("minQuantity", minQuantity);
    r.Field("maxQuantity", maxQuantity);
    r.Field("iscaleWithLevel", iscaleWithLevel);
}

int TreasureChestData_Old::gold() const { return Inclusive(minGold, maxGold); }

const TreasureItemChance* TreasureChestData_Old::GetRandomItem() const {
    // Weights are relative, not percentages. With entries of 30 and 50 and noDropPoint 20 the
    // total is 100: 0 to 29 gives the first, 30 to 79 the second, 80 to 99 nothing.
    long long total = std::max(noDropPoint, 0);
    for (const auto& e : itemchances) total += std::max(e.chance, 0);
    if (total <= 0) return nullptr;
    const int r = Random::Range(0, static_cast<int>(std::min<long long>(total, 0x7fffffff)));
    long long running = 0;
    for (const auto& e : itemchances) {
        running += std::max(e.chance, 0);
        // Points into itemchances, so it is valid only while that list is unchanged.
        if (r < running) return &e;
    }
    return nullptr;
}

void TreasureChestData_Old::Read(DataReader& r) {
    r.Field("name", name);
    r.Field("treasureId", treasureId);
    r.Field("minGold", minGold);
    r.Field("maxGold", maxGold);
    r.Field("gem", gem);
    r.Field("chestPlaceHolderIcon", chestPlaceHolderIcon);
    r.Field("noDropPoint", noDropPoint);
    r.Field("itemchances", itemchances);
}
