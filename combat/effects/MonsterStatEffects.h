/*
 * Declares eight effects that differ in the stats they touch, the direction and the data fields
 * behind the percent. Each class supplies PercentEffect with two answers: Percent gives the size
 * for a level, Slots gives the stats and their signs. The first template argument makes it a buff
 * or a debuff, the second is the length of the Slots array.
 */
#pragma once
// The monsters' plain percentage effects on one stat or on the physical damage range.
// Descriptions: {0} name, {1} percent.
#include <string>

#include "combat/effects/PercentEffect.h"

class DataReader;

// Lowers attackRating. Both fields are in percent, and the per-level one counts from level 2 on.
class Effect_Monster_Accuracy_Down : public PercentEffect<EffectData_Debuff, 1> {
public:
    // The key under which EffectClasses registers the class, so it has to differ from that of the
    // other effects.
    static constexpr const char* TYPE = "Effect_Monster_Accuracy_Down";
    float baseAttackRatingReduction = 0, attackRatingReductionPerLevel = 0;
    float GetAttackRatingPercent(int level) const;
    // Hands the base class the same number that GetDescription prints, so text and effect agree.
    float Percent(int level) const override { return GetAttackRatingPercent(level); }
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// The counterpart of Effect_Monster_Accuracy_Down, with the sign in Slots reversed.
class Effect_Monster_Accuracy_Up : public PercentEffect<EffectData_Buff, 1> {
public:
    static constexpr const char* TYPE = "Effect_Monster_Accuracy_Up";
    float baseAttackRatingReduction = 0;  // holds the increase
    float attackRatingIncreasePerLevel = 0;
    float GetAttackRatingPercent(int level) const;
    float Percent(int level) const override { return GetAttackRatingPercent(level); }
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// Two slots, because the damage is held as a minimum and a maximum. Magical damage is not listed.
class Effect_Monster_Attack_Down : public PercentEffect<EffectData_Debuff, 2> {
public:
    static constexpr const char* TYPE = "Effect_Monster_Attack_Down";
    // Percent to take off, not an amount of damage.
    float basePhysicalDamage = 0, bonusPhysicalDamagePerLevel = 0;
    float GetPhysicalDamagePercent(int level) const;
    float Percent(int level) const override { return GetPhysicalDamagePercent(level); }
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// Has the same field names as Effect_Monster_Attack_Down, but here they hold an increase; the base
// class and the signs in Slots set the direction.
class Effect_Monster_Attack_Up : public PercentEffect<EffectData_Buff, 2> {
public:
    static constexpr const char* TYPE = "Effect_Monster_Attack_Up";
    float basePhysicalDamage = 0, bonusPhysicalDamagePerLevel = 0;
    float GetPhysicalDamagePercent(int level) const;
    float Percent(int level) const override { return GetPhysicalDamagePercent(level); }
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// Lowers evasion; the reduction is stored as a positive percent, since the minus sign is in Slots.
class Effect_Monster_Evasion_Down : public PercentEffect<EffectData_Debuff, 1> {
public:
    static constexpr const char* TYPE = "Effect_Monster_Evasion_Down";
    float baseEvasionReduction = 0, evasionReductionPerLevel = 0;
    float GetEvasionPercent(int level) const;
    float Percent(int level) const override { return GetEvasionPercent(level); }
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// Raises evasion; the per-level field is added once for each level above the first.
class Effect_Monster_Evasion_Up : public PercentEffect<EffectData_Buff, 1> {
public:
    static constexpr const char* TYPE = "Effect_Monster_Evasion_Up";
    float baseEvasionIncrease = 0, evasionIncreasePerLevel = 0;
    float GetEvasionPercent(int level) const;
    float Percent(int level) const override { return GetEvasionPercent(level); }
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// The one stat it lowers is attackSpeed.
class Effect_Monster_Slam_Ground : public PercentEffect<EffectData_Debuff, 1> {
public:
    static constexpr const char* TYPE = "Effect_Monster_Slam_Ground";
    float baseSpeedReduction = 0, speedReductionPerLevel = 0;
    // Percent of attack speed lost, not what remains.
    float GetSpeedMultiplyPercent(int level) const;
    float Percent(int level) const override { return GetSpeedMultiplyPercent(level); }
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

class Effect_Monster_Speed_Up : public PercentEffect<EffectData_Buff, 1> {
public:
    static constexpr const char* TYPE = "Effect_Monster_Speed_Up";
    // Percent on top of the normal speed: 0 means no change.
    float baseSpeedMultiply = 0, speedMultiplyPerLevel = 0;
    float GetSpeedMultiplyPercent(int level) const;
    float Percent(int level) const override { return GetSpeedMultiplyPercent(level); }
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};
