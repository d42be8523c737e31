/*
 * Holds the loaded values of one unit in public members, which Read fills and the const getters
 * hand out. Until Read runs, the numbers are zero and the strings empty. No derived value is
 * cached, so a direct write to a member shows in its getter at once. The monster table's damage
 * operation relies on that open access to change rows in place.
 */
#pragma once
// Common base of hero classes and monsters: names, pictures and base combat values.
// The integer values are in the units of the combat participant's stats.
#include <string>

#include "core/data/DataUnit.h"

class UnitData : public DataUnit {
public:
    // A derived type that overrides this has to call it in turn, just as it calls DataUnit::Read;
    // otherwise the members below keep their defaults.
    void Read(DataReader& reader) override;

    // The four text getters return references into this object, so a caller that outlives the
    // unit, or needs the text as it was before a later write, must take a copy.
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const std::string& Icon() const { return icon; }
    const std::string& Image() const { return image; }
    int BaseMinPhysicalDamage() const { return baseMinPhysicalDamage; }
    int BaseMaxPhysicalDamage() const { return baseMaxPhysicalDamage; }
    int BaseMinMagicalDamage() const { return baseMinMagicalDamage; }
    int BaseMaxMagicalDamage() const { return baseMaxMagicalDamage; }
    int BaseAttackSpeed() const { return baseAttackSpeed; }
    int BaseAttackRating() const { return baseAttackRating; }
    int BaseHp() const { return baseHp; }
    int BaseEvasion() const { return baseEvasion; }
    int BasePhysicalDefense() const { return basePhysicalDefense; }
    int BaseMagicalDefense() const { return baseMagicalDefense; }
    int BaseCriticalChance() const { return baseCriticalChance; }
    int BaseCriticalDamage() const { return baseCriticalDamage; }
    int BasePhysicalDamageReducePoint() const { return basePhysicalDamageReducePoint; }
    int BaseMagicalDamageReducePoint() const { return baseMagicalDamageReducePoint; }
    int BaseDamageMeleeReflectPoint() const { return baseDamageMeleeReflectPoint; }
    int BaseDamageRangeReflectPoint() const { return baseDamageRangeReflectPoint; }
    int BasePhysicalBlockChance() const { return basePhysicalBlockChance; }
    int BaseMagicalBlockChance() const { return baseMagicalBlockChance; }
    int BaseHpRecoveryPoint() const { return baseHpRecoveryPoint; }
    float BaseStrength() const { return baseStrength; }
    float BaseAgility() const { return baseAgility; }
    float BaseVitality() const { return baseVitality; }
    float BaseDexterity() const { return baseDexterity; }
    float BaseIntelligent() const { return baseIntelligent; }

    std::string name;
    std::string description;
    std::string icon;   // sprite name
    std::string image;  // sprite name
    // MonsterDataDictionary::LazySet2 raises this minimum and the maximum below by a quarter each,
    // rounding each down on its own; the magical pair is left alone.
    int baseMinPhysicalDamage = 0;
    int baseMaxPhysicalDamage = 0;
    int baseMinMagicalDamage = 0;
    int baseMaxMagicalDamage = 0;
    int baseAttackSpeed = 0;
    int baseAttackRating = 0;
    int baseHp = 0;
    int baseEvasion = 0;
    int basePhysicalDefense = 0;
    int baseMagicalDefense = 0;
    int baseCriticalChance = 0;
    int baseCriticalDamage = 0;
    int basePhysicalDamageReducePoint = 0;
    int baseMagicalDamageReducePoint = 0;
    int baseDamageMeleeReflectPoint = 0;
    int baseDamageRangeReflectPoint = 0;
    int basePhysicalBlockChance = 0;
    int baseMagicalBlockChance = 0;
    int baseHpRecoveryPoint = 0;
    // The attributes are floats, so they can carry fractions that the integer stats above cannot.
    float baseStrength = 0;
    float baseAgility = 0;
    float baseVitality = 0;
    float baseDexterity = 0;
    float baseIntelligent = 0;
};
