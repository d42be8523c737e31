/*
 * Decides whether an achievement can be claimed and carries out the claim. GetState combines the
 * claimed list with the statistics counter, and Claim acts on its answer: it records the id, adds
 * the gems, then saves the user. The short overload only fetches the live records and passes them
 * on.
 */
#include "model/data/achievements/AchievementRules.h"

#include "model/data/achievements/AchievementData.h"
#include "model/hero/HeroAchievement.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/hero/quests/QuestSaves.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"

namespace AchievementRules {

State GetState(const AchievementData& achievement, const HeroAchievement& claimed, const HeroTracking& tracking) {
    // This test comes first because the counter can still be at its target after a claim, and the
    // achievement would then show as claimable again.
    if (claimed.ContainAchievements(achievement.Id())) return State::Claimed;
    if (tracking.GetValue(achievement.Tracking_key()) >= achievement.Value()) return State::Claimable;
    return State::InProgress;
}

ClaimResult Claim(const AchievementData& achievement, HeroAchievement& claimed, const HeroTracking& tracking,
                  HeroWallet& wallet) {
    // The counter is checked here too: a claim control shown by mistake pays nothing.
    switch (GetState(achievement, claimed, tracking)) {
        case State::Claimed: return ClaimResult::AlreadyClaimed;
        case State::InProgress: return ClaimResult::NotReached;
        case State::Claimable: break;
    }
    // The id is recorded before the gems are added, so a refused entry ends the claim without
    // payment.
    if (!claimed.AddAchievement(achievement.Id())) return ClaimResult::AlreadyClaimed;
    wallet.AddGem(achievement.Gem_reward());
    // Saving comes last so that the new id and the gems are both in place by then.
    QuestSaves::SaveUser();
    return ClaimResult::Claimed;
}

ClaimResult Claim(const AchievementData& achievement) {
    UserManager* user = UserManager::Current();
    if (!user || !user->Achievement() || !user->Tracking() || !user->Wallet()) {
        Log::Error("Achievements: no user record to claim into");
        return ClaimResult::NotReached;
    }
    return Claim(achievement, *user->Achievement(), *user->Tracking(), *user->Wallet());
}

}  // namespace AchievementRules
