#pragma once
// The base of action skills, cast on the owner's turn instead of the basic attack.
#include "model/data/skills/CooldownSkillData.h"

class CombatParticipant;

class ActiveSkillData : public CooldownSkillData {
public:
    SkillKind Kind() const final { return SkillKind::Active; }
    // The skill's effect in a fight. The base only counts the cast.
    virtual void Active(CombatParticipant& own, CombatParticipant& opp, int skillLevel) const;
};
