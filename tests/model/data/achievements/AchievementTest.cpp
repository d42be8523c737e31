/*
 * Follows an achievement from its tracked counter to the paid reward. The rules compare a counter
 * in HeroTracking with the row's target, look for the id in HeroAchievement, and on a successful
 * claim add gems to HeroWallet and save the user. The tests check the states, that a claim pays
 * once and that a refused claim changes nothing. Description texts and reading rows from JSON are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "model/data/achievements/AchievementData.h"
#include "model/data/achievements/AchievementDataDictionary.h"
#include "model/data/achievements/AchievementRules.h"
#include "model/hero/HeroAchievement.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/store/KeyValueStore.h"

namespace {

using AchievementRules::ClaimResult;
using AchievementRules::State;

// Sets only the fields the rules need; the others keep their defaults, which the description test
// relies on for the number flag.
AchievementData Make(const char* id, const char* key, int64_t value, int gems) {
    AchievementData a;
    a.id = id;
    a.tracking_key = key;
    a.value = value;
    a.gem_reward = gems;
    return a;
}

}  // namespace

TEST(Achievement, StatesFollowTheCounterAndTheClaimedList) {
    const AchievementData a = Make("ACH_LV", "tk_lv", 10, 5);
    HeroAchievement claimed;
    HeroTracking tracking;
    EXPECT_EQ(AchievementRules::GetState(a, claimed, tracking), State::InProgress) << "a counter never written is 0";
    tracking.SetValue("tk_lv", 9, true);
    EXPECT_EQ(AchievementRules::GetState(a, claimed, tracking), State::InProgress);
    tracking.SetValue("tk_lv", 10, true);
    // Reaching the target exactly is enough: 9 of 10 is in progress, 10 of 10 is claimable.
    EXPECT_EQ(AchievementRules::GetState(a, claimed, tracking), State::Claimable);
    claimed.AddAchievement("ACH_LV");
    // The counter still meets the target here, so the claimed list has to take priority over it.
    EXPECT_EQ(AchievementRules::GetState(a, claimed, tracking), State::Claimed);
    EXPECT_EQ(AchievementRules::GetState(Make("ZERO", "never", 0, 1), claimed, tracking), State::Claimable)
        << "a target of 0 is claimable from the start";
}

TEST(Achievement, ClaimPaysOnceAndOnlyWhenTheTargetIsReached) {
    UserManager user;  // the live record the claim saves
    HeroAchievement& claimed = *user.Achievement();
    HeroTracking& tracking = *user.Tracking();
    HeroWallet& wallet = *user.Wallet();
    const AchievementData a = Make("ACH_ARENA", "tk_arena_win", 3, 7);
    tracking.AddValue("tk_arena_win", 2);

    EXPECT_EQ(AchievementRules::Claim(a, claimed, tracking, wallet), ClaimResult::NotReached);
    EXPECT_EQ(wallet.Gem(), 0);
    EXPECT_FALSE(claimed.ContainAchievements("ACH_ARENA"));
    // A refused claim must not even save, and this check needs the key to be absent from the store
    // when the test starts.
    EXPECT_FALSE(KeyValueStore::HasKey(UserManager::KEY_USER));

    tracking.AddValue("tk_arena_win", 1);
    // The counter is now 2 + 1 = 3. This overload takes no hero parts, and the checks below show
    // that it changed the same record the references point into.
    EXPECT_EQ(AchievementRules::Claim(a), ClaimResult::Claimed);
    EXPECT_EQ(wallet.Gem(), 7);
    EXPECT_EQ(claimed.Achievements(), std::vector<std::string>{"ACH_ARENA"});
    EXPECT_TRUE(KeyValueStore::HasKey(UserManager::KEY_USER));
    // The saved text already holds the id, so the claim is recorded before the save. In the other
    // order a reload could offer the reward again.
    EXPECT_NE(KeyValueStore::GetString(UserManager::KEY_USER).find("ACH_ARENA"), std::string::npos);

    EXPECT_EQ(AchievementRules::Claim(a, claimed, tracking, wallet), ClaimResult::AlreadyClaimed);
    // A second payment would make this 14.
    EXPECT_EQ(wallet.Gem(), 7);
}

TEST(Achievement, DescriptionShowsTheTargetOnlyWhenNumbersAreTracked) {
    AchievementData a = Make("A", "tk_lv", 25, 1);
    a.description = "Reach level {0}.";
    EXPECT_TRUE(a.Allow_trackNumb()) << "a new row shows its numbers";
    EXPECT_EQ(a.GetDescription(), "Reach level 25.");
    a.allow_trackNumb = false;
    // With the flag off the text is returned untouched, placeholder included.
    EXPECT_EQ(a.GetDescription(), "Reach level {0}.");
}

TEST(Achievement, DictionaryReadsRowsInDisplayOrder) {
    AchievementDataDictionary dict;
    DataError err;
    // The rows leave out different fields, such as the second row's name and gem_reward, and
    // loading must still succeed.
    ASSERT_TRUE(dict.ReadData("Data/Achievements.json", nlohmann::json::parse(R"([
        {"id": "B", "name": "Bee", "tracking_key": "tk_lv", "value": 5000000000, "gem_reward": 3},
        {"id": "A", "tracking_key": "tk_fg_max", "value": 5, "allow_trackNumb": false, "icon": "ach_a"}
    ])"),
                              err))
        << err.Message();
    ASSERT_EQ(dict.Datas().size(), 2u);
    // B stays ahead of A, so rows keep the order of the file and are not sorted by id.
    EXPECT_EQ(dict.Datas()[0]->Id(), "B");
    // The target is beyond the 32-bit maximum of 2147483647, so it has to be read and stored in 64
    // bits.
    EXPECT_EQ(dict.Datas()[0]->Value(), 5000000000LL);
    EXPECT_EQ(dict.Get("A")->Icon(), "ach_a");
    EXPECT_FALSE(dict.Get("A")->Allow_trackNumb());
    EXPECT_EQ(dict.Get("C"), nullptr);
}
