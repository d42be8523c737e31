/*
 * Three reactions that each pass the same gate, IsTrigger, before they touch the fight; a refusal
 * leaves the attack and both fighters as they were. Two of them receive the incoming CombatAttack
 * by reference and cancel it by setting its amount to zero, one after healing from it and one
 * before striking back. The third answers a hit-point change by trading health shares with the
 * opponent. The descriptions repeat the per-level formulas of the fight code, so a changed formula
 * must change in both places.
 */
#include "combat/skills/IdleTriggerSkills.h"

#include <algorithm>

#include "combat/CombatEvents.h"
#include "combat/CombatTextStyle.h"
#include "combat/skills/SkillMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "model/data/skills/EffectData.h"
#include "platform/text/TextFormat.h"

using namespace SkillMath;

void Skill_Trigger_AttackConversion::Active(CombatParticipant& self, CombatParticipant&, CombatAttack& attack,
                                            int level) const {
    if (!IsTrigger(level)) return;
    self.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
    // The heal is worked out before the amount is cleared below; in the other order it would be a
    // share of zero. At 25 percent an attack of 80 heals 20.
    float pct = PerLevel(baseHpConversion, hpConversionPerLevel, level);
    int heal = AmountOf(pct, attack.amount);
    self.ModifyHp(heal, true, true);
    self.Log(CombatEvents::TOTAL_HEALING, heal);
    attack.amount = 0;
}
std::string Skill_Trigger_AttackConversion::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetChance(l), PerLevel(baseHpConversion, hpConversionPerLevel, l),
                       Seconds(GetCooldown(l)));
}
void Skill_Trigger_AttackConversion::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("baseHpConversion", baseHpConversion, DataRanges::SKILL_VALUE);
    r.Field("hpConversionPerLevel", hpConversionPerLevel, DataRanges::SKILL_GROWTH);
}

void Skill_Trigger_AttackCounter::Active(CombatParticipant& self, CombatParticipant&, CombatAttack& attack,
                                         int level) const {
    if (!IsTrigger(level)) return;
    self.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
    // Cancelled before the counter starts, so the attack already holds zero while the answer runs.
    attack.amount = 0;
    self.StartingAutocast();
}
std::string Skill_Trigger_AttackCounter::GetSkillDescription(int l) const {
    return Str::Format(descriptionFormat, GetChance(l), Seconds(GetCooldown(l)));
}

void Skill_Trigger_SoulSwap::Active(CombatParticipant& self, CombatParticipant& opp, int hpModifed, int level) const {
    if (!IsTrigger(level)) return;
    self.LogFormat(CombatEvents::COUNT_SKILL_CAST, codeId, 1);
    // A gain or a zero change ends here; only a loss goes on.
    if (hpModifed >= 0) return;
    float minimum = PerLevel(baseMinimumHpPercent, minimumHpPercentPerLevel, level);
    // Both shares are read before the effect and the swap, so the later writes cannot feed back
    // into them.
    float own = static_cast<float>(self.data_Current.hp) * 100.0f / static_cast<float>(self.data_Original.hp);
    float theirs = static_cast<float>(opp.data_Current.hp) * 100.0f / static_cast<float>(opp.data_Original.hp);
    if (!(own < minimum && own < theirs)) return;
    opp.ApplyEffect(effect, level, PerLevel(baseBleedingDuration, bleedingDurationPerLevel, level));
    if (effect) self.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
    // Shares are swapped, not points, and the owner gets at least the minimum plus the bonus. With
    // a minimum of 30 and a bonus of 10, an owner at 25 of 100 facing 200 of 400 ends at 50, and
    // the opponent at 100. Had the opponent stood at 35 percent, the owner's share would be 40.
    float ownShare = std::max(theirs, minimum + minimumSwapAdded);
    self.data_Current.hp = SaturatingConvert::Floor(ownShare * 0.01f * static_cast<float>(self.data_Original.hp));
    opp.data_Current.hp = SaturatingConvert::Floor(own * 0.01f * static_cast<float>(opp.data_Original.hp));
    self.ShowText("HP Swapped!", CombatTextStyle::POSITIVE_EFFECT);
    opp.ShowText("HP Swapped!", CombatTextStyle::NEGATIVE_EFFECT);
}
std::string Skill_Trigger_SoulSwap::GetSkillDescription(int l) const {
    float minimum = PerLevel(baseMinimumHpPercent, minimumHpPercentPerLevel, l);
    return Str::Format(descriptionFormat, GetChance(l), minimum, minimum + minimumSwapAdded, EffectDescription(l),
                       Seconds(PerLevel(baseBleedingDuration, bleedingDurationPerLevel, l)), Seconds(GetCooldown(l)));
}
void Skill_Trigger_SoulSwap::Read(DataReader& r) {
    TriggerSkillData::Read(r);
    r.Field("effect", effectCode);
    r.Field("baseMinimumHpPercent", baseMinimumHpPercent, DataRanges::SKILL_VALUE);
    r.Field("minimumHpPercentPerLevel", minimumHpPercentPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("minimumSwapAdded", minimumSwapAdded, DataRanges::SKILL_VALUE);
    r.Field("baseBleedingDuration", baseBleedingDuration, DataRanges::DURATION);
    r.Field("bleedingDurationPerLevel", bleedingDurationPerLevel, DataRanges::SKILL_GROWTH);
}
