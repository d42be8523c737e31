/*
 * Passes the filling in of a basic attack on to the slotted skill's data at the slot's current
 * level; a skill must be slotted before the call.
 */
#pragma once
#include "combat/AutocastSkillData.h"
#include "combat/CombatSkill.h"

class CombatAttack;
class CombatParticipant;

// The basic-attack slot.
class CombatSkill_AutoCast : public CombatSkill<AutocastSkillData> {
public:
    void GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack) const {
        skillData->GatherAttackInformation(self, opp, attack, currentSkillLevel);
    }
};
