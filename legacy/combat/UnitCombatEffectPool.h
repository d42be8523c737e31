#pragma once
// Timed effects on a duel fighter, at most one per id. Nothing in the duel adds one
// yet, and the pool does not count turns down by itself.
#include <vector>

struct EffectElement {
    static constexpr int PREVENT_HEAL = 1;  // blocks regeneration and life steal
    int id = 0;
    int turn = 0;  // turns left
};

class UnitCombatEffectPool {
public:
    std::vector<EffectElement> effectList;

    void ResetValue() { effectList.clear(); }
    // An existing id keeps the longer of the two durations.
    void AddEffect(int effect, int turn);
    bool Contains(int effect, int& index) const;
    void RemoveEffect(int effect);
    bool HasEffect(int effect) const {
        int index;
        return Contains(effect, index);
    }
};
