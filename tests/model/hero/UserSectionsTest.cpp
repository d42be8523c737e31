/*
 * Checks the smaller sections of a user's save: wallet, progress, counters, chest and shop data,
 * and claimed achievements. Each one writes itself as comma-separated fields and reads them back,
 * replacing what it held. Reading takes stored values as they are, while the setters add rules of
 * their own, such as raising events, only going up or refusing duplicates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/hero/HeroAchievement.h"
#include "model/hero/HeroExtraObject.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/items/fixture/RecordsFixture.h"

namespace {

class UserSectionsTest : public RecordsTest {};

// Returns a section's text, so that a test can compare it in one expression. It works for any type
// with a Serialize method that fills a string.
template <class Section>
std::string Write(const Section& s) {
    std::string out;
    s.Serialize(out);
    return out;
}

}  // namespace

TEST_F(UserSectionsTest, WalletRaisesEventsOnlyOnARealChangeAndReadsWithoutEvents) {
    HeroWallet wallet;
    std::vector<int> gold, gems;
    const int a = HeroWallet::onGoldChanged.Add([&](int v) { gold.push_back(v); });
    const int b = HeroWallet::onGemChanged.Add([&](int v) { gems.push_back(v); });
    // A new wallet holds 0, so this is no change and raises no event. Negative gold is accepted,
    // and repeating -5 is again no change.
    wallet.SetGold(0);
    wallet.SetGold(-5);
    wallet.SetGold(-5);
    wallet.AddGem(3);
    EXPECT_EQ(gold, (std::vector<int>{-5}));
    EXPECT_EQ(gems, (std::vector<int>{3}));
    ASSERT_TRUE(wallet.Deserialize("100,7,-2"));
    EXPECT_EQ(gold.size(), 1u) << "reading raises nothing";
    EXPECT_EQ(Write(wallet), "100,7,-2");
    // 100 plus this amount would overflow, so the sum stops at the largest int. The negative case
    // below stops at the smallest in the same way.
    wallet.AddGold(2147483647);
    EXPECT_EQ(wallet.Gold(), 2147483647);
    wallet.SetGold(-2147483647);
    wallet.AddGold(-100);
    EXPECT_EQ(wallet.Gold(), -2147483647 - 1);
    // The events are static and the handlers refer to local lists, so they have to be removed
    // before this test returns.
    HeroWallet::onGoldChanged.Remove(a);
    HeroWallet::onGemChanged.Remove(b);
    wallet.SetGold(1);
    // The four are -5, the upper limit, -2147483647 and the lower limit.
    EXPECT_EQ(gold.size(), 4u) << "no event after unsubscribing";
}

TEST_F(UserSectionsTest, ProgressOnlyRisesThroughItsSetterButReadsAnyValue) {
    HeroProgress progress;
    progress.SetMonsterUnlockedLevel(7);
    progress.SetMonsterUnlockedLevel(3);
    EXPECT_EQ(progress.MonsterUnlockedLevel(), 7);
    // Loading may lower the level, because it bypasses the setter that only lets it rise.
    ASSERT_TRUE(progress.Deserialize("3"));
    EXPECT_EQ(progress.MonsterUnlockedLevel(), 3);
    EXPECT_EQ(Write(progress), "3");
}

TEST_F(UserSectionsTest, TrackingCountersKeepTheirFirstOrder) {
    HeroTracking tracking;
    EXPECT_EQ(Write(tracking), "");
    // With true as the last argument the larger value is kept, so 5 does not replace 7. With false
    // the value is overwritten, but the key keeps its place in the order.
    tracking.SetValue("tk_lv", 7, true);
    tracking.SetValue("tk_lv", 5, true);
    EXPECT_EQ(tracking.GetValue("tk_lv"), 7);
    tracking.AddValue("tk_reset_sk", 2);
    tracking.SetValue("tk_lv", 5, false);
    tracking.AddValue("tk_reset_sk", 1);
    EXPECT_EQ(tracking.GetValue("missing"), 0);
    EXPECT_EQ(Write(tracking), "tk_lv,5,tk_reset_sk,3");
    EXPECT_EQ(tracking.Entries().size(), 2u) << "GetValue adds no key";

    // An empty text is valid and means no counters. Values use the full 64-bit range and may be
    // negative.
    for (const char* text : {"", "tk_lv,5,tk_reset_sk,3", "next_show_ads,9223372036854775807,tk_arena_win,-1"}) {
        HeroTracking read;
        ASSERT_TRUE(read.Deserialize(text)) << text;
        EXPECT_EQ(Write(read), text);
    }
    HeroTracking odd;
    ASSERT_TRUE(odd.Deserialize("tk_lv,5,tk_x"));
    EXPECT_EQ(Write(odd), "tk_lv,5") << "a last odd field is ignored";
    EXPECT_FALSE(odd.Deserialize("tk_lv,five"));

    // A read replaces every counter: the keys read are the ones found afterwards.
    HeroTracking again;
    again.SetValue("tk_old", 1, false);
    EXPECT_FALSE(again.Deserialize("tk_lv,1,tk_lv,2")) << "a repeated key";
    ASSERT_TRUE(again.Deserialize("tk_lv,1,tk_arena_win,4"));
    again.AddValue("tk_arena_win", 2);
    // The counter set before the read is gone, so this one starts again from 0 and is appended
    // last. If the old value had survived, it would show 4.
    again.AddValue("tk_old", 3);
    EXPECT_EQ(Write(again), "tk_lv,1,tk_arena_win,6,tk_old,3");
}

TEST_F(UserSectionsTest, ExtraObjectsWriteTheShopSlotsAndReadTimesAs64Bit) {
    HeroExtraObject two(2);
    // Five fixed fields come first, then the shop slots. An empty slot is a single 0; a filled one
    // is 1 followed by four fields, here item 1207 up to price amount 150.
    ASSERT_TRUE(two.Deserialize("2,5400,5380,5000,8600,0,1,1207,3,2,150"));
    EXPECT_EQ(two.FreeChestCount(), 2);
    EXPECT_EQ(two.NextFreeChestTime(), 5400);
    EXPECT_EQ(two.CurrentChestTime(), 5380);
    EXPECT_EQ(two.CurrentNormalShopRefreshTime(), 5000);
    EXPECT_EQ(two.NextNormalShopRefreshTime(), 8600);
    EXPECT_EQ(two.ShopItems()[0], nullptr);
    ASSERT_NE(two.ShopItems()[1], nullptr);
    EXPECT_EQ(two.ShopItems()[1]->Item_id(), 1207);
    EXPECT_EQ(two.ShopItems()[1]->PriceAmount(), 150);
    EXPECT_EQ(Write(two), "2,5400,5380,5000,8600,0,1,1207,3,2,150");

    HeroExtraObject shipped;  // one slot per configured shop slot (8)
    EXPECT_EQ(Write(shipped), "0,0,0,0,0,0,0,0,0,0,0,0,0");
    // Every time here is above the signed 32-bit limit, and 9000000000 does not fit in 32 bits at
    // all.
    const std::string big = "1,4102444800,3000000000,2147483648,9000000000,0,0,0,0,0,0,0,0";
    ASSERT_TRUE(shipped.Deserialize(big));
    EXPECT_EQ(shipped.NextFreeChestTime(), 4102444800);
    EXPECT_EQ(Write(shipped), big);

    HeroExtraObject fewer(1);
    ASSERT_TRUE(fewer.Deserialize("2,5400,5380,5000,8600,0,1,1207,3,2,150"));
    // The second slot of the text is not remembered, so writing the record again loses it.
    EXPECT_EQ(Write(fewer), "2,5400,5380,5000,8600,0") << "read for as many slots as the record holds";
    // A record with two slots needs a field for the second one, even if it is empty.
    EXPECT_FALSE(two.Deserialize("2,5400,5380,5000,8600,0"));
    EXPECT_FALSE(two.Deserialize("2,5400,5380,5000"));
}

TEST_F(UserSectionsTest, AchievementsAreClaimedOnceAndReadWithoutEmptyIds) {
    HeroAchievement claimed;
    EXPECT_TRUE(claimed.AddAchievement("ach_lv10"));
    EXPECT_FALSE(claimed.AddAchievement("ach_lv10"));
    EXPECT_FALSE(claimed.AddAchievement(""));
    EXPECT_TRUE(claimed.AddAchievement("ach_arena"));
    EXPECT_EQ(Write(claimed), "ach_lv10,ach_arena");
    // Empty ids are skipped and the order of the text is kept, not sorted. The ids claimed earlier
    // are replaced.
    ASSERT_TRUE(claimed.Deserialize("b,,a,"));
    EXPECT_EQ(claimed.Achievements(), (std::vector<std::string>{"b", "a"}));
    ASSERT_TRUE(claimed.Deserialize(""));
    EXPECT_TRUE(claimed.Achievements().empty());
}
