/*
 * Strikes the opponent and places an effect on them, with the order and the condition differing
 * from skill to skill. The shared base resolves the effect code that each Read stores, and the
 * casts and descriptions use the resulting pointer. Some skills apply the effect only after a hit,
 * some on a chance of their own, and one before the blow in any case. Amounts come from a physical
 * damage roll or from the caster's own defences, and the casts log effect and damage totals as
 * they go.
 */
#include "combat/skills/EffectHitActiveSkills.h"

#include "combat/CombatEvents.h"
#include "combat/effects/EffectRef.h"
#include "combat/skills/SkillMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using namespace SkillMath;
using SaturatingConvert::SatAdd;

namespace {
// Adds physical and magical defence as they stand now, not their original values. The saturating
// sum avoids signed overflow when both are huge.
int OwnDefences(const CombatParticipant& p) {
    return SatAdd(p.data_Current.physicalDefense, p.data_Current.magicalDefense);
}
}  // namespace

void EffectHitActiveSkill::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    ActiveSkillData::Resolve(dictionary, r);
    // A row that has already failed is not looked up, so effect stays as it was.
    if (r.Failed()) return;
    // No effect class is demanded here, unlike the template for single-effect skills, so the
    // pointer gives access only to what effects have in common.
    effect = EffectRef::ResolveAny(dictionary, r, "effect", effectCode);
}
std::string EffectHitActiveSkill::EffectName() const { return effect ? effect->effectName : std::string(); }
// Gives an empty text while no effect is resolved, so a description can still be built.
std::string EffectHitActiveSkill::EffectDescription(int level) const {
    return effect ? effect->GetDescription(level) : std::string();
}

// Slam ground.
float Skill_Active_SlamGround::GetDamageMultiply(int l) const {
    return PerLevel(basePhysicalDamage, physicalDamagePerLevel, l);
}
// In ticks, like the base duration it grows from; the description converts it to seconds.
int Skill_Active_SlamGround::GetEffectDuration(int l) const {
    return PerLevel(effectDuration, effectDurationPerLevel, l);
}
void Skill_Active_SlamGround::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    int a = AmountOf(GetDamageMultiply(level), PhysicalRoll(own));
    CombatAttack attack = PhysicalAttack(a);
    attack.Calculate(own, opp, false, false);
    own.ProcAttack(attack);
    // isHit means something only after Calculate. A miss applies no effect and counts no damage.
    if (attack.isHit) {
        // Worked out once so that the time applied and the time logged are the same.
        int d = GetEffectDuration(level);
        opp.ApplyEffect(effect, level, d);
        // The counters are keyed by the effect's code, which cannot be read through a null
        // pointer.
        if (effect) {
            own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
            own.LogFormat(CombatEvents::TOTAL_EFFECT_TIME, effect->codeId, d);
        }
        // Counts the amount before resolution, so the extra from a critical is not in this total.
        own.LogFormat(CombatEvents::TOTAL_SKILL_DAMAGE, codeId, a);
    }
    own.PlaySoundDelay(HitSound(attack), 0.07f);
}
std::string Skill_Active_SlamGround::GetSkillDescription(int l) const {
    // The argument order is the placeholder order. This skill also passes the effect's name, which
    // the other descriptions here leave out, so format texts cannot be swapped between them.
    return Str::Format(descriptionFormat, GetDamageMultiply(l), EffectName(), EffectDescription(l),
                       Seconds(GetEffectDuration(l)), Seconds(GetCooldown(l)));
}
void Skill_Active_SlamGround::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("effectDuration", effectDuration, DataRanges::DURATION);
    r.Field("effectDurationPerLevel", effectDurationPerLevel, DataRanges::SKILL_GROWTH);
}

// Hammer bolt.
float Skill_Active_HammerBolt::GetDamageMultiply(int l) const {
    return PerLevel(basePhysicalDamage, physicalDamagePerLevel, l);
}
int Skill_Active_HammerBolt::GetEffectDuration(int l) const {
    return PerLevel(baseBashDuration, bashDurationPerLevel, l);
}
// Runs the same steps as the ground slam, with its own duration fields and an undelayed sound.
void Skill_Active_HammerBolt::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    int a = AmountOf(GetDamageMultiply(level), PhysicalRoll(own));
    CombatAttack attack = PhysicalAttack(a);
    attack.Calculate(own, opp, false, false);
    own.ProcAttack(attack);
    if (attack.isHit) {
        int d = GetEffectDuration(level);
        // Applied after the blow is delivered, so the effect has no part in how this blow
        // resolves.
        opp.ApplyEffect(effect, level, d);
        if (effect) {
            own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
            own.LogFormat(CombatEvents::TOTAL_EFFECT_TIME, effect->codeId, d);
        }
        own.LogFormat(CombatEvents::TOTAL_SKILL_DAMAGE, codeId, a);
    }
    own.PlaySound(HitSound(attack));
}
std::string Skill_Active_HammerBolt::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetDamageMultiply(l), EffectDescription(l), Seconds(GetEffectDuration(l)),
                       Seconds(GetCooldown(l)));
}
void Skill_Active_HammerBolt::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    // The duration and its growth are checked against different ranges: the first is a time, the
    // second a change per level.
    r.Field("baseBashDuration", baseBashDuration, DataRanges::DURATION);
    r.Field("bashDurationPerLevel", bashDurationPerLevel, DataRanges::SKILL_GROWTH);
}

// Bash: the skill damage is counted only when the stun lands.
void Skill_Active_Bash::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    int a = AmountOf(PerLevel(basePhysicalDamage, physicalDamagePerLevel, level), PhysicalRoll(own));
    CombatAttack attack = PhysicalAttack(a);
    attack.Calculate(own, opp, false, false);
    own.ProcAttack(attack);
    // The stun has its own roll and does not look at isHit, so it can land even when the blow
    // misses.
    if (ChanceRoll(PerLevel(baseChanceStun, chanceStunPerLevel, level))) {
        opp.ApplyEffect(effect, level, bashDuration);
        if (effect) {
            own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
            // The duration is the same at every level here; only the chance and the damage grow.
            own.LogFormat(CombatEvents::TOTAL_EFFECT_TIME, effect->codeId, bashDuration);
        }
        own.LogFormat(CombatEvents::TOTAL_SKILL_DAMAGE, codeId, a);
    }
}
std::string Skill_Active_Bash::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, PerLevel(basePhysicalDamage, physicalDamagePerLevel, l),
                       PerLevel(baseChanceStun, chanceStunPerLevel, l), EffectDescription(l), Seconds(bashDuration),
                       Seconds(GetCooldown(l)));
}
void Skill_Active_Bash::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseChanceStun", baseChanceStun, DataRanges::SKILL_VALUE);
    r.Field("chanceStunPerLevel", chanceStunPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("bashDuration", bashDuration, DataRanges::DURATION);
}

// Pierce: the skill damage counted is the amount after resolution (raised by a critical).
void Skill_Active_Pierce::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    // Rolled and applied ahead of the blow, so the effect can already be on the opponent when
    // Calculate runs. The outcome of the blow has no say in it.
    if (ChanceRoll(PerLevel(baseChancePierce, chancePiercePerLevel, level))) {
        opp.ApplyEffect(effect, level, pierceDuration);
        if (effect) own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
    }
    int a = AmountOf(PerLevel(basePhysicalDamage, physicalDamagePerLevel, level), PhysicalRoll(own));
    CombatAttack attack = PhysicalAttack(a);
    attack.Calculate(own, opp, false, false);
    own.ProcAttack(attack);
    // Reads attack.amount and not a, because Calculate may have changed the amount in the blow
    // while a keeps the rolled value.
    own.LogFormat(CombatEvents::TOTAL_SKILL_DAMAGE, codeId, attack.amount);
}
std::string Skill_Active_Pierce::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, PerLevel(basePhysicalDamage, physicalDamagePerLevel, l),
                       PerLevel(baseChancePierce, chancePiercePerLevel, l), EffectDescription(l),
                       Seconds(pierceDuration), Seconds(GetCooldown(l)));
}
void Skill_Active_Pierce::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseChancePierce", baseChancePierce, DataRanges::SKILL_VALUE);
    r.Field("chancePiercePerLevel", chancePiercePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("pierceDuration", pierceDuration, DataRanges::DURATION);
}

// Armour break: the effect is in place before the blow.
void Skill_Active_ArmorBreak::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    if (effect) own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
    // Must stay above Calculate: moved below it, the effect would no longer be there when this
    // blow is resolved.
    opp.ApplyEffect(effect, level, armorBreakDuration);
    // The caster's defences replace the damage roll, so the amount does not vary by chance.
    // Defences of 30 and 20 at 200 % give 100.
    int a = AmountOf(PerLevel(baseArmorDamageMultiply, armorDamageMultiplyPerLevel, level), OwnDefences(own));
    CombatAttack attack = PhysicalAttack(a);
    // Set before Calculate and ProcAttack so that both see the blow with the flag off.
    attack.useLikeATrigger = false;
    // The true argument means the blow cannot be evaded, which fits an effect applied without a
    // hit test.
    attack.Calculate(own, opp, true, false);
    own.ProcAttack(attack);
    own.LogFormat(CombatEvents::TOTAL_SKILL_DAMAGE, codeId, a);
    own.LogFormat(CombatEvents::TOTAL_EFFECT_TIME, codeId, armorBreakDuration);
}
std::string Skill_Active_ArmorBreak::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, PerLevel(baseArmorDamageMultiply, armorDamageMultiplyPerLevel, l),
                       EffectDescription(l), Seconds(armorBreakDuration), Seconds(GetCooldown(l)));
}
void Skill_Active_ArmorBreak::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("baseArmorDamageMultiply", baseArmorDamageMultiply, DataRanges::SKILL_VALUE);
    r.Field("armorDamageMultiplyPerLevel", armorDamageMultiplyPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("armorBreakDuration", armorBreakDuration, DataRanges::DURATION);
}

// Smite: the blow first, then the effect.
float Skill_Active_Smite::GetArmorDamageMultiply(int l) const {
    // Percentage of the caster's summed defences, used by both the cast and the description.
    return PerLevel(baseArmorDamageMultiply, armorDamageMultiplyPerLevel, l);
}
void Skill_Active_Smite::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    // Taken from the caster's defences before anything is applied: a sum of 80 at 150 % gives 120.
    int a = AmountOf(GetArmorDamageMultiply(level), OwnDefences(own));
    CombatAttack attack = PhysicalAttack(a);
    attack.useLikeATrigger = false;
    attack.Calculate(own, opp, true, false);
    own.ProcAttack(attack);
    // Evasion is already ruled out above, yet the effect, the totals and the sound still depend on
    // isHit.
    if (attack.isHit) {
        if (effect) own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
        // Coming after the blow, the effect cannot influence this cast's own damage, the reverse
        // of the armour break above.
        opp.ApplyEffect(effect, level, effectDuration);
        own.LogFormat(CombatEvents::TOTAL_SKILL_DAMAGE, codeId, a);
        own.LogFormat(CombatEvents::TOTAL_EFFECT_TIME, codeId, effectDuration);
        own.PlaySound(HitSound(attack));
    }
}
std::string Skill_Active_Smite::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetArmorDamageMultiply(l), EffectDescription(l), Seconds(effectDuration),
                       Seconds(GetCooldown(l)));
}
void Skill_Active_Smite::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("baseArmorDamageMultiply", baseArmorDamageMultiply, DataRanges::SKILL_VALUE);
    r.Field("armorDamageMultiplyPerLevel", armorDamageMultiplyPerLevel, DataRanges::SKILL_GROWTH);
    // Only the code is stored here; the effect itself is found later, in the base class's Resolve.
    r.Field("effect", effectCode);
    r.Field("effectDuration", effectDuration, DataRanges::DURATION);
}
