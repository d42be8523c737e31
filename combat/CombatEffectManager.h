#pragma once
// The running status effects of one participant, in the order they were added.
//
// Running effects are handed out by reference to hooks, which may add or end effects
// while they run, so every effect lives at a stable address for the whole fight. The
// objects come from a pool that is recycled only when the next fight starts (Reset),
// so a long fight allocates nothing once the pool has grown to its size.
#include <memory>
#include <vector>

#include "combat/CombatEffect.h"
#include "model/data/skills/EffectActivateCondition.h"

class CombatParticipant;
class EffectData;

class CombatEffectManager {
public:
    CombatParticipant* owner = nullptr;

    const std::vector<CombatEffect*>& effectList() const { return list_; }

    // Adds data at level for duration ticks, or merges it into the running effect of the
    // same class by the definition's stack type; returns the new or merged effect.
    CombatEffect* AddEffectWithData(const EffectData* data, int level, int duration, int stackCount);
    // Calls the hook of condition on every running effect that answers it, in list order.
    void ApplyEffect(EffectActivateCondition condition);
    // Every effect one tick shorter; expired effects end.
    void UpdateTick() {
        if (!list_.empty()) UpdateRunningEffects();
    }
    // Ends every effect whose definition has exactly the class of data.
    void RemoveEffectWithData(const EffectData* data);
    void RemoveAllBuffs();
    void RemoveAllDebuffs();
    // The oldest running effect, or null.
    CombatEffect* GetLatestEffect() const { return list_.empty() ? nullptr : list_.front(); }
    bool ContainEffectWithSameType(const EffectData* data) const;
    bool ContainEffectWithCondition(EffectActivateCondition condition) const;
    // A running effect's definition is a T or derives from T.
    template <class T>
    bool HasEffect() const {
        for (const CombatEffect* e : list_)
            if (dynamic_cast<const T*>(e->effect)) return true;
        return false;
    }
    // The fewest ticks any running effect has left (a large number when none runs).
    int ShortestDuration() const;
    // Counts k ticks off every effect at once; only for k below ShortestDuration(), so
    // no effect ends on the way.
    void SkipTicks(int k);
    // A stun-family effect runs (the turn meter stands still).
    bool HasStun() const { return stunCount_ > 0; }
    void BeginTurn();

    // A fresh, empty manager for a new fight: no hook of the old effects runs.
    void Reset();

private:
    void UpdateRunningEffects();
    CombatEffect* NewEffect(const EffectData* data, int level, int duration, int stackCount);
    // Ends the effect: its RemoveEffect hook, then out of the list.
    void End(CombatEffect* effect);
    template <class Pred>
    void EndWhere(Pred pred);

    std::vector<CombatEffect*> list_;
    int stunCount_ = 0;  // running stun-family effects; asked every tick
    std::vector<std::unique_ptr<CombatEffect>> pool_;
    size_t poolUsed_ = 0;
};
