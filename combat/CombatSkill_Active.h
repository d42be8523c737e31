#pragma once
#include "combat/ActiveSkillData.h"
#include "combat/CombatSkill.h"

class CombatParticipant;

// An action-skill slot.
class CombatSkill_Active : public CombatSkillWithCooldown<ActiveSkillData> {
public:
    // Casts the slotted skill, starts its cooldown and shows its name at the caster.
    void Active(CombatParticipant& self, CombatParticipant& opp);
};
