/*
 * Runs a slot's skill on the opponent, then starts the cooldown and shows the skill's name; Attack
 * drives the active slots, fight events the trigger slot.
 */
#include "combat/CombatParticipant.h"
#include "combat/CombatSkill_Active.h"
#include "combat/CombatSkill_Trigger.h"
#include "combat/CombatTextStyle.h"

void CombatSkill_Active::Active(CombatParticipant& self, CombatParticipant& opp) {
    if (!skillData) return;
    skillData->Active(self, opp, currentSkillLevel);
    ResetCooldown();
    self.ShowText(skillData->skillName, CombatTextStyle::NOTIFY);
}

void CombatSkill_Trigger::Trigger(CombatParticipant& owner, TriggerSkillCondition condition) {
    if (!skillData || IsOnCooldown() || !skillData->CanActiveUnderCondition(condition)) return;
    // The cooldown starts only after the skill returns, so a reaction that sets off this slot
    // again is bounded here.
    if (reactionDepth_ >= MAX_REACTION_DEPTH) return;
    if (!owner.other) return;
    ++reactionDepth_;
    bool fired = skillData->Trigger(owner, *owner.other, currentSkillLevel);
    --reactionDepth_;
    // A skill that declines to fire leaves the slot ready.
    if (!fired) return;
    owner.ShowText(skillData->skillName, CombatTextStyle::NOTIFY);
    ResetCooldown();
}
