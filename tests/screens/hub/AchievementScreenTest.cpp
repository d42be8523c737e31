// The achievement screens through the driver: the list's pages and states, the detail
// popup, and a claim that pays its gems once, saves and confirms.
#include <string>

#include "HubFixture.h"
#include "core/data/Datas.h"
#include "model/data/achievements/AchievementDataDictionary.h"
#include "model/hero/HeroAchievement.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/achievements/PopupAchievementInfo.h"

using hubtest::HubGame;

namespace {
const std::string kList = "UI/Popups/PopupAchievement";
const std::string kInfo = "UI/Popups/PopupAchievementInfo";
// Cells count from 1 to 6 on every page, so a cell number is a place on the page shown, not an
// index into the dictionary.
std::string Cell(int i) { return kList + "/Cells/Achievement" + std::to_string(i); }
}  // namespace

TEST_F(HubGame, AchievementListPagesAndStatesThenAClaimPaysOnceSavesAndConfirms) {
    ReachHubWithClass();
    auto* dict = Datas::GetDict<AchievementDataDictionary>();
    const int total = static_cast<int>(dict->Datas().size());
    // More than six entries means at least two pages. With a single page the clicks on Next and
    // Previous further down would have nowhere to go.
    ASSERT_GT(total, 6);
    const AchievementData* first = dict->Datas()[0].get();
    const AchievementData* second = dict->Datas()[1].get();
    // The first two entries must watch the same counter, so that one value can complete the first
    // and still show as partial progress on the second.
    ASSERT_EQ(first->Tracking_key(), second->Tracking_key());
    // Set before the list is opened, so the cells are drawn with the counter already at the first
    // target.
    HubRecords::Tracking()->SetValue(first->Tracking_key(), first->Value(), true);

    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Achievements")) << TestDriver::LastError();
    EXPECT_EQ(TestDriver::TextOf(kList + "/Completed"), "Completed : 0/" + std::to_string(total));
    // Rounds up without an empty last page: 13 entries give 12 / 6 + 1 = 3 pages, and 12 give 11 /
    // 6 + 1 = 2, where 12 / 6 + 1 would give 3.
    const int pages = (total - 1) / 6 + 1;
    EXPECT_EQ(TestDriver::TextOf(kList + "/NavigationPage/Page"), Str::Format("01/{0:D2}", pages));
    // Reached: the claim mark, no progress. Short of it: counter against target.
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Name"), first->Name());
    EXPECT_TRUE(TestDriver::IsShown(Cell(1) + "/Claim"));
    EXPECT_FALSE(TestDriver::IsShown(Cell(1) + "/Progress"));
    // The icon is grey although the target is reached; it takes its colour only once the reward is
    // claimed, as checked after the claim.
    EXPECT_TRUE(TestDriver::Find(Cell(1) + "/Icon")->GetComponent<Image>()->grey);
    EXPECT_EQ(TestDriver::TextOf(Cell(2) + "/Progress"), Str::Format("{0}/{1}", first->Value(), second->Value()));
    EXPECT_FALSE(TestDriver::IsShown(Cell(2) + "/Claim"));

    // The last page shows the rest and hides the other cells.
    for (int p = 1; p < pages; ++p) ASSERT_TRUE(TestDriver::Click(kList + "/NavigationPage/Next"));
    // Between 1 and 6: 13 entries on 3 pages leave 13 - 12 = 1, and 12 on 2 pages leave 12 - 6 =
    // 6.
    const int onLast = total - 6 * (pages - 1);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(TestDriver::IsShown(Cell(i)), i <= onLast) << i;
    ASSERT_TRUE(TestDriver::Click(kList + "/NavigationPage/Previous"));
    // With the click above this makes pages - 1 steps back, the same number as went forward, so
    // Cell(1) and Cell(2) are the first two entries again.
    for (int p = 2; p < pages; ++p) ASSERT_TRUE(TestDriver::Click(kList + "/NavigationPage/Previous"));

    // An entry short of its target: the detail shows the spaced progress and no claim.
    ASSERT_TRUE(TestDriver::Click(Cell(2)));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Progress"), Str::Format("{0} / {1}", first->Value(), second->Value()));
    EXPECT_FALSE(TestDriver::IsShown(kInfo + "/Claim"));
    // Its claim, reached another way than the hidden control, pays nothing.
    HeroWallet* wallet = HubRecords::Wallet();
    // Payments are measured from this balance, so the test does not depend on how many gems a new
    // player has.
    const int gems = wallet->Gem();
    // Calls the handler directly, since the driver has no visible control to click. The popup
    // closes, but no reward dialog may follow.
    TestDriver::Find(kInfo)->GetComponent<PopupAchievementInfo>()->OnClaim();
    EXPECT_EQ(wallet->Gem(), gems);
    EXPECT_FALSE(TestDriver::IsShown(kInfo));
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupDialog"));

    ASSERT_TRUE(TestDriver::Click(Cell(1)));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Name"), first->Name());
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Content"), first->GetDescription());
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Gem"), std::to_string(first->Gem_reward()));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Progress"), "Claimable");
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Claim")) << TestDriver::LastError();
    EXPECT_EQ(wallet->Gem(), gems + first->Gem_reward());
    // The saved user text must equal what the record produces now, so the gems and the claimed id
    // have to be in the store as well as in memory.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), HubRecords::User()->Text(UserManager::KEY_USER));
    EXPECT_TRUE(HubRecords::User()->Achievement()->ContainAchievements(first->Id()));
    EXPECT_FALSE(TestDriver::IsShown(kInfo));
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Confirmation/Title"), "Achievement Reward");
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Confirmation/Content"),
              Str::Format("You have received {0} gems.", first->Gem_reward()));
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Confirmation/Confirm"));
    // The list behind was redrawn.
    EXPECT_EQ(TestDriver::TextOf(kList + "/Completed"), "Completed : 1/" + std::to_string(total));
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Progress"), "Completed");
    EXPECT_FALSE(TestDriver::IsShown(Cell(1) + "/Claim"));
    EXPECT_FALSE(TestDriver::Find(Cell(1) + "/Icon")->GetComponent<Image>()->grey);

    // Claimed: the detail says so, and a second claim pays nothing.
    ASSERT_TRUE(TestDriver::Click(Cell(1)));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Progress"), "Completed!");
    EXPECT_FALSE(TestDriver::IsShown(kInfo + "/Claim"));
    // The counter still meets the target here, so only the recorded claim can stop a second
    // payment. The balance must stay at one reward above the start.
    TestDriver::Find(kInfo)->GetComponent<PopupAchievementInfo>()->OnClaim();
    EXPECT_EQ(wallet->Gem(), gems + first->Gem_reward());
}

// A claimed id whose definition is gone still counts.
TEST_F(HubGame, AchievementCountKeepsClaimedIdsWithoutADefinition) {
    ReachHubWithClass();
    // The id goes straight into the player's record and matches no entry in the dictionary.
    ASSERT_TRUE(HubRecords::User()->Achievement()->AddAchievement("ACH_REMOVED_LONG_AGO"));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Achievements"));
    const int total = static_cast<int>(Datas::GetDict<AchievementDataDictionary>()->Datas().size());
    // The two numbers have different sources: the 1 comes from the claimed ids in the record, the
    // total from the definitions. Counting only listed entries that are claimed would show 0.
    EXPECT_EQ(TestDriver::TextOf(kList + "/Completed"), "Completed : 1/" + std::to_string(total));
    TestDriver::Back();
    EXPECT_FALSE(TestDriver::IsShown(kList));
}
