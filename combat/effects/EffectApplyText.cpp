/*
 * Composes the text that announces an applied effect and picks its style by whether the effect is
 * a buff.
 */
#include "combat/effects/EffectApplyText.h"

#include <string>

#include "combat/CombatEffect.h"
#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/CombatTextStyle.h"
#include "model/data/skills/EffectData.h"

namespace EffectApplyText {

void Show(const EffectData& definition, CombatEffect& effect) {
    CombatParticipant* carrier = effect.effectTarget;
    if (!carrier || CombatManager::IS_SIMULATE) return;
    const std::string& name = definition.effectName;
    // Three stacks of an effect named Burn show as "3xBurn"; a count of 1 or less shows the bare
    // name.
    std::string text = effect.stackCount <= 1 ? name : std::to_string(effect.stackCount) + "x" + name;
    carrier->ShowText(text, definition.IsBuff() ? CombatTextStyle::POSITIVE_EFFECT : CombatTextStyle::NEGATIVE_EFFECT);
}

}  // namespace EffectApplyText
