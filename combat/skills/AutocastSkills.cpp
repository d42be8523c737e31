/*
 * Implements attack skills that change a strike through two hooks. GatherAttackInformation builds
 * the attack: some skills roll damage, set type and amount and call Calculate themselves, others
 * keep the base class version or extend it. ProcSideEffect adds healing, a second swing, a buff or
 * extra damage to an attack that is handed to it. Skills with an effect load its code in Read and
 * turn it into a pointer in Resolve, so Resolve has to follow Read before the effect can be used.
 */
#include "combat/skills/AutocastSkills.h"

#include "combat/CombatEvents.h"
#include "combat/effects/EffectRef.h"
#include "combat/effects/StackingEffects.h"
#include "combat/skills/SkillMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using namespace SkillMath;
using SaturatingConvert::RoundHalfEven;

std::string Skill_Autocast_PhysicalAttack::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetDamageMultiply(l));
}

void Skill_Autocast_LifeStealer::ProcSideEffect(CombatParticipant& self, CombatParticipant&, CombatAttack& attack,
                                                int) const {
    // The heal follows the damage in hpDeal, so that must be final by now. It is floored: 75 dealt
    // at 30 percent heals 22, from 22.5.
    int heal = SaturatingConvert::Floor(static_cast<float>(attack.hpDeal) * regenDamagePercentage * 0.01f);
    self.ModifyHp(heal, true, true);
    // Records the computed heal, regardless of how much of it ModifyHp puts to use.
    self.Log(CombatEvents::TOTAL_HEALING, heal);
}
std::string Skill_Autocast_LifeStealer::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetDamageMultiply(l), regenDamagePercentage);
}
void Skill_Autocast_LifeStealer::Read(DataReader& r) {
    AutocastSkillData::Read(r);
    r.Field("regenDamagePercentage", regenDamagePercentage, DataRanges::SKILL_VALUE);
}

// Despite the name, this is the percentage for the extra swing made in ProcSideEffect.
float Skill_Autocast_DoubleSwing::GetFirstAttackDamage(int l) const {
    return PerLevel(secondAttackBaseDamage, bonusDamagePerLevel, l);
}
void Skill_Autocast_DoubleSwing::ProcSideEffect(CombatParticipant& self, CombatParticipant& opp, CombatAttack&,
                                                int level) const {
    // The extra swing rolls its own damage and is a separate CombatAttack, so the attack passed in
    // stays untouched.
    int r = PhysicalRoll(self);
    int a2 = SaturatingConvert::Floor(static_cast<float>(r) * (GetFirstAttackDamage(level) * 0.01f));
    CombatAttack second = PhysicalAttack(a2);
    // The order matters: Calculate settles the outcome, ProcAttack then carries it out, and
    // HitSound picks the sound from the finished attack.
    second.Calculate(self, opp, false, false);
    self.ProcAttack(second);
    self.PlaySoundDelay(HitSound(second), 0.15f);
}
std::string Skill_Autocast_DoubleSwing::GetSkillDescription(int l) const {
    // The extra swing's percent comes first and the main attack's multiplier second; format
    // strings depend on that order.
    return Str::Format(descriptionFormat, GetFirstAttackDamage(l), GetDamageMultiply(l));
}
void Skill_Autocast_DoubleSwing::Read(DataReader& r) {
    AutocastSkillData::Read(r);
    r.Field("secondAttackBaseDamage", secondAttackBaseDamage, DataRanges::SKILL_VALUE);
}

void Skill_Autocast_Frenzy::GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp,
                                                    CombatAttack& attack, int level) const {
    // The base class must run first, because isHit is only meaningful once the attack has been
    // worked out.
    AutocastSkillData::GatherAttackInformation(self, opp, attack, level);
    // A miss takes the buff off its owner, so the stacks gathered so far are lost and have to be
    // built up again.
    if (!attack.isHit && effect) self.RemoveEffect(effect);
}
void Skill_Autocast_Frenzy::ProcSideEffect(CombatParticipant& self, CombatParticipant&, CombatAttack&,
                                           int level) const {
    // The pointer is set by Resolve and may be null, so the skill then strikes without a buff or
    // log entries.
    if (!effect) return;
    // Goes on the attacker, not the opponent, and uses the skill's level as the effect's level.
    self.ApplyEffect(effect, level, duration);
    self.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
    self.LogFormat(CombatEvents::TOTAL_EFFECT_TIME, effect->codeId, duration);
}
std::string Skill_Autocast_Frenzy::GetSkillDescription(int l) const {
    // Without an effect, its name and text become empty strings, so the placeholders keep their
    // positions.
    return Str::Format(descriptionFormat, GetDamageMultiply(l), effect ? effect->effectName : std::string(),
                       effect ? effect->GetDescription(l) : std::string(), Seconds(duration));
}
void Skill_Autocast_Frenzy::Read(DataReader& r) {
    AutocastSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("duration", duration, DataRanges::DURATION);
}
void Skill_Autocast_Frenzy::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    AutocastSkillData::Resolve(dictionary, r);
    // A failure in the base class ends the work here, before another lookup is tried on the same
    // reader.
    if (r.Failed()) return;
    // Asks for an Effect_Frenzy by type, unlike Slash below, which accepts any effect.
    effect = EffectRef::Resolve<Effect_Frenzy>(dictionary, r, "effect", effectCode, Effect_Frenzy::TYPE);
}

float Skill_Autocast_Sacrifice::GetHPToDamagePercent(int l) const {
    return PerLevel(baseHPToDamagePercent, hpToDamagePercentPerLevel, l);
}
void Skill_Autocast_Sacrifice::ProcSideEffect(CombatParticipant& self, CombatParticipant&, CombatAttack& attack,
                                              int level) const {
    // Two percentages are applied to the current hit points: with 500 hp, an hpLoss of 10 and 150
    // percent, the cost is 500 × 0.1 × 1.5 = 75.
    float cost = GetHPToDamagePercent(level) * 0.01f * (static_cast<float>(self.data_Current.hp) * hpLoss) * 0.01f;
    int a = RoundHalfEven(cost);
    self.ModifyHp(SaturatingConvert::SatNeg(a), true, true);
    // The hit points paid are added one for one, and to hpDeal rather than amount, since the
    // attack isn't calculated again afterwards.
    attack.hpDeal = SaturatingConvert::SatAdd(attack.hpDeal, a);
}
std::string Skill_Autocast_Sacrifice::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, hpLoss, GetDamageMultiply(l), GetHPToDamagePercent(l));
}
void Skill_Autocast_Sacrifice::Read(DataReader& r) {
    AutocastSkillData::Read(r);
    r.Field("baseHPToDamagePercent", baseHPToDamagePercent, DataRanges::SKILL_VALUE);
    r.Field("hpToDamagePercentPerLevel", hpToDamagePercentPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("hpLoss", hpLoss, DataRanges::SKILL_VALUE);
}

// Replaces the base class version entirely, so type, amount and the call to Calculate are all
// handled here. The steps build on each other: roll, pay hit points, add them to the damage,
// perhaps heal, then calculate.
void Skill_Autocast_HolySarcifice::GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp,
                                                           CombatAttack& attack, int level) const {
    int r = PhysicalRoll(self);
    attack.type = DamageType::PHYSICAL;
    attack.amount = AmountOf(PerLevel(basePhysicalDamage, physicalDamagePerLevel, level), r);
    // Taken from the hit points before payment. Halves go to the even number: 450 hp at 5 percent
    // is 22.5 and costs 22.
    int c = RoundHalfEven(static_cast<float>(self.data_Current.hp) * hpLoss * 0.01f);
    self.ModifyHp(SaturatingConvert::SatNeg(c), true, true);
    // Added before Calculate, so the sacrificed hit points are treated as part of the strike's raw
    // amount.
    attack.amount = SaturatingConvert::SatAdd(attack.amount, c);
    if (ChanceRoll(PerLevel(baseChanceToRegen, chanceToRegenPerLevel, level))) {
        // Based on the raw amount including the sacrifice, not on damage dealt: an amount of 152
        // at 30 percent heals 45, from 45.6. The outcome of Calculate has no part in it.
        int heal = SaturatingConvert::Floor(static_cast<float>(attack.amount) * regenDamagePercentage * 0.01f);
        self.ModifyHp(heal, true, true);
        self.Log(CombatEvents::TOTAL_HEALING, heal);
    }
    attack.Calculate(self, opp, false, false);
}
std::string Skill_Autocast_HolySarcifice::GetSkillDescription(int l) const {
    // The percentages appear in the order damage, cost, heal chance, heal share, which differs
    // from the order in which Read loads their fields.
    return Str::Format(descriptionFormat, PerLevel(basePhysicalDamage, physicalDamagePerLevel, l), hpLoss,
                       PerLevel(baseChanceToRegen, chanceToRegenPerLevel, l), regenDamagePercentage);
}
void Skill_Autocast_HolySarcifice::Read(DataReader& r) {
    AutocastSkillData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("hpLoss", hpLoss, DataRanges::SKILL_VALUE);
    r.Field("baseChanceToRegen", baseChanceToRegen, DataRanges::SKILL_VALUE);
    r.Field("chanceToRegenPerLevel", chanceToRegenPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("regenDamagePercentage", regenDamagePercentage, DataRanges::SKILL_VALUE);
}

void Skill_Autocast_Rage::GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                                                  int level) const {
    int r = PhysicalRoll(self);
    attack.type = DamageType::PHYSICAL;
    // The damage percentage is the same at every level; only the share of missing hit points below
    // grows.
    attack.amount = AmountOf(basePhysicalDamage, r);
    // Measured against the built hit points, so the bonus rises as the attacker is worn down. With
    // 1000 built, 350 left and a 15 percent share, 650 are missing and 97 is added, from 97.5; at
    // full health nothing is added.
    float missing = static_cast<float>(SaturatingConvert::SatSub(self.data_Original.hp, self.data_Current.hp));
    float share = PerLevel(baseHpLossIntoDamage, hpLossIntoDamagePerLevel, level) * 0.01f;
    attack.amount = SaturatingConvert::SatAdd(attack.amount, SaturatingConvert::Floor(missing * share));
    attack.Calculate(self, opp, false, false);
}
std::string Skill_Autocast_Rage::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, basePhysicalDamage,
                       PerLevel(baseHpLossIntoDamage, hpLossIntoDamagePerLevel, l));
}
void Skill_Autocast_Rage::Read(DataReader& r) {
    AutocastSkillData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("baseHpLossIntoDamage", baseHpLossIntoDamage, DataRanges::SKILL_VALUE);
    r.Field("hpLossIntoDamagePerLevel", hpLossIntoDamagePerLevel, DataRanges::SKILL_GROWTH);
}

void Skill_Autocast_Slash::GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp,
                                                   CombatAttack& attack, int level) const {
    int r = PhysicalRoll(self);
    attack.type = DamageType::PHYSICAL;
    attack.amount = AmountOf(PerLevel(basePhysicalDamage, physicalDamagePerLevel, level), r);
    // Rolled before Calculate, so the chance of bleeding doesn't depend on how this strike turns
    // out.
    if (ChanceRoll(PerLevel(baseChanceBleeding, chanceBleedingPerLevel, level))) {
        opp.ApplyEffect(effect, level, bleedingDuration);
        // Counted for the attacker, although the effect is placed on the opponent.
        if (effect) self.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
    }
    attack.Calculate(self, opp, false, false);
}
std::string Skill_Autocast_Slash::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, PerLevel(basePhysicalDamage, physicalDamagePerLevel, l),
                       PerLevel(baseChanceBleeding, chanceBleedingPerLevel, l),
                       effect ? effect->GetDescription(l) : std::string(), Seconds(bleedingDuration));
}
void Skill_Autocast_Slash::Read(DataReader& r) {
    AutocastSkillData::Read(r);
    // Only the code is stored here; looking it up needs the dictionary, which Resolve receives.
    r.Field("effect", effectCode);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseChanceBleeding", baseChanceBleeding, DataRanges::SKILL_VALUE);
    r.Field("chanceBleedingPerLevel", chanceBleedingPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("bleedingDuration", bleedingDuration, DataRanges::DURATION);
}
void Skill_Autocast_Slash::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    AutocastSkillData::Resolve(dictionary, r);
    if (r.Failed()) return;
    // Any kind of effect will do, because this skill uses only its codeId and GetDescription and
    // hands it to ApplyEffect.
    effect = EffectRef::ResolveAny(dictionary, r, "effect", effectCode);
}
