/*
 * Two kinds of support action: a heal for the caster, and a shout that puts one effect on each
 * fighter. Both run the base Active first and then their own work. The shout's effects are read as
 * codes and become pointers only in Resolve, so Resolve has to run before the effects can be
 * applied or described.
 */
#include "combat/skills/SupportActiveSkills.h"

#include "combat/CombatEvents.h"
#include "combat/effects/EffectRef.h"
#include "combat/effects/SkillEffects.h"
#include "combat/skills/SkillMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using namespace SkillMath;

float Skill_Active_BasicHealing::GetHealAmount(int l) const { return PerLevel(heal_amount, heal_amount_per_level, l); }
void Skill_Active_BasicHealing::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    // The share is of the maximum, not of what is left, so the heal is the same at any health: 15
    // percent of 200 is 30.
    int h = AmountOf(GetHealAmount(level), own.data_Original.hp);
    own.Log(CombatEvents::TOTAL_HEALING, h);
    own.ModifyHp(h, true, true);
    own.PlaySound("healing");
}
std::string Skill_Active_BasicHealing::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetHealAmount(l), Seconds(GetCooldown(l)));
}
void Skill_Active_BasicHealing::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("heal_amount", heal_amount, DataRanges::SKILL_VALUE);
    r.Field("heal_amount_per_level", heal_amount_per_level, DataRanges::SKILL_GROWTH);
}

void Skill_Active_BattleShout::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    // Both effects get the skill's level and the same duration, which does not grow with level.
    own.ApplyEffect(positiveEffect, level, effectDuration);
    if (positiveEffect) own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, positiveEffect->codeId, effectDuration);
    opp.ApplyEffect(negativeEffect, level, effectDuration);
    if (negativeEffect) own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, negativeEffect->codeId, effectDuration);
}
std::string Skill_Active_BattleShout::GetSkillDescription(int l) const {
    // An unresolved effect gives an empty text here instead of a null access.
    return Str::Format(descriptionFormat, positiveEffect ? positiveEffect->GetDescription(l) : std::string(),
                       negativeEffect ? negativeEffect->GetDescription(l) : std::string(), Seconds(effectDuration),
                       Seconds(GetCooldown(l)));
}
void Skill_Active_BattleShout::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("positiveEffect", positiveEffectCode);
    r.Field("negativeEffect", negativeEffectCode);
    r.Field("effectDuration", effectDuration, DataRanges::DURATION);
}
void Skill_Active_BattleShout::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    ActiveSkillData::Resolve(dictionary, r);
    if (r.Failed()) return;
    // Each slot is resolved against its own effect class, and a failure on the first stops before
    // the second is looked up.
    positiveEffect = EffectRef::Resolve<Effect_Skill_BattleShout_Positive>(
        dictionary, r, "positiveEffect", positiveEffectCode, Effect_Skill_BattleShout_Positive::TYPE);
    if (r.Failed()) return;
    negativeEffect = EffectRef::Resolve<Effect_Skill_BattleShout_Negative>(
        dictionary, r, "negativeEffect", negativeEffectCode, Effect_Skill_BattleShout_Negative::TYPE);
}
