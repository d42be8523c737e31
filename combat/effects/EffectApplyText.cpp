// The default hook of every effect definition, declared with EffectData in the model:
// the effect's name (with its stack count) on the carrier, in a shown fight only.
#include "combat/CombatEffect.h"
#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/CombatTextStyle.h"
#include "model/data/skills/EffectData.h"

void EffectData::BeginApplyEffect(CombatEffect& effect) const {
    CombatParticipant* carrier = effect.effectTarget;
    if (!carrier || CombatManager::IS_SIMULATE) return;
    std::string text = effect.stackCount <= 1 ? effectName
                                              : std::to_string(effect.stackCount) + "x" + effectName;
    carrier->ShowText(text, IsBuff() ? CombatTextStyle::POSITIVE_EFFECT : CombatTextStyle::NEGATIVE_EFFECT);
}
