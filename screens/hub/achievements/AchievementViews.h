#pragma once
// What the achievement screens read of the player's records for one achievement.
#include <cstdint>

#include "model/data/achievements/AchievementRules.h"

class AchievementData;

namespace AchievementViews {
// The state on the live records (in progress without them).
AchievementRules::State StateOf(const AchievementData& achievement);
// The counter the achievement tracks (0 without records).
int64_t CounterOf(const AchievementData& achievement);
// How many ids are claimed, removed definitions included.
int ClaimedCount();
}  // namespace AchievementViews
