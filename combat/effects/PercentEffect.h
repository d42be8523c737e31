#pragma once
// Stat effects whose change is a plain percentage of the built stat by level:
// floor(percent × 0.01 × stat), for each changed stat.
#include <string>

#include "combat/effects/StatEffect.h"

template <class Kind, std::size_t N>
class PercentEffect : public StatEffect<Kind, N> {
public:
    virtual float Percent(int level) const = 0;

protected:
    void Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const override;
};

extern template class PercentEffect<EffectData_Buff, 1>;
extern template class PercentEffect<EffectData_Buff, 2>;
extern template class PercentEffect<EffectData_Debuff, 1>;
extern template class PercentEffect<EffectData_Debuff, 2>;
extern template class PercentEffect<EffectData, 1>;
extern template class PercentEffect<EffectData, 2>;
