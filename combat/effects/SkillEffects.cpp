/*
 * Defines percentage effects owned by single skills, plus a heal computed from lost hit points.
 * The stat effects supply only Percent and Slots; PercentEffect computes the amounts and
 * StatEffect applies them, stores them and calls AfterChange last. Effect_Skill_HolyGrant stands
 * outside that path: it has no stat slots, and its work is done in ActiveEffect.
 */
#include "combat/effects/SkillEffects.h"

#include "combat/CombatTextStyle.h"
#include "combat/effects/EffectMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"

using D = CombatParticipantData;
using EffectMath::PerLevel;

float Effect_Skill_BattleShout_Negative::Percent(int l) const {
    return PerLevel(basePhysicalDamageReduction, physicalDamageReductionPerLevel, l);
}
// Only the percent is passed, so {0} is the number here and not the effect's name.
std::string Effect_Skill_BattleShout_Negative::GetDescription(int l) const {
    return Str::Format(descriptionFormat, Percent(l));
}
const StatSlot* Effect_Skill_BattleShout_Negative::Slots() const {
    static const StatSlot s[] = {{&D::minPhysicalDamage, -1}, {&D::maxPhysicalDamage, -1}};
    return s;
}
// Runs once the slots are filled, so value1 and value2 are the cuts to the low and high damage. On
// a repeated application they are the full new amounts, not the difference.
void Effect_Skill_BattleShout_Negative::AfterChange(CombatEffect& ce) const {
    Log::Info(Str::Format("Reduce physical damage by {0} - {1}", ce.value1, ce.value2));
}
void Effect_Skill_BattleShout_Negative::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("basePhysicalDamageReduction", basePhysicalDamageReduction, DataRanges::SKILL_VALUE);
    r.Field("physicalDamageReductionPerLevel", physicalDamageReductionPerLevel, DataRanges::SKILL_GROWTH);
}

float Effect_Skill_BattleShout_Positive::Percent(int l) const {
    return PerLevel(baseArmorAdded, armorAddedPerLevel, l);
}
std::string Effect_Skill_BattleShout_Positive::GetDescription(int l) const {
    return Str::Format(descriptionFormat, Percent(l));
}
// Physical comes first, which the log line below relies on when it labels value1 and value2.
const StatSlot* Effect_Skill_BattleShout_Positive::Slots() const {
    static const StatSlot s[] = {{&D::physicalDefense, +1}, {&D::magicalDefense, +1}};
    return s;
}
void Effect_Skill_BattleShout_Positive::AfterChange(CombatEffect& ce) const {
    Log::Info(Str::Format("Increase PArmor by {0} - MArmor by {1} ", ce.value1, ce.value2));
}
void Effect_Skill_BattleShout_Positive::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseArmorAdded", baseArmorAdded, DataRanges::SKILL_VALUE);
    r.Field("armorAddedPerLevel", armorAddedPerLevel, DataRanges::SKILL_GROWTH);
}

float Effect_Skill_PhysicalArmorReduction::Percent(int l) const {
    return PerLevel(basePhysicalArmorReduction, physicalArmorReductionPerLevel, l);
}
std::string Effect_Skill_PhysicalArmorReduction::GetDescription(int l) const {
    return Str::Format(descriptionFormat, Percent(l));
}
// Effect_Skill_Pierce inherits this list and the percentage, so a change here alters both effects.
const StatSlot* Effect_Skill_PhysicalArmorReduction::Slots() const {
    static const StatSlot s[] = {{&D::physicalDefense, -1}};
    return s;
}
void Effect_Skill_PhysicalArmorReduction::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("basePhysicalArmorReduction", basePhysicalArmorReduction, DataRanges::SKILL_VALUE);
    r.Field("physicalArmorReductionPerLevel", physicalArmorReductionPerLevel, DataRanges::SKILL_GROWTH);
}

float Effect_Skill_HolyGrant::GetHpConvertPercent(int l) const {
    return PerLevel(baseHpConvertPercent, hpConvertPercentPerLevel, l);
}
void Effect_Skill_HolyGrant::ActiveEffect(CombatEffect& effect, int hpModified, int effectLevel) const {
    CombatParticipant* carrier = effect.effectTarget;
    // Gains and zero changes are ignored, so past this point hpModified is negative.
    if (!carrier || hpModified >= 0) return;
    carrier->ShowText(effectName, CombatTextStyle::POSITIVE_EFFECT);
    // Flooring a negative number moves it away from zero, so the heal rounds up: a loss of 55 at
    // 15 percent gives -8.25, floored to -9, and heals 9. The negation saturates because the
    // lowest int has no positive counterpart.
    int regen = SaturatingConvert::SatNeg(
        SaturatingConvert::Floor(static_cast<float>(hpModified) * (GetHpConvertPercent(effectLevel) * 0.01f)));
    Log::Info("Active holy grant");
    carrier->ModifyHp(regen, true, true);
    Log::Info("Regen " + std::to_string(regen));
}
std::string Effect_Skill_HolyGrant::GetDescription(int l) const {
    return Str::Format(descriptionFormat, GetHpConvertPercent(l));
}
void Effect_Skill_HolyGrant::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseHpConvertPercent", baseHpConvertPercent, DataRanges::SKILL_VALUE);
    r.Field("hpConvertPercentPerLevel", hpConvertPercentPerLevel, DataRanges::SKILL_GROWTH);
}
