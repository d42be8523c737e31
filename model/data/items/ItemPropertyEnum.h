/*
 * Gives each item property a fixed number that ties code to the rows of the property data. The ids
 * run without gaps from 0 to 56, and the dictionary's id check uses COUNT to reject a row outside
 * that range. Renumbering a constant means changing the matching row's id as well, since the two
 * are linked by number alone.
 */
#pragma once
// The item property ids; each property row's Id equals its constant.
#include <cstdint>

namespace ItemPropertyEnum {
// The maximum comes before the minimum here, and again at 32 and 33 for magical damage, so the
// order of the pair cannot be assumed from the names.
constexpr uint16_t MAX_PHYSICAL_DAMAGE_POINT = 0;
constexpr uint16_t MIN_PHYSICAL_DAMAGE_POINT = 1;
// The suffix of a name does not control display: ItemProperty formats by the row's isPercentValue
// flag.
constexpr uint16_t ENHANCED_PHYSICAL_DAMAGE_PERCENT = 2;
constexpr uint16_t ATTACK_RATING_POINT = 3;
constexpr uint16_t ATTACK_RATING_PERCENT = 4;
constexpr uint16_t HITPOINT_POINT = 5;
constexpr uint16_t HITPOINT_PERCENT = 6;
constexpr uint16_t EVASION_POINT = 7;
constexpr uint16_t EVASION_PERCENT = 8;
constexpr uint16_t DEFENSE_PHYSICAL_POINT = 9;
constexpr uint16_t DEFENSE_PHYSICAL_PERCENT = 10;
constexpr uint16_t CRITICAL_RATE_POINT = 11;
constexpr uint16_t CRITICAL_RATE_PERCENT = 12;
constexpr uint16_t ATTACK_SPEED_POINT = 13;
constexpr uint16_t ATTACK_SPEED_PERCENT = 14;
constexpr uint16_t CRITICAL_DAMAGE = 15;
constexpr uint16_t BONUS_EXP_PERCENT = 16;
constexpr uint16_t BONUS_MAGIC_FIND_PERCENT = 17;
constexpr uint16_t BONUS_GOLD_PERCENT = 18;
constexpr uint16_t REDUCE_PHYSICAL_DAMAGE_POINT = 19;
constexpr uint16_t DAMAGE_MELEE_REFLECT_POINT = 20;
constexpr uint16_t DAMAGE_RANGE_REFLECT_POINT = 21;
constexpr uint16_t BLOCK_PHYSICAL_DAMAGE_CHANCE = 22;
// Has an id of its own, apart from the single attributes at 27 to 31.
constexpr uint16_t ATTRIBUTE_ALL = 23;
constexpr uint16_t LIFE_STEAL = 24;
constexpr uint16_t HP_RECOVERY_POINT = 25;
constexpr uint16_t HP_RECOVERY_PERCENT = 26;
constexpr uint16_t ATTRIBUTE_STRENGTH = 27;
constexpr uint16_t ATTRIBUTE_AGILITY = 28;
constexpr uint16_t ATTRIBUTE_VITALITY = 29;
constexpr uint16_t ATTRIBUTE_DEXTERITY = 30;
constexpr uint16_t ATTRIBUTE_INTELLIGENT = 31;
constexpr uint16_t MAX_MAGICAL_DAMAGE_POINT = 32;
constexpr uint16_t MIN_MAGICAL_DAMAGE_POINT = 33;
constexpr uint16_t ENHANCED_MAGICAL_DAMAGE_PERCENT = 34;
constexpr uint16_t DEFENSE_MAGICAL_POINT = 35;
constexpr uint16_t DEFENSE_MAGICAL_PERCENT = 36;
constexpr uint16_t REDUCE_MAGICAL_DAMAGE_POINT = 37;
constexpr uint16_t BLOCK_MAGICAL_DAMAGE_CHANCE = 38;
constexpr uint16_t COUNTER_ATTACK = 39;
constexpr uint16_t PIERCE_ARMOR = 40;
constexpr uint16_t FREE_HIT = 41;
constexpr uint16_t HEART_STOP = 42;
constexpr uint16_t REDUCE_GOLD_DEATH_PENALTY = 43;
constexpr uint16_t REDUCE_EXP_DEATH_PENALTY = 44;
constexpr uint16_t TOTAL_MAXIMUM_PHYSICAL_DAMAGE_PERCENT = 45;
constexpr uint16_t TOTAL_MINIMUM_PHYSICAL_DAMAGE_PERCENT = 46;
constexpr uint16_t TOTAL_MAXIMUM_MAGICAL_DAMAGE_PERCENT = 47;
constexpr uint16_t TOTAL_MINIMUM_MAGICAL_DAMAGE_PERCENT = 48;
constexpr uint16_t BONUS_ATTRIBUTE_HP_PER_VITALITY = 49;
constexpr uint16_t BONUS_ATTRIBUTE_HP_REGEN_PER_VITALITY = 50;
constexpr uint16_t BONUS_ATTRIBUTE_PHYSICAL_DEFENSE_PER_VITALITY = 51;
constexpr uint16_t BONUS_ATTRIBUTE_MAGICAL_DEFENSE_PER_VITALITY = 52;
constexpr uint16_t TOTAL_ACCURACY = 53;
constexpr uint16_t TOTAL_EVASION = 54;
// This pair puts the minimum first, the reverse of the damage pairs above.
constexpr uint16_t BONUS_ATTRIBUTE_MINIMUM_PHYSICAL_DAMAGE_PER_STRENGTH = 55;
constexpr uint16_t BONUS_ATTRIBUTE_MAXIMUM_PHYSICAL_DAMAGE_PER_STRENGTH = 56;
// One past the highest id, so 56 passes the range check and 57 fails. It must grow with each id
// added at the end, or the new row is rejected.
constexpr int COUNT = 57;
}  // namespace ItemPropertyEnum
