#pragma once
// The filter records of the older inventory tabs: masks over equipment type ids and
// rarity option counts, and a grade window. Only the equipment filter applies them to
// an item; the stone and prop filters accept every item and their checks are used by
// the screens directly.
#include <cstdint>

class Equipment;
class Stone;
class Prop;

class ItemFilter {
public:
    ItemFilter(int type, int rarity, int minGrade, int maxGrade)
        : typeFilter(type), rarityFilter(rarity), minGradeFilter(minGrade), maxGradeFilter(maxGrade) {}

    // −1 accepts all; else bit (value mod 32) must be set. Bit 31 never counts as set
    // (the masked value is read as a signed 32-bit number above zero).
    bool CheckTypeSuitable(int type) const { return typeFilter == -1 || IsBitSet(typeFilter, type); }
    bool CheckRaritySuitable(int rarity) const { return rarityFilter == -1 || IsBitSet(rarityFilter, rarity); }
    bool CheckGradeSuitable(int grade) const { return minGradeFilter <= grade && grade <= maxGradeFilter; }

    static bool IsBitSet(int mask, int bit) {
        const uint32_t masked = static_cast<uint32_t>(mask) & (1u << (static_cast<uint32_t>(bit) & 31u));
        return static_cast<int32_t>(masked) > 0;
    }

    int typeFilter;
    int rarityFilter;
    int minGradeFilter;
    int maxGradeFilter;
};

class EquipmentItemFilter : public ItemFilter {
public:
    EquipmentItemFilter() : ItemFilter(-1, -1, 1, 8) {}
    // Rarity option count, then grade value, then equipment type id; an item without
    // a rarity or grade passes only a check that accepts everything.
    bool IsItemMatchRequirement(const Equipment& equipment) const;
};

class StoneItemFilter : public ItemFilter {
public:
    StoneItemFilter() : ItemFilter(-1, -1, 1, 7) {}
    bool IsItemMatchRequirement(const Stone&) const { return true; }
};

class PropItemFilter : public ItemFilter {
public:
    PropItemFilter() : ItemFilter(-1, -1, 1, 7) {}
    bool IsItemMatchRequirement(const Prop&) const { return true; }
};
