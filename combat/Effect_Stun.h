#pragma once
// A stun: while one runs on a fighter its turn meter stands still; cooldowns and effect
// durations still count down. It acts by its presence alone.
#include "model/data/skills/EffectData.h"

class Effect_Stun : public EffectData_Debuff {
public:
    bool IsStun() const final { return true; }
    void ApplyEffect_AfterApply(CombatEffect&) const override {}
    // The format with the effect's name as {0}.
    std::string GetDescription(int level) const override;
};

// A root holds a fighter in place as a stun does; a class of its own, so it merges and is
// removed apart from stuns.
class Effect_Monster_Root : public Effect_Stun {};
