/*
 * Holds the counter keys in one table, into which the public constants are references. The keys
 * without a code id fill the front, so the position of a constant follows from its address; the
 * format keys behind them are completed by Format. Reordering the table means renumbering the
 * constants.
 */
#include "combat/CombatEvents.h"

#include <functional>

namespace {
// The fixed keys first (the four format keys come after them).
const std::string kKeys[] = {
    "total_damage_all",
    "total_damage_physical",
    "total_damage_magical",
    "total_damage_pure",
    "total_damage_neutral",
    "total_critical_damage_all",
    "total_critical_damage_physical",
    "total_critical_damage_magical",
    "total_critical_damage_pure",
    "total_critical_damage_neutral",
    "total_hp_regen",
    "total_block_all_point",
    "total_block_physical_point",
    "total_block_magical_point",
    "total_block_pure_point",
    "count_hit",
    "count_miss",
    "count_evasion",
    "count_critical",
    "total_healing",
    // Not counters of the table itself but fixed keys all the same.
    "specific_reflection_count_reflect",
    "count_skill_cast_{0}",
    "count_effect_cast_{0}",
    "total_skill_damage_{0}",
    "total_effect_time_{0}",
};
// Counts the entries before the first format key. The assertion compares only the two constants,
// so a new fixed key must go before the formats and raise both.
constexpr int kFixed = 21;
static_assert(kFixed == CombatEvents::FIXED_COUNT);
}  // namespace

const std::string& CombatEvents::TOTAL_DAMAGE_ALL = kKeys[0];
const std::string& CombatEvents::TOTAL_DAMAGE_PHYSICAL = kKeys[1];
const std::string& CombatEvents::TOTAL_DAMAGE_MAGICAL = kKeys[2];
const std::string& CombatEvents::TOTAL_DAMAGE_PURE = kKeys[3];
const std::string& CombatEvents::TOTAL_DAMAGE_NEUTRAL = kKeys[4];
const std::string& CombatEvents::TOTAL_CRITICAL_DAMAGE_ALL = kKeys[5];
const std::string& CombatEvents::TOTAL_CRITICAL_DAMAGE_PHYSICAL = kKeys[6];
const std::string& CombatEvents::TOTAL_CRITICAL_DAMAGE_MAGICAL = kKeys[7];
const std::string& CombatEvents::TOTAL_CRITICAL_DAMAGE_PURE = kKeys[8];
const std::string& CombatEvents::TOTAL_CRITICAL_DAMAGE_NEUTRAL = kKeys[9];
const std::string& CombatEvents::TOTAL_HP_REGEN = kKeys[10];
const std::string& CombatEvents::TOTAL_BLOCK_ALL_POINT = kKeys[11];
const std::string& CombatEvents::TOTAL_BLOCK_PHYSICAL_POINT = kKeys[12];
const std::string& CombatEvents::TOTAL_BLOCK_MAGICAL_POINT = kKeys[13];
const std::string& CombatEvents::TOTAL_BLOCK_PURE_POINT = kKeys[14];
const std::string& CombatEvents::COUNT_HIT = kKeys[15];
const std::string& CombatEvents::COUNT_MISS = kKeys[16];
const std::string& CombatEvents::COUNT_EVADE = kKeys[17];
const std::string& CombatEvents::COUNT_CRITICAL = kKeys[18];
const std::string& CombatEvents::TOTAL_HEALING = kKeys[19];
// Entry 20 is skipped: it is a fixed key without a constant here.
const std::string& CombatEvents::COUNT_SKILL_CAST = kKeys[21];
const std::string& CombatEvents::COUNT_EFFECT_CAST = kKeys[22];
const std::string& CombatEvents::TOTAL_SKILL_DAMAGE = kKeys[23];
const std::string& CombatEvents::TOTAL_EFFECT_TIME = kKeys[24];

// Replaces the first "{0}" only: "count_skill_cast_{0}" with "a7" gives "count_skill_cast_a7". A
// key without it comes back unchanged.
std::string CombatEvents::Format(const std::string& key, const std::string& codeId) {
    std::string out = key;
    auto pos = out.find("{0}");
    if (pos != std::string::npos) out.replace(pos, 3, codeId);
    return out;
}

// The index is used as given and must lie in 0 to FIXED_COUNT - 1.
const std::string& CombatEvents::FixedKey(int index) { return kKeys[index]; }

int CombatEvents::FixedIndex(const std::string& key) {
    const std::string* p = &key;
    // std::less orders pointers even into unrelated objects, where the built-in < promises no
    // result.
    std::less<const std::string*> less;
    // TOTAL_HP_REGEN gives 10 here without comparing text. The format constants lie past this
    // range and go on to -1.
    if (!less(p, &kKeys[0]) && less(p, &kKeys[kFixed])) return static_cast<int>(p - &kKeys[0]);
    // A copy of a key has another address, so it is matched by its text.
    for (int i = 0; i < kFixed; ++i)
        if (kKeys[i] == key) return i;
    return -1;
}
