/*
 * Gives names to consecutive integer ids, so code can refer to a stat by word while the values
 * stay plain compile-time ints. Each value is written out, so inserting a name in the middle means
 * renumbering by hand.
 */
#pragma once
// The first-generation stat ids, 0 to 37 (item properties and their sums).
namespace ItemStat {
// Zero is a real stat here, so an id left at zero reads as this one.
constexpr int MAX_DAMAGE_POINT = 0;
constexpr int MIN_DAMAGE_POINT = 1;
constexpr int ENHANCED_DAMAGE_PERCENT = 2;
constexpr int ATTACK_RATING_POINT = 3;
constexpr int ATTACK_RATING_PERCENT = 4;
constexpr int HITPOINT_POINT = 5;
constexpr int HITPOINT_PERCENT = 6;
constexpr int EVASION_POINT = 7;
constexpr int EVASION_PERCENT = 8;
constexpr int DEFENSE_POINT = 9;
constexpr int DEFENSE_PERCENT = 10;
constexpr int CRITICAL_RATE_POINT = 11;
constexpr int CRITICAL_RATE_PERCENT = 12;
constexpr int ATTACK_SPEED_POINT = 13;
constexpr int ATTACK_SPEED_PERCENT = 14;
constexpr int DOUBLE_TURN_PERCENT = 15;
constexpr int BONUS_EXP_PERCENT = 16;
constexpr int BONUS_MAGIC_FIND_PERCENT = 17;
constexpr int BONUS_GOLD_PERCENT = 18;
constexpr int REDUCE_DAMAGE_POINT = 19;
constexpr int THORN_ARMOR = 20;
constexpr int DAMAGE_REFLECT = 21;
constexpr int BLOCK_DAMAGE_CHANCE = 22;
constexpr int ATTRIBUTE_ALL = 23;
constexpr int LIFE_STEAL = 24;
constexpr int HP_RECOVERY_POINT = 25;
constexpr int HP_RECOVERY_PERCENT = 26;
constexpr int ATTRIBUTE_STRENGTH = 27;
constexpr int ATTRIBUTE_AGILITY = 28;
constexpr int ATTRIBUTE_VITALITY = 29;
constexpr int ATTRIBUTE_ENDURANCE = 30;
constexpr int COUNTER_ATTACK = 31;
constexpr int PIERCE_ARMOR = 32;
constexpr int FREE_HIT = 33;
constexpr int HEART_STOP = 34;
constexpr int TOTAL_EXP_BONUS = 35;
constexpr int TOTAL_GOLD_BONUS = 36;
constexpr int TOTAL_ITEM_BONUS_CHANCE = 37;
// One past the last id: an array of COUNT elements has a slot for each id from 0 to 37. It has to
// be raised by hand when an id is added.
constexpr int COUNT = 38;
}  // namespace ItemStat
