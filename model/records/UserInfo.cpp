/*
 * Builds a user record whose sections all exist from construction, then, for a first start, sets
 * opening values on some of them.
 */
#include "model/records/UserInfo.h"

// The user serializer dereferences the sections without a null check, so none may be left
// unallocated here.
UserInfo::UserInfo()
    : wallet(std::make_unique<HeroWallet>()),
      progress(std::make_unique<HeroProgress>()),
      quest(std::make_unique<HeroQuest>()),
      tracking(std::make_unique<HeroTracking>()),
      extraObject(std::make_unique<HeroExtraObject>()),
      achievement(std::make_unique<HeroAchievement>()),
      timer(std::make_unique<HeroTimer>()) {}

std::unique_ptr<UserInfo> UserInfo::Default() {
    auto user = std::make_unique<UserInfo>();
    user->wallet->SetGold(0);
    user->wallet->SetGem(0);
    // Tracking, achievements and the timer are not set here and keep their constructed state.
    user->progress->SetMonsterUnlockedLevel(1);
    user->quest->SetStackRemaining(4);
    user->quest->SetNextStackTime(0);
    user->extraObject->SetCurrentChestTime(0);
    user->extraObject->SetCurrentNormalShopRefreshTime(0);
    user->extraObject->SetNextFreeChestTime(0);
    user->extraObject->SetNextNormalShopRefreshTime(0);
    return user;
}
