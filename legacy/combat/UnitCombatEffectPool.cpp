/*
 * Keeps a list of timed effects by id, where adding and removing both go through the same linear
 * search.
 */
#include "legacy/combat/UnitCombatEffectPool.h"

#include <algorithm>

void UnitCombatEffectPool::AddEffect(int effect, int turn) {
    int index;
    if (Contains(effect, index)) {
        auto& element = effectList[static_cast<size_t>(index)];
        // With 5 turns left, adding 2 keeps 5 and adding 8 gives 8.
        element.turn = std::max(element.turn, turn);
        return;
    }
    effectList.push_back({effect, turn});
}

bool UnitCombatEffectPool::Contains(int effect, int& index) const {
    for (size_t i = 0; i < effectList.size(); ++i)
        if (effectList[i].id == effect) {
            index = static_cast<int>(i);
            return true;
        }
    // A miss sets the index to -1, so use it only after a true return.
    index = -1;
    return false;
}

void UnitCombatEffectPool::RemoveEffect(int effect) {
    int index;
    if (Contains(effect, index)) effectList.erase(effectList.begin() + index);
}
