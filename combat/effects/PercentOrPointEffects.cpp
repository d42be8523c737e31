/*
 * Supplies amounts, stat lists, descriptions and data loading for effects that take the larger of
 * a percentage and a flat number of points. StatEffect drives them: on each application it gives
 * back the stored change, calls Compute with the carrier's built stats, then applies each amount
 * with the sign from Slots. Compute reaches a class's own fields through the virtual Percent and
 * Points, which forward to the named getters. Since the amounts come from the built stats and not
 * the current ones, other running stat effects don't feed into them.
 */
#include "combat/effects/PercentOrPointEffects.h"

#include "combat/effects/EffectMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using EffectMath::PerLevel;
using D = CombatParticipantData;

// Shows the level's raw percent and points, not the resulting amount, which depends on the
// carrier's stats and isn't known here.
template <class Kind, std::size_t N>
std::string PercentOrPointEffect<Kind, N>::GetDescription(int level) const {
    return Str::Format(this->descriptionFormat, this->effectName, Percent(level), Points(level));
}

// Level values are fetched once and compared with each stat in turn. With 15 percent, 25 points
// and built stats of 210 and 130, the percentages give 31 (from 31.5) and 19 (from 19.5), so the
// amounts are 31 and 25.
template <class Kind, std::size_t N>
void PercentOrPointEffect<Kind, N>::Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const {
    float pct = Percent(ce.effectLevel);
    int pts = Points(ce.effectLevel);
    // The choice is made per slot, so one stat may take the percentage while the other takes the
    // points.
    for (std::size_t i = 0; i < N; ++i)
        out[i] = EffectMath::Max(EffectMath::AmountOf(pct, max.*(this->Slots()[i].stat)), pts);
}

// The template members are defined in this file and not in the header, so a class with a new Kind
// and N pair also needs an instantiation here.
template class PercentOrPointEffect<EffectData_Buff, 1>;
template class PercentOrPointEffect<EffectData_Buff, 2>;
template class PercentOrPointEffect<EffectData_Debuff, 1>;
template class PercentOrPointEffect<EffectData_Debuff, 2>;

// Accelerate: attack speed up.
float Effect_Accelerate::GetSpeedMultiplyPercent(int l) const {
    return PerLevel(baseSpeedMultiply, speedMultiplyPerLevel, l);
}
int Effect_Accelerate::GetSpeedAddPoint(int l) const { return PerLevel(baseSpeedPoint, speedPointPerLevel, l); }
// The array is static because the caller uses the pointer after this returns. Its length must
// equal the N given to the base class, as StatEffect indexes it up to N - 1 without any other
// check.
const StatSlot* Effect_Accelerate::Slots() const {
    static const StatSlot s[] = {{&D::attackSpeed, +1}};
    return s;
}
// The base class reads its own fields first. Base values and per-level growths are passed with
// different ranges, so a new field has to pick the one that fits its role.
void Effect_Accelerate::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseSpeedMultiply", baseSpeedMultiply, DataRanges::SKILL_VALUE);
    r.Field("speedMultiplyPerLevel", speedMultiplyPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseSpeedPoint", baseSpeedPoint, DataRanges::SKILL_VALUE);
    r.Field("speedPointPerLevel", speedPointPerLevel, DataRanges::SKILL_GROWTH);
}

// Battle cry: physical defence down.
float Effect_BattleCry::GetArmorReducePercent(int l) const { return PerLevel(baseArmorReduce, armorReducePerLevel, l); }
int Effect_BattleCry::GetArmorReducePoint(int l) const { return PerLevel(baseArmorPoint, armorPointPerLevel, l); }
const StatSlot* Effect_BattleCry::Slots() const {
    // Amounts come out positive and the -1 makes Change subtract them: an amount of 20 turns a
    // defence of 150 into 130, and giving it back restores 150.
    static const StatSlot s[] = {{&D::physicalDefense, -1}};
    return s;
}
void Effect_BattleCry::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseArmorReduce", baseArmorReduce, DataRanges::SKILL_VALUE);
    r.Field("armorReducePerLevel", armorReducePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseArmorPoint", baseArmorPoint, DataRanges::SKILL_VALUE);
    r.Field("armorPointPerLevel", armorPointPerLevel, DataRanges::SKILL_GROWTH);
}

// Faith: physical and magical defence up.
float Effect_Faith::GetArmorAddPercent(int l) const { return PerLevel(baseArmorAdd, armorAddPerLevel, l); }
int Effect_Faith::GetArmorAddPoint(int l) const { return PerLevel(baseArmorPoint, armorPointPerLevel, l); }
const StatSlot* Effect_Faith::Slots() const {
    // The order fixes where the amounts are remembered: physical in value1, magical in value2.
    // Swapping the rows swaps the slots for both applying and giving back.
    static const StatSlot s[] = {{&D::physicalDefense, +1}, {&D::magicalDefense, +1}};
    return s;
}
void Effect_Faith::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseArmorAdd", baseArmorAdd, DataRanges::SKILL_VALUE);
    r.Field("armorAddPerLevel", armorAddPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseArmorPoint", baseArmorPoint, DataRanges::SKILL_VALUE);
    r.Field("armorPointPerLevel", armorPointPerLevel, DataRanges::SKILL_GROWTH);
}

// Focus: critical chance up.
float Effect_Focus::GetCriticalChanceAddPercent(int l) const {
    return PerLevel(baseCriticalChance, criticalChancePerLevel, l);
}
int Effect_Focus::GetCriticalChanceAddPoint(int l) const {
    return PerLevel(baseCriticalPoint, criticalPointPerLevel, l);
}
const StatSlot* Effect_Focus::Slots() const {
    static const StatSlot s[] = {{&D::criticalChance, +1}};
    return s;
}
// The chance fields feed Percent and the point fields feed Points, so mixing up two keys would
// change which side of the maximum a number lands on.
void Effect_Focus::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseCriticalChance", baseCriticalChance, DataRanges::SKILL_VALUE);
    r.Field("criticalChancePerLevel", criticalChancePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseCriticalPoint", baseCriticalPoint, DataRanges::SKILL_VALUE);
    r.Field("criticalPointPerLevel", criticalPointPerLevel, DataRanges::SKILL_GROWTH);
}

// Shine of light: evasion down.
float Effect_ShineOfLight::GetEvasionPercent(int l) const {
    return PerLevel(baseEvasionReduction, evasionReductionPerLevel, l);
}
int Effect_ShineOfLight::GetEvasionPoint(int l) const { return PerLevel(baseEvasionPoint, evasionPointPerLevel, l); }
const StatSlot* Effect_ShineOfLight::Slots() const {
    // The reduction fields hold the size of the cut, so they're meant to be positive; the
    // direction is set here alone.
    static const StatSlot s[] = {{&D::evasion, -1}};
    return s;
}
void Effect_ShineOfLight::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseEvasionReduction", baseEvasionReduction, DataRanges::SKILL_VALUE);
    r.Field("evasionReductionPerLevel", evasionReductionPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseEvasionPoint", baseEvasionPoint, DataRanges::SKILL_VALUE);
    r.Field("evasionPointPerLevel", evasionPointPerLevel, DataRanges::SKILL_GROWTH);
}

// Smoke: attack rating down.
float Effect_Smoke::GetAttackRatingPercent(int l) const {
    return PerLevel(baseAttackRatingReduction, attackRatingReductionPerLevel, l);
}
int Effect_Smoke::GetAttackRatingPoint(int l) const {
    return PerLevel(baseAttackRatingPoint, attackRatingPointPerLevel, l);
}
const StatSlot* Effect_Smoke::Slots() const {
    static const StatSlot s[] = {{&D::attackRating, -1}};
    return s;
}
void Effect_Smoke::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseAttackRatingReduction", baseAttackRatingReduction, DataRanges::SKILL_VALUE);
    r.Field("attackRatingReductionPerLevel", attackRatingReductionPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("baseAttackRatingPoint", baseAttackRatingPoint, DataRanges::SKILL_VALUE);
    r.Field("attackRatingPointPerLevel", attackRatingPointPerLevel, DataRanges::SKILL_GROWTH);
}

// War cry: both ends of the physical damage range up.
float Effect_WarCry::GetPhysicalDamagePercent(int l) const {
    return PerLevel(basePhysicalDamage, bonusPhysicalDamagePerLevel, l);
}
int Effect_WarCry::GetPhysicalDamagePoint(int l) const {
    return PerLevel(basePhysicalDamagePoint, bonusPhysicalDamagePointPerLevel, l);
}
const StatSlot* Effect_WarCry::Slots() const {
    // Each end is worked out from its own built value. With 15 percent and 10 points, a range of
    // 50 to 90 gains 10 (over 7) and 13, giving 60 to 103.
    static const StatSlot s[] = {{&D::minPhysicalDamage, +1}, {&D::maxPhysicalDamage, +1}};
    return s;
}
void Effect_WarCry::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalDamagePerLevel", bonusPhysicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("basePhysicalDamagePoint", basePhysicalDamagePoint, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalDamagePointPerLevel", bonusPhysicalDamagePointPerLevel, DataRanges::SKILL_GROWTH);
}

// Weaken: both ends of the physical damage range down.
float Effect_Weaken::GetPhysicalDamagePercent(int l) const {
    return PerLevel(basePhysicalDamage, bonusPhysicalDamagePerLevel, l);
}
int Effect_Weaken::GetPhysicalDamagePoint(int l) const {
    return PerLevel(basePhysicalDamagePoint, bonusPhysicalDamagePointPerLevel, l);
}
const StatSlot* Effect_Weaken::Slots() const {
    // Same two slots as the war cry with the sign turned: 10 and 13 off a range of 50 to 90 leave
    // 40 to 77.
    static const StatSlot s[] = {{&D::minPhysicalDamage, -1}, {&D::maxPhysicalDamage, -1}};
    return s;
}
void Effect_Weaken::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalDamagePerLevel", bonusPhysicalDamagePerLevel, DataRanges::SKILL_GROWTH);
    r.Field("basePhysicalDamagePoint", basePhysicalDamagePoint, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalDamagePointPerLevel", bonusPhysicalDamagePointPerLevel, DataRanges::SKILL_GROWTH);
}
