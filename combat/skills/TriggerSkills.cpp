/*
 * Reactions that a fighter's skills fire through OnTrigger, with self as the owner and other as
 * the opponent. Their results range from an extra blow, a heal or a health loss to an effect on
 * either side. Two of them work from the opponent's lastAttack: the reduction rewrites its hpDeal
 * in place and the reflection reads the same field, so their order on one hit changes the outcome.
 * Loading goes in two steps, Read for numbers and effect codes, then Resolve for effect pointers
 * and for refusing chances that could loop forever. Durations are held in ticks and turned into
 * seconds only for the descriptions.
 */
#include "combat/skills/TriggerSkills.h"

#include <algorithm>

#include "combat/CombatEvents.h"
#include "combat/CombatTextStyle.h"
#include "combat/effects/EffectRef.h"
#include "combat/effects/StackingEffects.h"
#include "combat/skills/SkillMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using namespace SkillMath;

namespace {
// A reaction that can set itself off again (inside its own blow, or back and forth with
// an opponent holding the same skill) must be able to fail, or it would never stop.
void RefuseEndlessChain(const TriggerSkillData& skill, DataReader& r) {
    // At least 1, so a maximumLevel of zero or less still gives a valid level to test.
    int top = std::max(1, skill.maximumLevel);
    // Only the two ends of the level range are tested. A chance of 60 at level 1 and 105 at a top
    // level of 10 passes the first test and is refused at the second, with level 10 in the
    // message.
    for (int level : {1, top}) {
        if (skill.GetChance(level) >= 100.0f) {
            r.Fail("baseChance", "a chance of " + Str::ToString(skill.GetChance(level)) + "% at level " +
                                     std::to_string(level) +
                                     " lets this reaction set itself off without end; it must stay below 100%");
            // One failure is enough; the other end is not reported as well.
            return;
        }
    }
}

// A type of NONE marks a fighter with no attack on record, whose hpDeal must not be used by the
// reactions below.
bool HasLastAttack(const CombatParticipant& p) { return p.lastAttack.type != DamageType::NONE; }

// The owner's current hit points as a percentage of its maximum.
float HpPercent(const CombatParticipant& p) {
    // The multiplication is done in float, so a large hit-point value times 100 cannot overflow an
    // int.
    return static_cast<float>(p.data_Current.hp) * 100.0f / static_cast<float>(p.data_Original.hp);
}
}  // namespace

// Turns the code stored by Read into the effect pointer. The lookup is skipped once the base step
// has failed, which leaves effect null; the two text helpers below answer that with an empty
// string.
void EffectTriggerSkill::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    TriggerSkillData::Resolve(dictionary, r);
    if (r.Failed()) return;
    effect = EffectRef::ResolveAny(dictionary, r, "effect", effectCode);
}
std::string EffectTriggerSkill::EffectName() const { return effect ? effect->effectName : std::string(); }
std::string EffectTriggerSkill::EffectDescription(int level) const {
    return effect ? effect->GetDescription(level) : std::string();
}

// Additional slash.
float Skill_Trigger_AdditionalSlash::GetDamage(int l) const {
    return PerLevel(basePhysicalDamage, physicalDamagePerLevel, l);
}
// Builds a complete second attack from the owner's current damage range and sends it through the
// owner's own ProcAttack. As that blow can set off reactions again, Resolve demands a chance below
// 100 percent.
bool Skill_Trigger_AdditionalSlash::OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const {
    self.ShowText(skillName, CombatTextStyle::NOTIFY);
    self.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
    CombatAttack attack = PhysicalAttack(0);
    // One roll over the physical range, then the skill's percentage of it: a roll of 20 at 150
    // percent gives 30.
    attack.amount = AmountOf(GetDamage(level), PhysicalRoll(self));
    // Calculate needs the amount in place, so it comes after the roll and before the attack is
    // processed.
    attack.Calculate(self, other, false, true);
    self.ProcAttack(attack);
    self.PlaySoundDelay("attack_critical", 0.1f);
    return true;
}
std::string Skill_Trigger_AdditionalSlash::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetDamage(l), GetChance(l), Seconds(GetCooldown(l)));
}
void Skill_Trigger_AdditionalSlash::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
}
void Skill_Trigger_AdditionalSlash::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    TriggerSkillData::Resolve(dictionary, r);
    // Checked only after a clean base step, so an earlier failure is not followed by a second one
    // about the chance.
    if (!r.Failed()) RefuseEndlessChain(*this, r);
}

// Bash.
int Skill_Trigger_Bash::GetEffectDuration(int l) const { return PerLevel(baseDuration, durationPerLevel, l); }
// Puts the effect on the opponent, while the counts are logged on the owner, who cast it.
bool Skill_Trigger_Bash::OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const {
    self.ShowText(skillName, CombatTextStyle::NOTIFY);
    self.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
    // Worked out once, so the logged time and the applied duration are the same number.
    int d = GetEffectDuration(level);
    if (effect) {
        self.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
        self.LogFormat(CombatEvents::TOTAL_EFFECT_TIME, effect->codeId, d);
    }
    other.ApplyEffect(effect, level, d);
    self.PlaySound("cast");
    return true;
}
std::string Skill_Trigger_Bash::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetChance(l), EffectDescription(l), Seconds(GetEffectDuration(l)),
                       Seconds(GetCooldown(l)));
}
void Skill_Trigger_Bash::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("baseDuration", baseDuration, DataRanges::DURATION);
    r.Field("durationPerLevel", durationPerLevel, DataRanges::SKILL_GROWTH);
}

// Critical swipe.
bool Skill_Trigger_CriticalSwipe::OnTrigger(CombatParticipant& self, CombatParticipant&, int level) const {
    // The effect goes to the owner, not the opponent, and its duration is fixed; the level passed
    // on reaches only the effect.
    self.ApplyEffect(effect, level, duration);
    if (effect) {
        self.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
        self.LogFormat(CombatEvents::TOTAL_EFFECT_TIME, effect->codeId, duration);
    }
    self.PlaySound("cast");
    return true;
}
std::string Skill_Trigger_CriticalSwipe::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetChance(l), EffectName(), EffectDescription(l), Seconds(duration));
}
void Skill_Trigger_CriticalSwipe::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("duration", duration, DataRanges::DURATION);
}
void Skill_Trigger_CriticalSwipe::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    // Calls the TriggerSkillData step directly and resolves the code against Effect_CriticalSwipe,
    // where EffectTriggerSkill::Resolve uses the general ResolveAny lookup.
    TriggerSkillData::Resolve(dictionary, r);
    if (r.Failed()) return;
    effect = EffectRef::Resolve<Effect_CriticalSwipe>(dictionary, r, "effect", effectCode, Effect_CriticalSwipe::TYPE);
}

// Damage reduction.
float Skill_Trigger_DamageReduction::GetDamageReduction(int l) const {
    return PerLevel(baseDamageReduction, damageReductionPerLevel, l);
}
bool Skill_Trigger_DamageReduction::OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const {
    if (!HasLastAttack(other)) return false;
    float x = GetDamageReduction(level) * 0.01f;
    // A reference, not a copy: the reduction has to land in the opponent's own record of the hit,
    // where other code reads it.
    CombatAttack& hit = other.lastAttack;
    // Above 100 percent the factor below would turn negative and the hit would heal, so the damage
    // is set to 1. Otherwise the remainder is rounded down: 25 percent off 50 leaves 37.5, stored
    // as 37.
    if (x > 1.0f)
        hit.hpDeal = 1;
    else
        hit.hpDeal = SaturatingConvert::Floor((1.0f - x) * static_cast<float>(hit.hpDeal));
    self.PlaySound("cast");
    return true;
}
std::string Skill_Trigger_DamageReduction::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetDamageReduction(l), GetChance(l), Seconds(GetCooldown(l)));
}
void Skill_Trigger_DamageReduction::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("baseDamageReduction", baseDamageReduction, DataRanges::SKILL_VALUE);
    r.Field("damageReductionPerLevel", damageReductionPerLevel, DataRanges::SKILL_GROWTH);
}

// Damage reflection.
float Skill_Trigger_DamageReflection::GetDamageReflection(int l) const {
    return PerLevel(baseDamageReflection, damageReflectionPerLevel, l);
}
bool Skill_Trigger_DamageReflection::OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const {
    if (!HasLastAttack(other)) return false;
    // Taken from the damage recorded as dealt, not from the attack's raw amount: 20 percent of 50
    // sends back 10.
    int a = AmountOf(GetDamageReflection(level), other.lastAttack.hpDeal);
    // A hit that dealt nothing, or a share that comes to nothing, ends as not triggered, with no
    // sound and no change to the opponent.
    if (a <= 0) return false;
    other.ModifyHp(SaturatingConvert::SatNeg(a), true, true);
    self.PlaySound("cast");
    return true;
}
std::string Skill_Trigger_DamageReflection::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetDamageReflection(l), GetChance(l), Seconds(GetCooldown(l)));
}
void Skill_Trigger_DamageReflection::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("baseDamageReflection", baseDamageReflection, DataRanges::SKILL_VALUE);
    r.Field("damageReflectionPerLevel", damageReflectionPerLevel, DataRanges::SKILL_GROWTH);
}
void Skill_Trigger_DamageReflection::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    TriggerSkillData::Resolve(dictionary, r);
    // Returned damage can set off the same reaction on the other side, so the chance must leave
    // room for the exchange to end.
    if (!r.Failed()) RefuseEndlessChain(*this, r);
}

// Great avatar.
float Skill_Trigger_GreatAvatar::GetMinimumHPPercent(int l) const {
    return PerLevel(baseMinimumHpPercent, minimumHpPercentPerLevel, l);
}
int Skill_Trigger_GreatAvatar::GetEffectDuration(int l) const {
    return PerLevel(baseGreatAvatarDuration, greatAvatarDurationPerLevel, l);
}
// A rescue for a badly hurt owner: it clears the debuffs and then applies the effect for a
// duration that grows by level.
bool Skill_Trigger_GreatAvatar::OnTrigger(CombatParticipant& self, CombatParticipant&, int level) const {
    // The comparison is strict: with a minimum of 30 percent, an owner at exactly 30 does not
    // qualify.
    if (!(HpPercent(self) < GetMinimumHPPercent(level))) return false;
    // Cleared before the new effect is applied, so the sweep cannot take away what this skill
    // adds.
    self.RemoveAllDebuffs();
    self.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
    self.ApplyEffect(effect, level, GetEffectDuration(level));
    if (effect) self.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
    self.PlaySound("cast");
    return true;
}
std::string Skill_Trigger_GreatAvatar::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, EffectName(), GetMinimumHPPercent(l), GetChance(l), EffectDescription(l),
                       Seconds(GetEffectDuration(l)), Seconds(GetCooldown(l)));
}
void Skill_Trigger_GreatAvatar::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("baseMinimumHpPercent", baseMinimumHpPercent, DataRanges::SKILL_VALUE);
    r.Field("minimumHpPercentPerLevel", minimumHpPercentPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseGreatAvatarDuration", baseGreatAvatarDuration, DataRanges::DURATION);
    r.Field("greatAvatarDurationPerLevel", greatAvatarDurationPerLevel, DataRanges::SKILL_GROWTH);
}

// Holy grant.
float Skill_Trigger_HolyGrant::GetMinimumHPPercent(int l) const {
    return PerLevel(baseMinimumHpPercent, minimumHpPercentPerLevel, l);
}
int Skill_Trigger_HolyGrant::GetEffectDuration(int l) const {
    return PerLevel(baseHolyGrantDuration, holyGrantDurationPerLevel, l);
}
// Follows the same steps as the great avatar, with its own threshold and duration fields and no
// sound. A change to the shared order, debuffs off before the effect goes on, belongs in both.
bool Skill_Trigger_HolyGrant::OnTrigger(CombatParticipant& self, CombatParticipant&, int level) const {
    if (!(HpPercent(self) < GetMinimumHPPercent(level))) return false;
    self.RemoveAllDebuffs();
    self.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
    self.ApplyEffect(effect, level, GetEffectDuration(level));
    if (effect) self.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
    return true;
}
std::string Skill_Trigger_HolyGrant::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, EffectName(), GetMinimumHPPercent(l), GetChance(l), EffectDescription(l),
                       Seconds(GetEffectDuration(l)), Seconds(GetCooldown(l)));
}
void Skill_Trigger_HolyGrant::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("baseMinimumHpPercent", baseMinimumHpPercent, DataRanges::SKILL_VALUE);
    r.Field("minimumHpPercentPerLevel", minimumHpPercentPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseHolyGrantDuration", baseHolyGrantDuration, DataRanges::DURATION);
    r.Field("holyGrantDurationPerLevel", holyGrantDurationPerLevel, DataRanges::SKILL_GROWTH);
}

// Monster hunt.
float Skill_Trigger_MonsterHunt::GetMonsterHpLoss(int l) const {
    return PerLevel(monsterBaseHpLoss, monsterHpLossPerLevel, l);
}
bool Skill_Trigger_MonsterHunt::OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const {
    self.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
    // Only opponents of TYPE_MOB lose health; against others the reaction reports that it did not
    // trigger.
    if (other.unitType != CombatParticipant::TYPE_MOB) return false;
    int d =
        SaturatingConvert::RoundHalfEven(GetMonsterHpLoss(level) * 0.01f * static_cast<float>(other.data_Current.hp));
    other.ModifyHp(SaturatingConvert::SatNeg(d), true, true);
    self.PlaySound("cast");
    return true;
}
std::string Skill_Trigger_MonsterHunt::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetMonsterHpLoss(l), GetChance(l), Seconds(GetCooldown(l)));
}
void Skill_Trigger_MonsterHunt::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("monsterBaseHpLoss", monsterBaseHpLoss, DataRanges::SKILL_VALUE);
    r.Field("monsterHpLossPerLevel", monsterHpLossPerLevel, DataRanges::SKILL_GROWTH);
}

// Nature heal.
float Skill_Trigger_NatureHeal::GetHealAmount(int l) const { return PerLevel(baseHealAmount, healAmountPerLevel, l); }
bool Skill_Trigger_NatureHeal::OnTrigger(CombatParticipant& self, CombatParticipant&, int level) const {
    // Based on the maximum, so the heal does not shrink as the owner is hurt: 5 percent of 200 is
    // 10.
    self.ModifyHp(AmountOf(GetHealAmount(level), self.data_Original.hp), true, true);
    self.PlaySound("healing");
    return true;
}
std::string Skill_Trigger_NatureHeal::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetHealAmount(l), GetChance(l), Seconds(GetCooldown(l)));
}
void Skill_Trigger_NatureHeal::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("baseHealAmount", baseHealAmount, DataRanges::SKILL_VALUE);
    r.Field("healAmountPerLevel", healAmountPerLevel, DataRanges::SKILL_GROWTH);
}

// Rage.
int Skill_Trigger_Rage::GetEffectDuration(int l) const { return PerLevel(baseRageDuration, rageDurationPerLevel, l); }
// Applies the effect to the owner; the skill's level sets both the effect's level and its
// duration.
bool Skill_Trigger_Rage::OnTrigger(CombatParticipant& self, CombatParticipant&, int level) const {
    self.ApplyEffect(effect, level, GetEffectDuration(level));
    self.PlaySound("cast");
    return true;
}
std::string Skill_Trigger_Rage::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, EffectName(), GetChance(l), EffectDescription(l),
                       Seconds(GetEffectDuration(l)), Seconds(GetCooldown(l)));
}
void Skill_Trigger_Rage::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("baseRageDuration", baseRageDuration, DataRanges::DURATION);
    r.Field("rageDurationPerLevel", rageDurationPerLevel, DataRanges::SKILL_GROWTH);
}

// Reflection.
bool Skill_Trigger_Reflection::OnTrigger(CombatParticipant& self, CombatParticipant& other, int) const {
    const CombatEffect* oldest = self.effects.GetLatestEffect();
    // The tests run from left to right, so an owner without effects, or an entry without effect
    // data, stops before IsDebuff is called. An effect that is not a debuff is left alone.
    if (!oldest || !oldest->effect || !oldest->effect->IsDebuff()) return false;
    const EffectData* data = oldest->effect;
    // The copy takes the level, current duration and stacks as they stand now, not fresh values. A
    // debuff at level 3 with 40 ticks and 2 stacks reaches the opponent with those same numbers.
    int level = oldest->effectLevel, duration = oldest->currentDuration, stacks = oldest->stackCount;
    self.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
    // Nothing is removed from the owner: the debuff stays on it and the opponent gets a second
    // one.
    other.effects.AddEffectWithData(data, level, duration, stacks);
    self.Log(REFLECT_COUNT, 1);
    return false;
}
std::string Skill_Trigger_Reflection::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetChance(l), Seconds(GetCooldown(l)));
}
void Skill_Trigger_Reflection::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    TriggerSkillData::Resolve(dictionary, r);
    // Two fighters holding this skill could pass a debuff back and forth, so a certain chance is
    // refused at load.
    if (!r.Failed()) RefuseEndlessChain(*this, r);
}

// Sharp blade.
bool Skill_Trigger_SharpBlade::OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const {
    // The effect lands on the opponent, for a fixed duration at every skill level.
    other.ApplyEffect(effect, level, duration);
    self.PlaySound("cast");
    return true;
}
std::string Skill_Trigger_SharpBlade::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, EffectName(), GetChance(l), EffectDescription(l), Seconds(duration),
                       Seconds(GetCooldown(l)));
}
// Only the code is stored for the effect here; the pointer that OnTrigger uses stays null until
// the resolve step.
void Skill_Trigger_SharpBlade::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("duration", duration, DataRanges::DURATION);
}
