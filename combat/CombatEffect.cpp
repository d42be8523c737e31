/*
 * Passes an effect's lifecycle calls to its const definition, with the effect itself as argument;
 * without a definition they do nothing and the condition check is false.
 */
#include "combat/CombatEffect.h"

#include "model/data/skills/EffectData.h"

float CombatEffect::GetDurationProgress() const {
    if (originalDuration == 0) return 0.0f;
    return static_cast<float>(currentDuration) / static_cast<float>(originalDuration);
}

void CombatEffect::BeginApplyEffect() {
    if (effect) effect->BeginApplyEffect(*this);
}

void CombatEffect::RemoveEffect() {
    if (effect) effect->RemoveEffect(*this);
}

bool CombatEffect::CheckEffectCondition(EffectActivateCondition condition) const {
    return effect && effect->CanActiveUnderCondition(condition);
}

void CombatEffect::ApplyEffect() {
    if (effect) effect->ApplyEffect_AfterApply(*this);
}

// Level, durations, target and definition stay as they are.
void CombatEffect::Reset() {
    stackCount = 0;
    value1 = value2 = value3 = value4 = value5 = value6 = 0;
}
