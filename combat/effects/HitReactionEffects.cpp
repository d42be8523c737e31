/*
 * Two reactions to being hit: one takes hit points from the carrier, the other gives some back.
 * Both go through the carrier's ModifyHp, bleeding with the loss negated and healing with an
 * amount of zero or more. The heal is figured from the opponent's recorded last attack, so that
 * record has to be up to date when the hooks run.
 */
#include "combat/effects/HitReactionEffects.h"

#include "combat/CombatEffect.h"
#include "combat/CombatParticipant.h"
#include "combat/CombatTextStyle.h"
#include "combat/effects/EffectMath.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

// The share is taken from data_Original.hp, not from what the carrier has left. With 250 hit
// points, 1.5 percent and 3 stacks the loss is 11.25, floored to 11.
void Effect_Bleeding::ApplyEffect_AfterAttackLanded(CombatEffect& ce) const {
    CombatParticipant* carrier = ce.effectTarget;
    if (!carrier) return;
    float loss =
        static_cast<float>(carrier->data_Original.hp) * hpLostPercent * static_cast<float>(ce.stackCount) * 0.01f;
    int a = SaturatingConvert::Floor(loss);
    carrier->ModifyHp(SaturatingConvert::SatNeg(a), false, false);
    carrier->ShowText(effectName + " -" + std::to_string(a), CombatTextStyle::NEGATIVE_EFFECT);
}

std::string Effect_Bleeding::GetDescription(int) const {
    return Str::Format(descriptionFormat, effectName, hpLostPercent);
}

void Effect_Bleeding::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("hpLostPercent", hpLostPercent, DataRanges::SKILL_VALUE);
}

float Effect_HolyGrant::GetHpConvertPercent(int l) const {
    return EffectMath::PerLevel(baseHpConvertPercent, hpConvertPercentPerLevel, l);
}

// A hit that dealt 0 gives a heal of 0, which is why "no attack" needs the separate value -1. For
// 37 dealt at 50 percent the heal is 18.
int Effect_HolyGrant::Heal(const CombatEffect& ce) const {
    const CombatParticipant* carrier = ce.effectTarget;
    if (!carrier || !carrier->other) return -1;
    const CombatAttack& last = carrier->other->lastAttack;
    if (last.type == DamageType::NONE) return -1;  // no attack delivered in this fight
    float c = GetHpConvertPercent(ce.effectLevel);
    return SaturatingConvert::Floor(static_cast<float>(last.hpDeal) * (c * 0.01f));
}

// Unlike the other two hooks, this one also shows the effect's name.
void Effect_HolyGrant::ApplyEffect_HPLoss(CombatEffect& ce) const {
    int heal = Heal(ce);
    if (heal < 0) return;
    // A heal of 0 or more means Heal has already found a carrier, so effectTarget needs no check
    // here.
    ce.effectTarget->ShowText(effectName, CombatTextStyle::POSITIVE_EFFECT);
    ce.effectTarget->ModifyHp(heal, true, true);
}

void Effect_HolyGrant::ApplyEffect_AfterAttackLanded(CombatEffect& ce) const {
    int heal = Heal(ce);
    if (heal < 0) return;
    ce.effectTarget->ModifyHp(heal, true, true);
}

void Effect_HolyGrant::ApplyEffect_BeingAttacked(CombatEffect& ce) const { ApplyEffect_AfterAttackLanded(ce); }

std::string Effect_HolyGrant::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetHpConvertPercent(level));
}

void Effect_HolyGrant::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("baseHpConvertPercent", baseHpConvertPercent, DataRanges::SKILL_VALUE);
    r.Field("hpConvertPercentPerLevel", hpConvertPercentPerLevel, DataRanges::SKILL_GROWTH);
}
