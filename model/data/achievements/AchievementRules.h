#pragma once
// The states of an achievement as the screens show them, and the claim.
#include <cstdint>

class AchievementData;
class HeroAchievement;
class HeroTracking;
class HeroWallet;

namespace AchievementRules {

enum class State { InProgress, Claimable, Claimed };

// Claimed when its id is in the claimed list; else claimable when its counter (0 for
// a counter never written) has reached the target; else in progress.
State GetState(const AchievementData& achievement, const HeroAchievement& claimed, const HeroTracking& tracking);

enum class ClaimResult { Claimed, AlreadyClaimed, NotReached };
// Pays the gems once, for a claimable achievement only, and saves the user record.
ClaimResult Claim(const AchievementData& achievement, HeroAchievement& claimed, const HeroTracking& tracking,
                  HeroWallet& wallet);
// The same on the live user record; NotReached (logged) without one.
ClaimResult Claim(const AchievementData& achievement);

}  // namespace AchievementRules
