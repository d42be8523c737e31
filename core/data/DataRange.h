#pragma once
// The ranges the numbers of the data files must keep.
//
// A number read without a range may be anything its type holds, and the game later
// multiplies levels by growths, sums properties over worn items and stacks skill
// values on stats: 32-bit sums that overflow. Each numeric field is read with one
// of these ranges instead. They leave design room (ten to a few hundred times the
// shipped values): any one field at its limit, the others at design values, keeps
// every stat, property value, price and skill value far below 2^31. The fields that
// multiply each other (levels, growths, grades, option counts, stack caps, stats per
// attribute point) get the tighter ranges. With every field at its limit at once,
// item percentages on stats can still reach the top of the int range: the builders'
// float steps saturate there, and the sums after them (property totals, base plus
// bonus) saturate too instead of overflowing.
#include <string>

struct DataRange {
    double min = 0;
    double max = 0;

    bool Contains(double v) const { return v >= min && v <= max; }
    // "0 to 1000"
    std::string Text() const;
};

namespace DataRanges {
// Levels of heroes, monsters, items, skills, and level requirements and bounds.
inline constexpr DataRange LEVEL{0, 1000};
// A level relative to another one (quest level windows).
inline constexpr DataRange LEVEL_OFFSET{-1000, 1000};
// Item grades and enhance steps; the number of extra properties an item may have.
inline constexpr DataRange GRADE{0, 100};
inline constexpr DataRange OPTIONS{0, 20};
// Base combat values of a hero class or a monster (hit points, damage, rating...).
inline constexpr DataRange STAT{0, 1000000};
// Base attributes (strength...) and their growth per hero level.
inline constexpr DataRange ATTRIBUTE{0, 10000};
inline constexpr DataRange ATTRIBUTE_GROWTH{0, 100};
// Property values an item is generated with, and their growth per level or grade.
inline constexpr DataRange PROPERTY{0, 10000};
inline constexpr DataRange PROPERTY_GROWTH{0, 1000};
// A property value compared with, never summed (the value an affix starts at).
inline constexpr DataRange PROPERTY_THRESHOLD{0, 1000000000};
// Skill levels (a skill's default and maximum, a monster's skill level); a skill's or
// effect's value (a percentage or points) and its change per skill level.
inline constexpr DataRange SKILL_LEVEL{0, 200};
inline constexpr DataRange SKILL_VALUE{-10000, 10000};
inline constexpr DataRange SKILL_GROWTH{-1000, 1000};
// Durations and cool-downs of skills and effects.
inline constexpr DataRange DURATION{0, 1000000};
// Chances and pool weights (summed over a list before a roll).
inline constexpr DataRange CHANCE{0, 1000000};
// Quantities, stack caps and counts.
inline constexpr DataRange COUNT{0, 1000000};
// The most stacks of one effect: stat effects multiply their per-stack value by it.
inline constexpr DataRange STACK{0, 1000};
// Prices, costs and rewards of gold, gems and souls, and experience rewards.
inline constexpr DataRange MONEY{0, 100000000};
inline constexpr DataRange MONEY_GROWTH{0, 100000};
// Rates and multipliers (discounts, price changes, reward factors).
inline constexpr DataRange FACTOR{0, 1000};
// Amounts and prices per amount of the shop and quests.
inline constexpr DataRange AMOUNT{0, 100000};
inline constexpr DataRange AMOUNT_GROWTH{0, 1000};
// Experience a level needs, and targets of the statistics counters (64-bit).
inline constexpr DataRange EXPERIENCE{0, 1e15};
inline constexpr DataRange COUNTER{0, 1e15};
}  // namespace DataRanges
