/*
 * Holds plain numbers that copy whole, which is how Init resets a fighter's current stats from the
 * built ones.
 */
#pragma once
// A participant's stat block: 25 signed 32-bit integers in a fixed order.

struct CombatParticipantData {
    int level = 0;
    int strength = 0;
    int agility = 0;
    int vitality = 0;
    int dexterity = 0;
    int intelligent = 0;
    // The built value caps healing in ModifyHp; the current one may drop below zero, and IsDead
    // tests for zero or less.
    int hp = 0;
    int minPhysicalDamage = 0;
    int maxPhysicalDamage = 0;
    int minMagicalDamage = 0;
    int maxMagicalDamage = 0;
    // Adds 1 + 3 * speed / (speed + 12000) to the turn meter per tick, so 4000 yields 1.75.
    int attackSpeed = 0;
    int attackRating = 0;
    int physicalDefense = 0;
    int magicalDefense = 0;
    int evasion = 0;
    int criticalChance = 0;
    int criticalDamage = 0;
    int meleeDamageReflectPoint = 0;
    int rangeDamageReflectPoint = 0;
    int blockPhysicalDamageChance = 0;
    int blockMagicalDamageChance = 0;
    int reducePhysicalDamagePoint = 0;
    int reduceMagicalDamagePoint = 0;
    int hpRecoveryPoint = 0;

    bool operator==(const CombatParticipantData&) const = default;
};
