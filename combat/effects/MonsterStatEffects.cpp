/*
 * Implements eight effects that follow one pattern: a level-scaled percent, a list of stats with a
 * sign, a description and a reader. A positive percent stands for a size in both directions, and
 * the +1 or -1 in Slots decides whether it raises or lowers. The stat named in Slots is what an
 * effect changes, whatever its fields are called.
 */
#include "combat/effects/MonsterStatEffects.h"

#include "combat/effects/EffectMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

using D = CombatParticipantData;

// Level 1 yields the base alone, and each further level adds one step: base 10 with 2.5 per level
// is 15 at level 3.
float Effect_Monster_Accuracy_Down::GetAttackRatingPercent(int level) const {
    return EffectMath::PerLevel(baseAttackRatingReduction, attackRatingReductionPerLevel, level);
}
// The percent is printed without the minus sign from Slots, so descriptionFormat has to say that
// it is a reduction.
std::string Effect_Monster_Accuracy_Down::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetAttackRatingPercent(level));
}
// The array is static because a pointer to it is returned; its length must equal the number given
// to PercentEffect in the class declaration.
const StatSlot* Effect_Monster_Accuracy_Down::Slots() const {
    static const StatSlot s[] = {{&D::attackRating, -1}};
    return s;
}
// EffectData reads its own fields first, then the two of this class follow. The quoted names are
// the keys looked for in the data, so renaming one means changing the rows too.
void Effect_Monster_Accuracy_Down::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseAttackRatingReduction", baseAttackRatingReduction, DataRanges::SKILL_VALUE);
    r.Field("attackRatingReductionPerLevel", attackRatingReductionPerLevel, DataRanges::SKILL_GROWTH);
}

// Adds the increase per level to a base whose name speaks of a reduction: base 10 and 5 per level
// give 20 at level 3, and the rating goes up by that percent.
float Effect_Monster_Accuracy_Up::GetAttackRatingPercent(int level) const {
    return EffectMath::PerLevel(baseAttackRatingReduction, attackRatingIncreasePerLevel, level);
}
std::string Effect_Monster_Accuracy_Up::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetAttackRatingPercent(level));
}
const StatSlot* Effect_Monster_Accuracy_Up::Slots() const {
    static const StatSlot s[] = {{&D::attackRating, +1}};
    return s;
}
void Effect_Monster_Accuracy_Up::Read(DataReader& r) {
    EffectData::Read(r);
    // The data key carries the same name as the field, so a row gives its base increase under
    // "baseAttackRatingReduction".
    r.Field("baseAttackRatingReduction", baseAttackRatingReduction, DataRanges::SKILL_VALUE);
    r.Field("attackRatingIncreasePerLevel", attackRatingIncreasePerLevel, DataRanges::SKILL_GROWTH);
}

float Effect_Monster_Attack_Down::GetPhysicalDamagePercent(int level) const {
    return EffectMath::PerLevel(basePhysicalDamage, bonusPhysicalDamagePerLevel, level);
}
std::string Effect_Monster_Attack_Down::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetPhysicalDamagePercent(level));
}
// Both ends of the range are listed, so one percent lowers them together; with only the maximum
// listed it could fall below the minimum.
const StatSlot* Effect_Monster_Attack_Down::Slots() const {
    static const StatSlot s[] = {{&D::minPhysicalDamage, -1}, {&D::maxPhysicalDamage, -1}};
    return s;
}
void Effect_Monster_Attack_Down::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalDamagePerLevel", bonusPhysicalDamagePerLevel, DataRanges::SKILL_GROWTH);
}

float Effect_Monster_Attack_Up::GetPhysicalDamagePercent(int level) const {
    return EffectMath::PerLevel(basePhysicalDamage, bonusPhysicalDamagePerLevel, level);
}
std::string Effect_Monster_Attack_Up::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetPhysicalDamagePercent(level));
}
// Both ends rise by the same percent; raising the minimum alone could lift it over the maximum.
const StatSlot* Effect_Monster_Attack_Up::Slots() const {
    static const StatSlot s[] = {{&D::minPhysicalDamage, +1}, {&D::maxPhysicalDamage, +1}};
    return s;
}
void Effect_Monster_Attack_Up::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("basePhysicalDamage", basePhysicalDamage, DataRanges::SKILL_VALUE);
    r.Field("bonusPhysicalDamagePerLevel", bonusPhysicalDamagePerLevel, DataRanges::SKILL_GROWTH);
}

float Effect_Monster_Evasion_Down::GetEvasionPercent(int level) const {
    return EffectMath::PerLevel(baseEvasionReduction, evasionReductionPerLevel, level);
}
std::string Effect_Monster_Evasion_Down::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetEvasionPercent(level));
}
// Percent is the size of the loss; the -1 is what makes it a loss.
const StatSlot* Effect_Monster_Evasion_Down::Slots() const {
    static const StatSlot s[] = {{&D::evasion, -1}};
    return s;
}
void Effect_Monster_Evasion_Down::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseEvasionReduction", baseEvasionReduction, DataRanges::SKILL_VALUE);
    r.Field("evasionReductionPerLevel", evasionReductionPerLevel, DataRanges::SKILL_GROWTH);
}

// Has its own pair of fields, so raising and lowering evasion can be tuned apart in the data.
float Effect_Monster_Evasion_Up::GetEvasionPercent(int level) const {
    return EffectMath::PerLevel(baseEvasionIncrease, evasionIncreasePerLevel, level);
}
std::string Effect_Monster_Evasion_Up::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetEvasionPercent(level));
}
const StatSlot* Effect_Monster_Evasion_Up::Slots() const {
    static const StatSlot s[] = {{&D::evasion, +1}};
    return s;
}
void Effect_Monster_Evasion_Up::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseEvasionIncrease", baseEvasionIncrease, DataRanges::SKILL_VALUE);
    r.Field("evasionIncreasePerLevel", evasionIncreasePerLevel, DataRanges::SKILL_GROWTH);
}

// The result is a reduction, not a factor: base 30 and 5 per level give 40 at level 3, meaning 40
// percent less attack speed.
float Effect_Monster_Slam_Ground::GetSpeedMultiplyPercent(int level) const {
    return EffectMath::PerLevel(baseSpeedReduction, speedReductionPerLevel, level);
}
std::string Effect_Monster_Slam_Ground::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetSpeedMultiplyPercent(level));
}
const StatSlot* Effect_Monster_Slam_Ground::Slots() const {
    static const StatSlot s[] = {{&D::attackSpeed, -1}};
    return s;
}
void Effect_Monster_Slam_Ground::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseSpeedReduction", baseSpeedReduction, DataRanges::SKILL_VALUE);
    r.Field("speedReductionPerLevel", speedReductionPerLevel, DataRanges::SKILL_GROWTH);
}

// The result is the increase alone, not the whole factor: 25 stands for a quarter more speed, not
// for a quarter of it.
float Effect_Monster_Speed_Up::GetSpeedMultiplyPercent(int level) const {
    return EffectMath::PerLevel(baseSpeedMultiply, speedMultiplyPerLevel, level);
}
std::string Effect_Monster_Speed_Up::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetSpeedMultiplyPercent(level));
}
// Same stat as Effect_Monster_Slam_Ground, with the opposite sign.
const StatSlot* Effect_Monster_Speed_Up::Slots() const {
    static const StatSlot s[] = {{&D::attackSpeed, +1}};
    return s;
}
void Effect_Monster_Speed_Up::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseSpeedMultiply", baseSpeedMultiply, DataRanges::SKILL_VALUE);
    r.Field("speedMultiplyPerLevel", speedMultiplyPerLevel, DataRanges::SKILL_GROWTH);
}
