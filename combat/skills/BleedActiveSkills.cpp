/*
 * Strikes an opponent after a chance to start a bleeding, so that the bleeding test which follows
 * can already find it. Both casts run the base cast, roll the chance, work out an amount, resolve
 * it with Calculate and deliver it with ProcAttack. The effect they apply is looked up by the
 * shared base class from the code that Read stores.
 */
#include "combat/skills/BleedActiveSkills.h"

#include "combat/CombatEvents.h"
#include "combat/effects/HitReactionEffects.h"
#include "combat/skills/SkillMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using namespace SkillMath;

void Skill_Active_DoubleEdge::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    if (ChanceRoll(bleedingChance)) {
        opp.ApplyEffect(effect, level, bleedingDuration);
        // This skill counts the bleeding's duration here, not 1.
        if (effect) own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, bleedingDuration);
    }
    // A share of the caster's current hit points, with no damage roll, taken once so that both
    // blows start equal. With 400 hit points and 25 %, each starts at 100.
    int a = AmountOf(PerLevel(baseHpDamage, hpDamagePerLevel, level), own.data_Current.hp);
    CombatAttack first = PhysicalAttack(a);
    CombatAttack second = PhysicalAttack(a);
    // An older bleeding counts as well as one started above. The multiplier is a plain factor, not
    // a percentage: 100 with 1.5 becomes 150, while the first blow stays at 100.
    if (opp.effects.HasEffect<Effect_Bleeding>())
        second.amount = SaturatingConvert::Floor(static_cast<float>(second.amount) * bleedingMultiplier);
    own.LogFormat(CombatEvents::TOTAL_SKILL_DAMAGE, codeId, second.amount);
    // Both blows are resolved before either is delivered, so delivering the multiplied one cannot
    // change how the other resolves.
    second.Calculate(own, opp, false, false);
    first.Calculate(own, opp, false, false);
    own.ProcAttack(second);
    own.ProcAttack(first);
}
std::string Skill_Active_DoubleEdge::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, bleedingChance, EffectDescription(l), Seconds(bleedingDuration),
                       PerLevel(baseHpDamage, hpDamagePerLevel, l), bleedingMultiplier, Seconds(GetCooldown(l)));
}
void Skill_Active_DoubleEdge::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("bleedingChance", bleedingChance, DataRanges::SKILL_VALUE);
    r.Field("bleedingDuration", bleedingDuration, DataRanges::DURATION);
    r.Field("bleedingMultiplier", bleedingMultiplier, DataRanges::SKILL_VALUE);
    r.Field("baseHpDamage", baseHpDamage, DataRanges::SKILL_VALUE);
    r.Field("hpDamagePerLevel", hpDamagePerLevel, DataRanges::SKILL_GROWTH);
}

void Skill_Active_LifeTap::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    if (ChanceRoll(bleedingChance)) {
        if (effect) own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
        opp.ApplyEffect(effect, level, bleedingDuration);
    }
    CombatAttack attack = PhysicalAttack(0);
    attack.amount = AmountOf(PerLevel(basePhysicalDamage, physicalDamagePerLevel, level), PhysicalRoll(own));
    // SatAdd doubles the amount without signed overflow: 80 becomes 160.
    if (opp.effects.HasEffect<Effect_Bleeding>())
        attack.amount = SaturatingConvert::SatAdd(attack.amount, attack.amount);
    attack.Calculate(own, opp, false, false);
    own.ProcAttack(attack);
    own.LogFormat(CombatEvents::TOTAL_SKILL_DAMAGE, codeId, attack.amount);
    // Uses the amount as it stands after Calculate, so a critical raises the healing too. Integer
    // division drops the odd point: 161 heals 80.
    int h = attack.amount / 2;
    own.ModifyHp(h, true, true);
    own.Log(CombatEvents::TOTAL_HEALING, h);
}
std::string Skill_Active_LifeTap::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, bleedingChance, EffectDescription(l), Seconds(bleedingDuration),
                       PerLevel(basePhysicalDamage, physicalDamagePerLevel, l), bleedingMultipiler, hpRegenPercent,
                       Seconds(GetCooldown(l)));
}
void Skill_Active_LifeTap::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("bleedingChance", bleedingChance, DataRanges::SKILL_VALUE);
    r.Field("bleedingDuration", bleedingDuration, DataRanges::DURATION);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("bleedingMultipiler", bleedingMultipiler, DataRanges::SKILL_VALUE);
    r.Field("hpRegenPercent", hpRegenPercent, DataRanges::SKILL_VALUE);
}
