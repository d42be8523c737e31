#pragma once
// The last-stand buff: more physical damage, more defence and a flat damage reduction.
#include <string>

#include "combat/effects/StatEffect.h"

class DataReader;

class Effect_GreatAvatar : public StatEffect<EffectData_Buff, 6> {
public:
    static constexpr const char* TYPE = "Effect_GreatAvatar";
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    float baseDefense = 0, defensePerlevel = 0;
    int baseDamageReducePoint = 0, damageReducePointPerLevel = 0;
    float GetPhysicalDamage(int level) const;
    float GetDefense(int level) const;
    int GetDamageReducePoint(int level) const;
    // {0} name, {1} physical percent, {2} defence percent, {3} reduction points.
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
    void Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const override;
};
