#pragma once
// The common base of the active and trigger kinds: a cooldown in fight ticks.
#include "model/data/skills/SkillData.h"

class CooldownSkillData : public SkillData {
public:
    int cooldown = 0;

    int Cooldown() const { return cooldown; }
    // The cooldown; the level does not change it.
    virtual int GetCooldown(int level) const;

    void Read(DataReader& reader) override;
};
