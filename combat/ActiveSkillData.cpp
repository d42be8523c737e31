/*
 * Counts one cast for the caster under the skill's codeId; opponent and level go unused.
 */
#include "combat/ActiveSkillData.h"

#include "combat/CombatEvents.h"
#include "combat/CombatParticipant.h"

void ActiveSkillData::Active(CombatParticipant& own, CombatParticipant& /*opp*/, int /*skillLevel*/) const {
    own.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
}
