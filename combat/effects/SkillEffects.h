#pragma once
// Effects that belong to one skill each. They are neither buffs nor debuffs: their text
// uses the negative style, cleansing leaves them running and receiving them sets off no
// debuff reaction. Descriptions: {0} percent.
#include <string>

#include "combat/effects/PercentEffect.h"

class DataReader;

class Effect_Skill_BattleShout_Negative : public PercentEffect<EffectData, 2> {
public:
    static constexpr const char* TYPE = "Effect_Skill_BattleShout_Negative";
    float basePhysicalDamageReduction = 0, physicalDamageReductionPerLevel = 0;
    float Percent(int level) const override;
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
    void AfterChange(CombatEffect& ce) const override;
};

class Effect_Skill_BattleShout_Positive : public PercentEffect<EffectData, 2> {
public:
    static constexpr const char* TYPE = "Effect_Skill_BattleShout_Positive";
    float baseArmorAdded = 0, armorAddedPerLevel = 0;
    float Percent(int level) const override;
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
    void AfterChange(CombatEffect& ce) const override;
};

class Effect_Skill_PhysicalArmorReduction : public PercentEffect<EffectData, 1> {
public:
    static constexpr const char* TYPE = "Effect_Skill_PhysicalArmorReduction";
    float basePhysicalArmorReduction = 0, physicalArmorReductionPerLevel = 0;
    float Percent(int level) const override;
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};

// The same armour cut as a class of its own, so it stacks and ends apart from it.
class Effect_Skill_Pierce : public Effect_Skill_PhysicalArmorReduction {
public:
    static constexpr const char* TYPE = "Effect_Skill_Pierce";
};

// No hook of its own, so as an effect it changes nothing; ActiveEffect is the heal it
// would give and no fight path calls it.
class Effect_Skill_HolyGrant : public EffectData {
public:
    static constexpr const char* TYPE = "Effect_Skill_HolyGrant";
    float baseHpConvertPercent = 0, hpConvertPercentPerLevel = 0;
    float GetHpConvertPercent(int level) const;
    // For a loss (hpModified < 0): heals the carrier by -floor(hpModified × percent × 0.01).
    void ActiveEffect(CombatEffect& effect, int hpModified, int effectLevel) const;
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;
};
