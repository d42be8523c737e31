#pragma once
// Effects that act when their carrier is hit or loses hit points.
#include <string>

#include "model/data/skills/EffectData.h"

class DataReader;

// Each hit the carrier takes costs it a share of its maximum hit points per stack, before
// the hit's own loss.
class Effect_Bleeding : public EffectData_Debuff {
public:
    static constexpr const char* TYPE = "Effect_Bleeding";
    float hpLostPercent = 0;  // percent of maximum hit points per stack

    void ApplyEffect_AfterAttackLanded(CombatEffect& ce) const override;
    // {0} name, {1} percent.
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Turns the opponent's last hit into healing: floor(hit × percent × 0.01).
class Effect_HolyGrant : public EffectData_Buff {
public:
    static constexpr const char* TYPE = "Effect_HolyGrant";
    float baseHpConvertPercent = 0, hpConvertPercentPerLevel = 0;

    float GetHpConvertPercent(int level) const;
    void ApplyEffect_AfterAttackLanded(CombatEffect& ce) const override;
    void ApplyEffect_HPLoss(CombatEffect& ce) const override;
    void ApplyEffect_BeingAttacked(CombatEffect& ce) const override;
    // {0} name, {1} percent.
    std::string GetDescription(int level) const override;
    void Read(DataReader& r) override;

private:
    // The heal, or -1 while the opponent has delivered no attack yet.
    int Heal(const CombatEffect& ce) const;
};
