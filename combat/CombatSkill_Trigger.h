#pragma once
#include "combat/CombatSkill.h"
#include "combat/TriggerSkillData.h"

class CombatParticipant;

// The reactive-skill slot.
class CombatSkill_Trigger : public CombatSkillWithCooldown<TriggerSkillData> {
public:
    // A reaction may set off this same slot again before it returns (a slash inside a
    // slash, a debuff reflected back and forth). The slot fires at most this many times
    // nested; a deeper call does nothing and draws nothing, the same in every run.
    static constexpr int MAX_REACTION_DEPTH = 3;

    // Lets the slotted skill try to fire: only when it is ready and waits for condition.
    void Trigger(CombatParticipant& owner, TriggerSkillCondition condition);

    // How many firings of this slot are running (0 outside its reaction).
    int ReactionDepth() const { return reactionDepth_; }

private:
    int reactionDepth_ = 0;
};
