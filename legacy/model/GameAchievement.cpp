/*
 * Turns a level counted from 1 into a list entry and counts events in the first progress counter.
 */
#include "legacy/model/GameAchievement.h"

const BaseAchievement::SubAchievement* BaseAchievement::GetAchievementAt(int level) const {
    if (level < 1 || level > static_cast<int>(achievements.size())) return nullptr;
    return &achievements[static_cast<std::size_t>(level - 1)];
}

void BaseAchievement::CountFirst() {
    if (trackUnits.empty()) trackUnits.push_back(0);
    trackUnits[0] += 1;
}
