/*
 * Reads state, counter and claimed total from the user's records on each call and caches nothing,
 * so a screen shows a new claim as soon as it redraws.
 */
#include "screens/hub/achievements/AchievementViews.h"

#include "model/data/achievements/AchievementData.h"
#include "model/hero/HeroAchievement.h"
#include "model/hero/HeroTracking.h"
#include "model/records/UserManager.h"
#include "screens/hub/HubRecords.h"

namespace AchievementViews {

AchievementRules::State StateOf(const AchievementData& achievement) {
    UserManager* user = HubRecords::User();
    // The rules take both records by reference, so both must exist before the call.
    if (!user || !user->Achievement() || !user->Tracking()) return AchievementRules::State::InProgress;
    return AchievementRules::GetState(achievement, *user->Achievement(), *user->Tracking());
}

int64_t CounterOf(const AchievementData& achievement) {
    HeroTracking* tracking = HubRecords::Tracking();
    return tracking ? tracking->GetValue(achievement.Tracking_key()) : 0;
}

int ClaimedCount() {
    UserManager* user = HubRecords::User();
    return user && user->Achievement() ? static_cast<int>(user->Achievement()->Achievements().size()) : 0;
}

}  // namespace AchievementViews
