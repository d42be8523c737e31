#pragma once
// The shape shared by every effect that changes stats: at each application it gives back
// what an earlier application of the same running effect changed, recomputes the change
// from the carrier's built (maximum) stats, applies it and remembers it in the effect's
// value slots; when the effect ends the remembered change is given back. A merge with a
// new level or stack count therefore moves a stat by the difference only.
#include <cstddef>

#include "combat/CombatEffect.h"
#include "combat/CombatParticipant.h"
#include "combat/CombatParticipantData.h"
#include "combat/SaturatingConvert.h"
#include "model/data/skills/EffectData.h"

// One changed stat: which stat, and +1 when the effect adds to it, -1 when it takes.
struct StatSlot {
    int CombatParticipantData::*stat;
    int sign;
};

namespace StatEffectSlots {
inline int CombatEffect::*const VALUE[6] = {&CombatEffect::value1, &CombatEffect::value2, &CombatEffect::value3,
                                            &CombatEffect::value4, &CombatEffect::value5, &CombatEffect::value6};

inline void Change(CombatParticipantData& current, const StatSlot& slot, int amount) {
    int& s = current.*slot.stat;
    s = slot.sign > 0 ? SaturatingConvert::WrapAdd(s, amount) : SaturatingConvert::WrapSub(s, amount);
}
}  // namespace StatEffectSlots

// Kind is EffectData_Buff, EffectData_Debuff or EffectData.
template <class Kind, std::size_t N>
class StatEffect : public Kind {
public:
    void ApplyEffect_AfterApply(CombatEffect& ce) const override {
        if (!ce.effectTarget) return;
        RemoveStats(ce);
        int amounts[N] = {};
        Compute(ce, ce.effectTarget->data_Original, amounts);
        for (std::size_t i = 0; i < N; ++i) {
            ce.*StatEffectSlots::VALUE[i] = amounts[i];
            StatEffectSlots::Change(ce.effectTarget->data_Current, Slots()[i], amounts[i]);
        }
        AfterChange(ce);
    }
    void RemoveEffect(CombatEffect& ce) const override { RemoveStats(ce); }

    // Gives the remembered changes back and clears the slots.
    void RemoveStats(CombatEffect& ce) const {
        if (!ce.effectTarget) return;
        for (std::size_t i = 0; i < N; ++i) {
            int& v = ce.*StatEffectSlots::VALUE[i];
            StatEffectSlots::Change(ce.effectTarget->data_Current, Slots()[i], SaturatingConvert::WrapNeg(v));
            v = 0;
        }
    }

protected:
    // The changed stats in slot order (value1 first).
    virtual const StatSlot* Slots() const = 0;
    // The amounts of this application (all positive for the usual rows), from the
    // carrier's built stats.
    virtual void Compute(const CombatEffect& ce, const CombatParticipantData& max, int* out) const = 0;
    // After the change is in place (log lines of some classes).
    virtual void AfterChange(CombatEffect&) const {}
};
