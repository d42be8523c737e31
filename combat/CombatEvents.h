#pragma once
// Keys of the per-side fight counters. The four keys with "{0}" are formats filled
// with a skill's or an effect's code id.
#include <string>

struct CombatEvents {
    static const std::string& TOTAL_DAMAGE_ALL;
    static const std::string& TOTAL_DAMAGE_PHYSICAL;
    static const std::string& TOTAL_DAMAGE_MAGICAL;
    static const std::string& TOTAL_DAMAGE_PURE;
    static const std::string& TOTAL_DAMAGE_NEUTRAL;
    static const std::string& TOTAL_CRITICAL_DAMAGE_ALL;
    static const std::string& TOTAL_CRITICAL_DAMAGE_PHYSICAL;
    static const std::string& TOTAL_CRITICAL_DAMAGE_MAGICAL;
    static const std::string& TOTAL_CRITICAL_DAMAGE_PURE;
    static const std::string& TOTAL_CRITICAL_DAMAGE_NEUTRAL;
    static const std::string& TOTAL_HP_REGEN;
    static const std::string& TOTAL_BLOCK_ALL_POINT;
    static const std::string& TOTAL_BLOCK_PHYSICAL_POINT;
    static const std::string& TOTAL_BLOCK_MAGICAL_POINT;
    static const std::string& TOTAL_BLOCK_PURE_POINT;
    static const std::string& COUNT_HIT;
    static const std::string& COUNT_MISS;
    static const std::string& COUNT_EVADE;
    static const std::string& COUNT_CRITICAL;
    static const std::string& COUNT_SKILL_CAST;
    static const std::string& COUNT_EFFECT_CAST;
    static const std::string& TOTAL_SKILL_DAMAGE;
    static const std::string& TOTAL_EFFECT_TIME;
    static const std::string& TOTAL_HEALING;

    // Replaces "{0}" in one of the format keys with the given code id.
    static std::string Format(const std::string& key, const std::string& codeId);

    // The keys that take no code id, in a fixed order, and the position of one of them
    // (-1 for any other key). A constant of this class is found by its address alone.
    static constexpr int FIXED_COUNT = 21;
    static const std::string& FixedKey(int index);
    static int FixedIndex(const std::string& key);
};
