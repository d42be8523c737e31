/*
 * Gives each effect class its numbers, level getters and stat list, while applying, remembering
 * and undoing the change stay in StatEffect. The first template argument sets the kind of effect
 * and the second how many stats it changes, which must match the length of the array that Slots
 * returns. The amounts of a running effect live in its CombatEffect and the methods other than
 * Read are const, so one effect object can serve many carriers at once.
 */
#pragma once
// Stat effects whose change is a percentage of the built stat or a number of points,
// whichever is larger: max(floor(percent × 0.01 × stat), points), both by level.
#include <string>

#include "combat/effects/StatEffect.h"

// The methods here take the reader by reference only, so a forward declaration is enough.
class DataReader;

// Leaves Slots, Percent and Points to the derived class and fills in the rest of the calculation
// from them.
template <class Kind, std::size_t N>
class PercentOrPointEffect : public StatEffect<Kind, N> {
public:
    // The per-level percent and points; the named getters of each class forward here.
    virtual float Percent(int level) const = 0;
    // Whole points, compared with the floored percentage as integers.
    virtual int Points(int level) const = 0;
    // {0} name, {1} percent, {2} points.
    std::string GetDescription(int level) const override;

protected:
    // Writes N amounts to out, unsigned by direction; StatEffect adds or subtracts them
    // afterwards.
    void Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const override;
};

// One slot, so the speed given is remembered in value1 alone and taken back from there.
class Effect_Accelerate : public PercentOrPointEffect<EffectData_Buff, 1> {
public:
    static constexpr const char* TYPE = "Effect_Accelerate";
    // The float pair feeds the percentage and the int pair below feeds the points, each as a base
    // value and its growth per level.
    float baseSpeedMultiply = 0, speedMultiplyPerLevel = 0;
    int baseSpeedPoint = 0, speedPointPerLevel = 0;
    float GetSpeedMultiplyPercent(int level) const;
    int GetSpeedAddPoint(int level) const;
    // Compute and GetDescription go through these two overrides, so a change in a named getter
    // reaches both the effect and its text.
    float Percent(int level) const override { return GetSpeedMultiplyPercent(level); }
    int Points(int level) const override { return GetSpeedAddPoint(level); }
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// The fields hold the size of the cut as positive numbers; negative data would raise the defence,
// because Slots already supplies the minus.
class Effect_BattleCry : public PercentOrPointEffect<EffectData_Debuff, 1> {
public:
    static constexpr const char* TYPE = "Effect_BattleCry";
    float baseArmorReduce = 0, armorReducePerLevel = 0;
    int baseArmorPoint = 0, armorPointPerLevel = 0;
    float GetArmorReducePercent(int level) const;
    int GetArmorReducePoint(int level) const;
    float Percent(int level) const override { return GetArmorReducePercent(level); }
    int Points(int level) const override { return GetArmorReducePoint(level); }
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// Both defences share one percent and one point value, yet each is compared on its own, so their
// gains can differ.
class Effect_Faith : public PercentOrPointEffect<EffectData_Buff, 2> {
public:
    static constexpr const char* TYPE = "Effect_Faith";
    float baseArmorAdd = 0, armorAddPerLevel = 0;
    int baseArmorPoint = 0, armorPointPerLevel = 0;
    float GetArmorAddPercent(int level) const;
    int GetArmorAddPoint(int level) const;
    float Percent(int level) const override { return GetArmorAddPercent(level); }
    int Points(int level) const override { return GetArmorAddPoint(level); }
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// The percent is a share of the built critical chance, not points added to it: 25 percent of a
// chance of 30 gives 7, from 7.5.
class Effect_Focus : public PercentOrPointEffect<EffectData_Buff, 1> {
public:
    static constexpr const char* TYPE = "Effect_Focus";
    float baseCriticalChance = 0, criticalChancePerLevel = 0;
    int baseCriticalPoint = 0, criticalPointPerLevel = 0;
    float GetCriticalChanceAddPercent(int level) const;
    int GetCriticalChanceAddPoint(int level) const;
    float Percent(int level) const override { return GetCriticalChanceAddPercent(level); }
    int Points(int level) const override { return GetCriticalChanceAddPoint(level); }
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// Evasion loses the larger of the two amounts, so the points act as a minimum cut on carriers with
// little evasion.
class Effect_ShineOfLight : public PercentOrPointEffect<EffectData_Debuff, 1> {
public:
    static constexpr const char* TYPE = "Effect_ShineOfLight";
    float baseEvasionReduction = 0, evasionReductionPerLevel = 0;
    int baseEvasionPoint = 0, evasionPointPerLevel = 0;
    float GetEvasionPercent(int level) const;
    int GetEvasionPoint(int level) const;
    float Percent(int level) const override { return GetEvasionPercent(level); }
    int Points(int level) const override { return GetEvasionPoint(level); }
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// The cut is taken from the built attack rating, so applying it again replaces the earlier cut and
// doesn't compound it.
class Effect_Smoke : public PercentOrPointEffect<EffectData_Debuff, 1> {
public:
    static constexpr const char* TYPE = "Effect_Smoke";
    float baseAttackRatingReduction = 0, attackRatingReductionPerLevel = 0;
    int baseAttackRatingPoint = 0, attackRatingPointPerLevel = 0;
    float GetAttackRatingPercent(int level) const;
    int GetAttackRatingPoint(int level) const;
    float Percent(int level) const override { return GetAttackRatingPercent(level); }
    int Points(int level) const override { return GetAttackRatingPoint(level); }
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// The two slots are the low and high end of the damage range, remembered in value1 and value2.
class Effect_WarCry : public PercentOrPointEffect<EffectData_Buff, 2> {
public:
    static constexpr const char* TYPE = "Effect_WarCry";
    float basePhysicalDamage = 0, bonusPhysicalDamagePerLevel = 0;
    int basePhysicalDamagePoint = 0, bonusPhysicalDamagePointPerLevel = 0;
    float GetPhysicalDamagePercent(int level) const;
    int GetPhysicalDamagePoint(int level) const;
    float Percent(int level) const override { return GetPhysicalDamagePercent(level); }
    int Points(int level) const override { return GetPhysicalDamagePoint(level); }
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// Has the same field names and getters as Effect_WarCry, with the direction turned by the signs in
// Slots and the kind changed to a debuff.
class Effect_Weaken : public PercentOrPointEffect<EffectData_Debuff, 2> {
public:
    static constexpr const char* TYPE = "Effect_Weaken";
    float basePhysicalDamage = 0, bonusPhysicalDamagePerLevel = 0;
    int basePhysicalDamagePoint = 0, bonusPhysicalDamagePointPerLevel = 0;
    float GetPhysicalDamagePercent(int level) const;
    int GetPhysicalDamagePoint(int level) const;
    float Percent(int level) const override { return GetPhysicalDamagePercent(level); }
    int Points(int level) const override { return GetPhysicalDamagePoint(level); }
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};
