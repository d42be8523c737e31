/*
 * Computes buffs whose size follows the stack count of the running effect. StatEffect gives back
 * the earlier amounts before each application, so Compute returns the total for all stacks and not
 * the step for the newest one. The getters return values for a single stack, and the descriptions
 * show those.
 */
#include "combat/effects/StackingEffects.h"

#include "combat/effects/EffectMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using D = CombatParticipantData;
using EffectMath::PerLevel;

float Effect_Frenzy::GetSpeedPerStackAddPercent(int l) const {
    return PerLevel(baseSpeedPerStack, speedPerStackPerLevel, l);
}
int Effect_Frenzy::GetSpeedPerStackAddPoint(int l) const {
    return PerLevel(baseSpeedPointPerStack, speedPointStackPerLevel, l);
}
std::string Effect_Frenzy::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetSpeedPerStackAddPercent(level),
                       GetSpeedPerStackAddPoint(level));
}
const StatSlot* Effect_Frenzy::Slots() const {
    static const StatSlot s[] = {{&D::attackSpeed, +1}};
    return s;
}
// At 5 percent and 4 points per stack, 3 stacks on a built speed of 110 give 16 (from 16.5)
// against 12 points, so the amount is 16.
void Effect_Frenzy::Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const {
    int n = ce.stackCount;
    // The stacks are multiplied in before flooring, so fractions add up: flooring 5.5 for each of
    // 3 stacks would give 15 instead of 16.
    float x = GetSpeedPerStackAddPercent(ce.effectLevel) * static_cast<float>(n) * 0.01f;
    int byPercent = SaturatingConvert::Floor(x * static_cast<float>(max.attackSpeed));
    out[0] = EffectMath::Max(byPercent, SaturatingConvert::WrapMul(n, GetSpeedPerStackAddPoint(ce.effectLevel)));
}
void Effect_Frenzy::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseSpeedPerStack", baseSpeedPerStack, DataRanges::SKILL_VALUE);
    r.Field("speedPerStackPerLevel", speedPerStackPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseSpeedPointPerStack", baseSpeedPointPerStack, DataRanges::SKILL_VALUE);
    r.Field("speedPointStackPerLevel", speedPointStackPerLevel, DataRanges::SKILL_GROWTH);
}

float Effect_CriticalSwipe::GetCrititalDamagePerStack(int l) const {
    return PerLevel(baseCriticalDamageStack, criticalDamageStackPerLevel, l);
}
float Effect_CriticalSwipe::GetPhysicalDamagePerStack(int l) const {
    return PerLevel(basePhysicalDamage, physicalDamagePerStackPerLevel, l);
}
std::string Effect_CriticalSwipe::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetCrititalDamagePerStack(level),
                       GetPhysicalDamagePerStack(level));
}
const StatSlot* Effect_CriticalSwipe::Slots() const {
    // The rows must stay in the order in which Compute fills out[0] to out[2], since amounts and
    // stats are paired by index alone.
    static const StatSlot s[] = {{&D::criticalDamage, +1}, {&D::minPhysicalDamage, +1}, {&D::maxPhysicalDamage, +1}};
    return s;
}
void Effect_CriticalSwipe::Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const {
    float n = static_cast<float>(ce.stackCount);
    // Critical damage grows by plain points, so there's no 0.01 and no built stat: 2.5 per stack
    // at 3 stacks gives 7.
    out[0] = SaturatingConvert::Floor(GetCrititalDamagePerStack(ce.effectLevel) * n);
    // A share of the built damage, worked out separately for each end: 4 percent at 3 stacks on 55
    // to 90 adds 6 and 10.
    float y = GetPhysicalDamagePerStack(ce.effectLevel) * n * 0.01f;
    out[1] = SaturatingConvert::Floor(y * static_cast<float>(max.minPhysicalDamage));
    out[2] = SaturatingConvert::Floor(y * static_cast<float>(max.maxPhysicalDamage));
}
void Effect_CriticalSwipe::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseCriticalDamageStack", baseCriticalDamageStack, DataRanges::SKILL_VALUE);
    r.Field("criticalDamageStackPerLevel", criticalDamageStackPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerStackPerLevel", physicalDamagePerStackPerLevel, DataRanges::SKILL_GROWTH);
}
