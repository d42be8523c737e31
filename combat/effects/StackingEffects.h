#pragma once
// Buffs whose change grows with the effect's stack count.
#include <string>

#include "combat/effects/StatEffect.h"

class DataReader;

// Attack speed per stack: max(floor(percent × stacks × 0.01 × speed), stacks × points).
class Effect_Frenzy : public StatEffect<EffectData_Buff, 1> {
public:
    static constexpr const char* TYPE = "Effect_Frenzy";
    float baseSpeedPerStack = 0, speedPerStackPerLevel = 0;
    int baseSpeedPointPerStack = 0, speedPointStackPerLevel = 0;
    float GetSpeedPerStackAddPercent(int level) const;
    int GetSpeedPerStackAddPoint(int level) const;
    // {0} name, {1} percent per stack, {2} points per stack.
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
    void Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const override;
};

// Critical damage points and a share of the physical damage range, per stack.
class Effect_CriticalSwipe : public StatEffect<EffectData_Buff, 3> {
public:
    static constexpr const char* TYPE = "Effect_CriticalSwipe";
    float baseCriticalDamageStack = 0, criticalDamageStackPerLevel = 0;
    float basePhysicalDamage = 0, physicalDamagePerStackPerLevel = 0;
    float GetCrititalDamagePerStack(int level) const;
    float GetPhysicalDamagePerStack(int level) const;
    // {0} name, {1} critical damage per stack, {2} physical percent per stack.
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

protected:
    const StatSlot* Slots() const override;
    void Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const override;
};
