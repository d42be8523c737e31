/*
 * Raises two stats of the carrier by a percentage and answers a hit on it by putting another
 * effect on its opponent. Read only stores that effect's code id; Resolve must run afterwards to
 * turn it into a pointer, and until then the reaction does nothing.
 */
#include "combat/effects/Effect_Rage.h"

#include "combat/GlobalVariables.h"
#include "combat/effects/EffectMath.h"
#include "combat/effects/EffectRef.h"
#include "platform/text/TextFormat.h"

using D = CombatParticipantData;

float Effect_Rage::GetStat(int l) const { return EffectMath::PerLevel(baseStat, bonusStatPerLevel, l); }

const StatSlot* Effect_Rage::Slots() const {
    static const StatSlot s[] = {{&D::attackSpeed, +1}, {&D::attackRating, +1}};
    return s;
}

// The opponent receives the effect at the rage's own level, but for the duration set in this
// definition. Nothing happens without a carrier, an opponent or a resolved effect.
void Effect_Rage::ApplyEffect_AfterAttackLanded(CombatEffect& ce) const {
    if (!ce.effectTarget || !ce.effectTarget->other || !effectData) return;
    ce.effectTarget->other->ApplyEffect(effectData, ce.effectLevel, duration);
}

// A critical hit gets the same answer as a plain one.
void Effect_Rage::ApplyEffect_AfterAttackCritical(CombatEffect& ce) const { ApplyEffect_AfterAttackLanded(ce); }

// An unresolved effect leaves its part of the text empty.
std::string Effect_Rage::GetDescription(int level) const {
    return Str::Format(descriptionFormat, effectName, GetStat(level),
                       effectData ? effectData->GetDescription(level) : std::string(),
                       GlobalVariables::ConvertTickToCombatTime(duration));
}

void Effect_Rage::Read(DataReader& r) {
    EffectData::Read(r);
    r.Field("effectData", effectDataCode);
    r.Field("baseStat", baseStat, DataRanges::SKILL_VALUE);
    r.Field("bonusStatPerLevel", bonusStatPerLevel, DataRanges::SKILL_GROWTH);
    r.Field("duration", duration, DataRanges::DURATION);
}

void Effect_Rage::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    effectData = EffectRef::ResolveAny(dictionary, r, "effectData", effectDataCode);
    // A rage that puts a rage on its attacker would hand rages back and forth.
    if (effectData && dynamic_cast<const Effect_Rage*>(effectData))
        r.Fail("effectData", "names effect \"" + effectDataCode + "\", which is itself an Effect_Rage");
}
