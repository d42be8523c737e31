/*
 * Computes the six stat changes of one buff from its level. Three level-scaled values feed them
 * all: a damage percent, a defence percent and a flat number of points. Slots names the stats and
 * Compute the amounts, and the two are matched by position.
 */
#include "combat/effects/Effect_GreatAvatar.h"

#include "combat/effects/EffectMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using D = CombatParticipantData;
using EffectMath::PerLevel;

// At base 20 and 5 per level, level 3 gives 20 + 2 × 5 = 30 percent; level 1 gives the base alone.
float Effect_GreatAvatar::GetPhysicalDamage(int l) const {
    return PerLevel(basePhysicalDamage, physicalDamagePerLevel, l);
}
float Effect_GreatAvatar::GetDefense(int l) const { return PerLevel(baseDefense, defensePerlevel, l); }
int Effect_GreatAvatar::GetDamageReducePoint(int l) const {
    return PerLevel(baseDamageReducePoint, damageReducePointPerLevel, l);
}
std::string Effect_GreatAvatar::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetPhysicalDamage(level), GetDefense(level),
                       GetDamageReducePoint(level));
}
// The order here must match the indexes written in Compute, and the count must match the 6 in the
// class's base. The array is static because the caller receives a pointer to it.
const StatSlot* Effect_GreatAvatar::Slots() const {
    static const StatSlot s[] = {{&D::minPhysicalDamage, +1},         {&D::maxPhysicalDamage, +1},
                                 {&D::physicalDefense, +1},           {&D::magicalDefense, +1},
                                 {&D::reducePhysicalDamagePoint, +1}, {&D::reduceMagicalDamagePoint, +1}};
    return s;
}
void Effect_GreatAvatar::Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const {
    float damage = GetPhysicalDamage(ce.effectLevel);
    float defense = GetDefense(ce.effectLevel);
    int points = GetDamageReducePoint(ce.effectLevel);
    // Each end of the damage range is floored by itself: 30 percent of 55 is 16.5 and adds 16.
    out[0] = EffectMath::AmountOf(damage, max.minPhysicalDamage);
    out[1] = EffectMath::AmountOf(damage, max.maxPhysicalDamage);
    out[2] = EffectMath::AmountOf(defense, max.physicalDefense);
    out[3] = EffectMath::AmountOf(defense, max.magicalDefense);
    // Points are passed on as they are, with no percentage taken, the same for physical and
    // magical damage.
    out[4] = points;
    out[5] = points;
}
void Effect_GreatAvatar::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("physicalDamagePerLevel", physicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseDefense", baseDefense, DataRanges::SKILL_VALUE);
    r.Field("defensePerlevel", defensePerlevel, DataRanges::SKILL_GROWTH);
    r.Field("baseDamageReducePoint", baseDamageReducePoint, DataRanges::SKILL_VALUE);
    r.Field("damageReducePointPerLevel", damageReducePointPerLevel, DataRanges::SKILL_GROWTH);
}
