#pragma once
// The duel's stat sheet of one fighter, filled from a current hero class at a level or
// a current monster, plus the hero's worn equipment. Five attributes and a base value
// per stat give eleven derived stats; every value is derived on each read.
#include "legacy/combat/DuelMath.h"
#include "legacy/combat/StatsInfo.h"

class HeroData;
class HeroInventory;
struct DuelMonsterRow;
class MonsterData;
class UnitData;

// One derived stat: the definition's base value, a flat bonus and a bonus in
// thousandths of the base property; the base property adds the attribute part when
// the sheet's attributes feed its stats.
#define DUEL_DERIVED_STAT(Name, attributePart)                                                                     \
    int base##Name = 0;                                                                                            \
    int bonusPoint##Name = 0;                                                                                      \
    int bonusPercent##Name = 0;                                                                                    \
    int Base##Name() const {                                                                                       \
        return DuelMath::Nearest(static_cast<float>(base##Name) + (attributesFeedStats ? (attributePart) : 0.0f)); \
    }                                                                                                              \
    int Bonus##Name() const {                                                                                      \
        return DuelMath::Nearest(static_cast<float>(bonusPoint##Name) +                                            \
                                 DuelMath::PerMille(Base##Name(), bonusPercent##Name));                            \
    }                                                                                                              \
    int Name() const { return Base##Name() + Bonus##Name(); }

class CombatUnit {
public:
    int level = 0;
    // A hero's stats grow through its attributes. A monster's definition already holds
    // its finished values (the current fight uses them as they stand), so a monster's
    // sheet keeps its attributes but does not add them a second time.
    bool attributesFeedStats = true;
    float strength = 0, agility = 0, vitality = 0, dexterity = 0, intelligent = 0;
    float strengthPerLevel = 0, agilityPerLevel = 0, vitalityPerLevel = 0, dexterityPerLevel = 0,
          intelligentPerLevel = 0;

    DUEL_DERIVED_STAT(MinPhysicalDamage, StatsInfo::STRENGTH_MINIMUM_PHYSICAL_DAMAGE* F(Strength()))
    DUEL_DERIVED_STAT(MaxPhysicalDamage, StatsInfo::STRENGTH_MAXIMUM_PHYSICAL_DAMAGE* F(Strength()))
    DUEL_DERIVED_STAT(MinMagicalDamage, StatsInfo::INTELLIGENT_MINIMUM_MAGICAL_DAMAGE* F(Intelligent()))
    DUEL_DERIVED_STAT(MaxMagicalDamage, StatsInfo::INTELLIGENT_MAXIMUM_MAGICAL_DAMAGE* F(Intelligent()))
    DUEL_DERIVED_STAT(AttackSpeed, StatsInfo::AGILITY_ATTACK_SPEED* F(Agility()))
    DUEL_DERIVED_STAT(AttackRating, StatsInfo::DEXTERITY_ATTACKRATING* F(Dexterity()))
    DUEL_DERIVED_STAT(Hp, StatsInfo::VITALITY_HITPOINT* F(Vitality()))
    DUEL_DERIVED_STAT(Evasion, StatsInfo::AGILITY_EVASION* F(Agility()))
    DUEL_DERIVED_STAT(PhysicalDefense, StatsInfo::VITALITY_PHYSICAL_DEFENSE* F(Vitality()))
    DUEL_DERIVED_STAT(MagicalDefense, StatsInfo::VITALITY_MAGICAL_DEFENSE* F(Vitality()) +
                                          StatsInfo::INTELLIGENT_MAGICAL_DEFENSE * F(Intelligent()))
    DUEL_DERIVED_STAT(CriticalChance,
                      StatsInfo::AGILITY_CRITICAL* F(Agility()) + StatsInfo::DEXTERITY_CRITICAL * F(Dexterity()))

    int meleeDamageReflectPoint = 0, rangeDamageReflectPoint = 0;
    int blockPhysicalDamageChance = 0, blockMagicalDamageChance = 0;
    int reducePhysicalDamagePoint = 0, reduceMagicalDamagePoint = 0;
    int hpRecoveryPoint = 0;    // hit points per turn
    int hpRecoveryPercent = 0;  // thousandths of the base hit points per turn
    int lifeStealPercent = 0;   // thousandths of the damage dealt
    int doubleTurnChance = 0;   // thousandths

    void ResetAll() { *this = CombatUnit(); }
    void Load(const HeroData& data, int level);
    // A monster: its definition's values as they stand, scaled by the duel's own row
    // for it when it has one (DuelMonsterDatabase).
    void Load(const MonsterData& data);
    // The row's factors on the hit points, damage, attack rating, evasion and defence.
    void Scale(const DuelMonsterRow& row);
    void LoadUnit(const UnitData& unit);
    // Adds the worn items' properties on top of what the sheet holds.
    void AddInventory(const HeroInventory& inventory);
    void CopyDataFrom(const CombatUnit& other) { *this = other; }

    int Level() const { return level; }
    // nearest(base + growth x (level - 1))
    int Strength() const { return Resolve(strength, strengthPerLevel); }
    int Agility() const { return Resolve(agility, agilityPerLevel); }
    int Vitality() const { return Resolve(vitality, vitalityPerLevel); }
    int Dexterity() const { return Resolve(dexterity, dexterityPerLevel); }
    int Intelligent() const { return Resolve(intelligent, intelligentPerLevel); }

    int MeleeDamageReflectPoint() const { return meleeDamageReflectPoint; }
    int RangeDamageReflectPoint() const { return rangeDamageReflectPoint; }
    int BlockPhysicalDamageChance() const { return blockPhysicalDamageChance; }
    int BlockMagicalDamageChance() const { return blockMagicalDamageChance; }
    int ReducePhysicalDamagePoint() const { return reducePhysicalDamagePoint; }
    int ReduceMagicalDamagePoint() const { return reduceMagicalDamagePoint; }
    int HpRecoveryPoint() const { return hpRecoveryPoint; }
    int HpRecoveryPercent() const { return hpRecoveryPercent; }
    int LifeStealPercent() const { return lifeStealPercent; }
    int DoubleTurnChance() const { return doubleTurnChance; }
    // nearest(hpRecoveryPoint + hpRecoveryPercent x BaseHp / 1000)
    int TotalHpRecovery() const {
        return DuelMath::Nearest(static_cast<float>(hpRecoveryPoint) + DuelMath::PerMille(hpRecoveryPercent, BaseHp()));
    }

private:
    static float F(int v) { return static_cast<float>(v); }
    int Resolve(float base, float growth) const {
        return DuelMath::Nearest(base + growth * static_cast<float>(level - 1));
    }
};

#undef DUEL_DERIVED_STAT
