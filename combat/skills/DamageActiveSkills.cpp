/*
 * Turns rolls of the caster's physical damage into one, two or three blows. Each cast takes a
 * percentage for the skill level, applies it to a roll, and passes the blow through Calculate,
 * which settles isHit, and then ProcAttack, which delivers it. Sounds depend on isHit, so they are
 * chosen after Calculate. The percentage getters serve both the cast and the description, which
 * keeps the shown number equal to the one used.
 */
#include "combat/skills/DamageActiveSkills.h"

#include "combat/CombatEvents.h"
#include "combat/skills/SkillMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using namespace SkillMath;

float Skill_Active_BasicSwing::GetDamageMultiply(int l) const {
    return PerLevel(basePhysicalDamage, physicalDamagePerLevel, l);
}
void Skill_Active_BasicSwing::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    // The base call is what counts the cast; the two multi-blow skills below leave it out.
    ActiveSkillData::Active(own, opp, level);
    int r = PhysicalRoll(own);
    // The percentage scales a single roll: 150 % of a roll of 40 gives a blow of 60.
    CombatAttack attack = PhysicalAttack(AmountOf(GetDamageMultiply(level), r));
    attack.Calculate(own, opp, false, false);
    own.ProcAttack(attack);
    own.PlaySound(HitSound(attack));
}
std::string Skill_Active_BasicSwing::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetDamageMultiply(l), Seconds(GetCooldown(l)));
}
void Skill_Active_BasicSwing::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
}

float Skill_Active_CriticalHit::GetPhysicalDamage(int l) const {
    return PerLevel(basePhysicalAttack, bonusPhysicalAttack, l);
}
void Skill_Active_CriticalHit::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    int r = PhysicalRoll(own);
    CombatAttack attack = PhysicalAttack(AmountOf(GetPhysicalDamage(level), r));
    // The last argument forces a critical; the one before it stays false, so the blow can still be
    // evaded.
    attack.Calculate(own, opp, false, true);
    // Names the critical sound directly instead of asking HitSound, since a hit here is bound to
    // be critical.
    own.PlaySound(attack.isHit ? "attack_critical" : "miss");
    own.ProcAttack(attack);
}
std::string Skill_Active_CriticalHit::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetPhysicalDamage(l), Seconds(GetCooldown(l)));
}
void Skill_Active_CriticalHit::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("basePhysicalAttack", basePhysicalAttack, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalAttack", bonusPhysicalAttack, DataRanges::SKILL_GROWTH);
}

float Skill_Active_DeadlyDagger::GetPhysicalDamage(int l) const {
    return PerLevel(basePhysicalAttack, bonusPhysicalAttack, l);
}
// This percentage applies to the opponent's missing hit points, not to the damage roll.
float Skill_Active_DeadlyDagger::GetBonusDamagePerHpLoss(int l) const {
    return PerLevel(baseBonusDamagePerHpLoss, bonusDamagePerHpLossPerLevel, l);
}
void Skill_Active_DeadlyDagger::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    ActiveSkillData::Active(own, opp, level);
    int r = PhysicalRoll(own);
    int a = AmountOf(GetPhysicalDamage(level), r);
    // Measured before the blow is delivered, so its own damage does not add to the bonus. An
    // opponent at 200 of 500 hit points is missing 300; at 20 % that adds 60 to the rolled part.
    int missing = SaturatingConvert::SatSub(opp.data_Original.hp, opp.data_Current.hp);
    int b = AmountOf(GetBonusDamagePerHpLoss(level), missing);
    // Both parts go into one blow, so they hit or miss together. SatAdd stops a very large sum
    // from wrapping to a negative amount.
    CombatAttack attack = PhysicalAttack(SaturatingConvert::SatAdd(a, b));
    attack.Calculate(own, opp, false, false);
    own.PlaySound(HitSound(attack));
    own.ProcAttack(attack);
}
std::string Skill_Active_DeadlyDagger::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetPhysicalDamage(l), GetBonusDamagePerHpLoss(l), Seconds(GetCooldown(l)));
}
void Skill_Active_DeadlyDagger::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("basePhysicalAttack", basePhysicalAttack, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalAttack", bonusPhysicalAttack, DataRanges::SKILL_GROWTH);
    r.Field("baseBonusDamagePerHpLoss", baseBonusDamagePerHpLoss, DataRanges::SKILL_VALUE);
    r.Field("bonusDamagePerHpLossPerLevel", bonusDamagePerHpLossPerLevel, DataRanges::SKILL_GROWTH);
}

float Skill_Active_DoubleHit::GetDamagePercent(int l) const {
    return PerLevel(basePhysicalDamage, bonusPhysicalDamagePerLevel, l);
}
void Skill_Active_DoubleHit::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    float m = GetDamagePercent(level);
    // Each blow has its own roll, so the two amounts can differ although the percentage is the
    // same. Separate statements fix the order of the draws.
    int a1 = AmountOf(m, PhysicalRoll(own));
    int a2 = AmountOf(m, PhysicalRoll(own));
    CombatAttack first = PhysicalAttack(a1);
    CombatAttack second = PhysicalAttack(a2);
    // Both are resolved before either is delivered, so what the first delivery does to the
    // opponent cannot alter the second blow's chance to hit.
    first.Calculate(own, opp, false, false);
    second.Calculate(own, opp, false, false);
    own.ProcAttack(first);
    own.ProcAttack(second);
    // The first sound plays on a hit or a miss, the second only on a hit, so a double miss is
    // heard once. The different delays keep two hits from sounding as one.
    own.PlaySoundDelay(HitSound(first), 0.07f);
    if (second.isHit) own.PlaySoundDelay(HitSound(second), 0.12f);
}
std::string Skill_Active_DoubleHit::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetDamagePercent(l), Seconds(GetCooldown(l)));
}
void Skill_Active_DoubleHit::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalDamagePerLevel", bonusPhysicalDamagePerLevel, DataRanges::SKILL_GROWTH);
}

float Skill_Active_ShurikenRain::GetDamagePercent(int l) const {
    return PerLevel(basePhysicalDamage, bonusPhysicalDamagePerLevel, l);
}
void Skill_Active_ShurikenRain::Active(CombatParticipant& own, CombatParticipant& opp, int level) const {
    float m = GetDamagePercent(level);
    CombatAttack blows[3];
    // The loops take the blows by reference because each stage changes the stored blow; a copy
    // would lose the roll or the result. All three are rolled, then resolved, then delivered.
    for (auto& b : blows) b = PhysicalAttack(AmountOf(m, PhysicalRoll(own)));
    // The true argument rules out evasion for each blow.
    for (auto& b : blows) b.Calculate(own, opp, true, false);
    for (auto& b : blows) own.ProcAttack(b);
    // One delay for each blow; a change in the number of blows must change this array and the loop
    // bound too.
    const float delays[3] = {0.07f, 0.12f, 0.17f};
    for (int i = 0; i < 3; ++i) own.PlaySoundDelay(HitSound(blows[i]), delays[i]);
}
std::string Skill_Active_ShurikenRain::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetDamagePercent(l), Seconds(GetCooldown(l)));
}
void Skill_Active_ShurikenRain::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalDamagePerLevel", bonusPhysicalDamagePerLevel, DataRanges::SKILL_GROWTH);
}
