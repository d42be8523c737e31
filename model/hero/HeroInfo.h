#pragma once
// The hero record: class, level, experience, attributes, skills and worn slots,
// stored as the hero text (the slots are not in the text; see HeroInventory).
#include <memory>

#include "core/serializers/SerializeUnit.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"

class HeroInfo : public SerializeUnit {
public:
    HeroInfo() : stats(std::make_unique<HeroStats>()) {}

    // A first start: level 1 (raising the level event), no class, nothing learned.
    static std::unique_ptr<HeroInfo> Default();

    HeroStats* Stats() const { return stats.get(); }
    HeroInventory* Inventory() { return &inventory; }
    const HeroInventory* Inventory() const { return &inventory; }

    std::unique_ptr<HeroStats> stats;
    HeroInventory inventory;
};
