/*
 * Works out, for the running level, one floored percentage amount per changed stat; StatEffect
 * then stores each amount and applies it with its slot's sign.
 */
#include "combat/effects/PercentEffect.h"

#include "combat/effects/EffectMath.h"

template <class Kind, std::size_t N>
void PercentEffect<Kind, N>::Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const {
    float pct = Percent(ce.effectLevel);
    for (std::size_t i = 0; i < N; ++i) out[i] = EffectMath::AmountOf(pct, max.*(this->Slots()[i].stat));
}

// The template body is defined here, so a class using another Kind and N pair needs its own line
// below or it won't link.
template class PercentEffect<EffectData_Buff, 1>;
template class PercentEffect<EffectData_Buff, 2>;
template class PercentEffect<EffectData_Debuff, 1>;
template class PercentEffect<EffectData_Debuff, 2>;
template class PercentEffect<EffectData, 1>;
template class PercentEffect<EffectData, 2>;
