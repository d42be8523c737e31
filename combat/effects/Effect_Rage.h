#pragma once
// A raging fighter: faster and more accurate, and whoever hits it receives an effect.
#include <string>

#include "combat/effects/PercentEffect.h"

class DataReader;
class SkillDataDictionary;

class Effect_Rage : public PercentEffect<EffectData_Buff, 2> {
public:
    static constexpr const char* TYPE = "Effect_Rage";
    const EffectData* effectData = nullptr;  // put on the attacker
    float baseStat = 0, bonusStatPerLevel = 0;
    int duration = 0;  // ticks of the effect put on the attacker
    std::string effectDataCode;

    float GetStat(int level) const;
    float Percent(int level) const override { return GetStat(level); }
    void ApplyEffect_AfterAttackLanded(CombatEffect& ce) const override;
    void ApplyEffect_AfterAttackCritical(CombatEffect& ce) const override;
    // {0} name, {1} percent, {2} the attacker's effect's description, {3} its seconds.
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
};
