/*
 * Keeps one participant's running effects as an ordered list of pointers into a pool. Adding
 * either merges into a running effect of the same class or takes the next pool object, then runs
 * the definition's hooks on the result. Expiry and the removal calls all go through End, which
 * keeps the list and the stun count in step. After Reset the pool objects are overwritten one by
 * one, so no pointer from an earlier fight may be kept.
 */
#include "combat/CombatEffectManager.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "combat/CombatParticipant.h"
#include "model/data/skills/EffectData.h"
#include "platform/log/Log.h"

namespace {
// Compares the dynamic types exactly: a derived class does not match its base, and null matches
// nothing.
bool SameClass(const EffectData* a, const EffectData* b) { return a && b && typeid(*a) == typeid(*b); }
}  // namespace

void CombatEffectManager::Reset() {
    list_.clear();
    stunCount_ = 0;
    poolUsed_ = 0;
}

CombatEffect* CombatEffectManager::NewEffect(const EffectData* data, int level, int duration, int stackCount) {
    // Growing the pool moves only the owning pointers, so effects already handed out keep their
    // addresses.
    if (poolUsed_ == pool_.size()) pool_.push_back(std::make_unique<CombatEffect>());
    CombatEffect* e = pool_[poolUsed_++].get();
    *e = CombatEffect{};
    e->effectTarget = owner;
    e->effect = data;
    e->effectLevel = level;
    e->SetDuration(duration);
    e->stackCount = stackCount;
    list_.push_back(e);
    // Must mirror the decrement in End, or HasStun goes wrong.
    if (data->IsStun()) ++stunCount_;
    return e;
}

CombatEffect* CombatEffectManager::AddEffectWithData(const EffectData* data, int level, int duration, int stackCount) {
    if (!data) return nullptr;
    CombatEffect* same = nullptr;
    if (data->stackType != EffectStackType::No_Stack) {
        // Searches from the newest back, so a merge goes to the match added last.
        for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
            if (SameClass((*it)->effect, data)) {
                same = *it;
                break;
            }
        }
    }
    CombatEffect* effect = nullptr;
    switch (data->stackType) {
        case EffectStackType::No_Stack: effect = NewEffect(data, level, duration, 1); break;
        case EffectStackType::Overriden_PreferLevel:
            Log::Info(data->effectName);
            if (same) {
                // An equal level also renews the duration, even to a shorter one: level 3 with 40
                // ticks left, added again at level 3 for 10, has 10. A lower level changes
                // nothing.
                if (same->effectLevel <= level) {
                    same->effectLevel = level;
                    same->SetDuration(duration);
                }
                effect = same;
            } else {
                effect = NewEffect(data, level, duration, 1);
            }
            break;
        case EffectStackType::Overriden_PreferDuration:
            if (same) {
                // Compared with the ticks left, not the original length: 100 ticks run down to 30
                // give way to a new 30, and the level is then replaced even by a lower one.
                if (same->currentDuration <= duration) {
                    same->effectLevel = level;
                    same->SetDuration(duration);
                }
                effect = same;
            } else {
                effect = NewEffect(data, level, duration, 1);
            }
            break;
        case EffectStackType::Increase_Stack_Count:
            if (same) {
                same->SetDuration(duration);
                same->effectLevel = level;
                same->stackCount += stackCount;
                // With maxStack 5, 4 stacks and 3 more end at 5.
                if (same->stackCount > data->maxStack) same->stackCount = data->maxStack;
                effect = same;
            } else {
                effect = NewEffect(data, level, duration, stackCount);
            }
            break;
        default:
            // A stack type outside the known values is refused when the data loads;
            // should one reach here, it behaves as No_Stack.
            effect = NewEffect(data, level, duration, 1);
            break;
    }
    // These hooks run after a merge too, even one that left the running effect unchanged.
    data->BeginApplyEffect(*effect);
    data->ApplyEffect(*effect, EffectActivateCondition::After_Apply);
    if (data->IsDebuff() && owner) owner->skill_Trigger.Trigger(*owner, TriggerSkillCondition::Casted_Debuff);
    return effect;
}

void CombatEffectManager::ApplyEffect(EffectActivateCondition condition) {
    if (condition == EffectActivateCondition::Start_Turn) return;  // no hook answers it
    // The length is read again at every step: hooks may add effects.
    for (size_t i = 0; i < list_.size(); ++i) {
        CombatEffect* e = list_[i];
        e->effect->ApplyEffect(*e, condition);
    }
}

// The hook runs while the effect is still listed. The search comes after it because the hook may
// have changed the list; an effect already gone is not counted off twice. The object stays in the
// pool, so it can still be read after the erase.
void CombatEffectManager::End(CombatEffect* effect) {
    effect->effect->RemoveEffect(*effect);
    auto it = std::find(list_.begin(), list_.end(), effect);
    if (it != list_.end()) {
        list_.erase(it);
        if (effect->effect->IsStun()) --stunCount_;
    }
}

void CombatEffectManager::UpdateRunningEffects() {
    for (size_t i = 0; i < list_.size();) {
        CombatEffect* e = list_[i];
        e->UpdateTick();
        if (e->currentDuration <= 0) {
            End(e);  // the next effect takes its place at i
        } else {
            ++i;
        }
    }
}

template <class Pred>
void CombatEffectManager::EndWhere(Pred pred) {
    for (size_t i = 0; i < list_.size();) {
        CombatEffect* e = list_[i];
        if (pred(e)) {
            End(e);
        } else {
            ++i;
        }
    }
}

void CombatEffectManager::RemoveEffectWithData(const EffectData* data) {
    EndWhere([data](CombatEffect* e) { return SameClass(e->effect, data); });
}

void CombatEffectManager::RemoveAllBuffs() {
    EndWhere([](CombatEffect* e) { return e->effect->IsBuff(); });
}

void CombatEffectManager::RemoveAllDebuffs() {
    EndWhere([](CombatEffect* e) { return e->effect->IsDebuff(); });
}

bool CombatEffectManager::ContainEffectWithSameType(const EffectData* data) const {
    for (const CombatEffect* e : list_)
        if (SameClass(e->effect, data)) return true;
    return false;
}

bool CombatEffectManager::ContainEffectWithCondition(EffectActivateCondition condition) const {
    for (const CombatEffect* e : list_)
        if (e->effect->CanActiveUnderCondition(condition)) return true;
    return false;
}

void CombatEffectManager::BeginTurn() { ApplyEffect(EffectActivateCondition::Start_Turn); }

int CombatEffectManager::ShortestDuration() const {
    int shortest = std::numeric_limits<int>::max();
    for (const CombatEffect* e : list_)
        if (e->currentDuration < shortest) shortest = e->currentDuration;
    return shortest;
}

// There is no clamp at 0: with 5 and 9 ticks left, k = 4 leaves 1 and 5, and the next UpdateTick
// ends the first.
void CombatEffectManager::SkipTicks(int k) {
    for (CombatEffect* e : list_) e->currentDuration -= k;
}
