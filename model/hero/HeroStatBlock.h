#pragma once
// A hero's 24 stats, each a base and a bonus part, and the one computation both hero
// builders share: attributes from class, level and distributed points, then every
// derived stat from the class and the attribute factors of the configuration, with item
// and passive properties as bonuses. Each builder says where the properties come from
// (GetProperty) and whether derived stats see the attributes' bonus.
#include <array>
#include <cstdint>

class HeroData;

class HeroStatBlock {
public:
    // Which attribute value the derived stats read. Hit points always read the
    // attribute with its bonus.
    enum class DerivedFrom { BaseAttributes, AttributesWithBonus };

    virtual ~HeroStatBlock() = default;

    // The worn items' plus the passive skills' value of one item property.
    virtual int GetProperty(uint16_t propertyId) const = 0;

    // base + bonus, saturating at the int range: items and passives at their limits
    // can bring a bonus to the top of the range.
    static int Sum(int base, int bonus);

    int strength() const { return Sum(basestrength, bonusstrength); }
    int agility() const { return Sum(baseagility, bonusagility); }
    int vitality() const { return Sum(basevitality, bonusvitality); }
    int dexterity() const { return Sum(basedexterity, bonusdexterity); }
    int intelligent() const { return Sum(baseintelligent, bonusintelligent); }
    int hp() const { return Sum(baseHp, bonusHp); }
    int minPhysicalDamage() const { return Sum(baseminPhysicalDamage, bonusminPhysicalDamage); }
    int maxPhysicalDamage() const { return Sum(basemaxPhysicalDamage, bonusmaxPhysicalDamage); }
    int minMagicalDamage() const { return Sum(baseminMagicalDamage, bonusminMagicalDamage); }
    int maxMagicalDamage() const { return Sum(basemaxMagicalDamage, bonusmaxMagicalDamage); }
    int attackSpeed() const { return Sum(baseattackSpeed, bonusattackSpeed); }
    int attackRating() const { return Sum(baseattackRating, bonusattackRating); }
    int physicalDefense() const { return Sum(basephysicalDefense, bonusphysicalDefense); }
    int magicalDefense() const { return Sum(basemagicalDefense, bonusmagicalDefense); }
    int evasion() const { return Sum(baseevasion, bonusevasion); }
    int criticalChance() const { return Sum(basecriticalChance, bonuscriticalChance); }
    int criticalDamage() const { return Sum(basecriticalDamage, bonuscriticalDamage); }
    int meleeDamageReflectPoint() const { return Sum(basemeleeDamageReflectPoint, bonusmeleeDamageReflectPoint); }
    int rangeDamageReflectPoint() const { return Sum(baserangeDamageReflectPoint, bonusrangeDamageReflectPoint); }
    int blockPhysicalDamageChance() const { return Sum(baseblockPhysicalDamageChance, bonusblockPhysicalDamageChance); }
    int blockMagicalDamageChance() const { return Sum(baseblockMagicalDamageChance, bonusblockMagicalDamageChance); }
    int reducePhysicalDamagePoint() const { return Sum(basereducePhysicalDamagePoint, bonusreducePhysicalDamagePoint); }
    int reduceMagicalDamagePoint() const { return Sum(basereduceMagicalDamagePoint, bonusreduceMagicalDamagePoint); }
    int hpRecoveryPoint() const { return Sum(basehpRecoveryPoint, bonushpRecoveryPoint); }

    int level = 0;
    int basestrength = 0, bonusstrength = 0;
    int baseagility = 0, bonusagility = 0;
    int basevitality = 0, bonusvitality = 0;
    int basedexterity = 0, bonusdexterity = 0;
    int baseintelligent = 0, bonusintelligent = 0;
    int baseHp = 0, bonusHp = 0;
    int baseminPhysicalDamage = 0, bonusminPhysicalDamage = 0;
    int basemaxPhysicalDamage = 0, bonusmaxPhysicalDamage = 0;
    int baseminMagicalDamage = 0, bonusminMagicalDamage = 0;
    int basemaxMagicalDamage = 0, bonusmaxMagicalDamage = 0;
    int baseattackSpeed = 0, bonusattackSpeed = 0;
    int baseattackRating = 0, bonusattackRating = 0;
    int basephysicalDefense = 0, bonusphysicalDefense = 0;
    int basemagicalDefense = 0, bonusmagicalDefense = 0;
    int baseevasion = 0, bonusevasion = 0;
    int basecriticalChance = 0, bonuscriticalChance = 0;
    int basecriticalDamage = 0, bonuscriticalDamage = 0;
    int basemeleeDamageReflectPoint = 0, bonusmeleeDamageReflectPoint = 0;
    int baserangeDamageReflectPoint = 0, bonusrangeDamageReflectPoint = 0;
    int baseblockPhysicalDamageChance = 0, bonusblockPhysicalDamageChance = 0;
    int baseblockMagicalDamageChance = 0, bonusblockMagicalDamageChance = 0;
    int basereducePhysicalDamagePoint = 0, bonusreducePhysicalDamagePoint = 0;
    int basereduceMagicalDamagePoint = 0, bonusreduceMagicalDamagePoint = 0;
    int basehpRecoveryPoint = 0, bonushpRecoveryPoint = 0;

    // The attribute factors of the last computation, copied from the configuration.
    float att_str_maximum_physical_damage = 0;
    float att_str_minimum_physical_damage = 0;
    float att_agi_attack_speed = 0;
    float att_agi_critical = 0;
    float att_agi_evasion = 0;
    float att_vit_hitpoint = 0;
    float att_vit_phys_def = 0;
    float att_vit_mag_def = 0;
    float att_vit_hp_reg = 0;
    float att_dex_attack_rating = 0;
    float att_dex_critical = 0;
    float att_int_maximum_magical_damage = 0;
    float att_int_minimum_magical_damage = 0;
    float att_int_mag_def = 0;

protected:
    // Fills every field above from the hero's class (null: every class value is 0) at
    // `level`, with the distributed points in the order strength, agility, vitality,
    // dexterity, intelligent.
    void ComputeStats(const HeroData* heroClass, const std::array<int, 5>& distributed, DerivedFrom derivedFrom);
};
