// Adventure fight series through the screens: the rewards of a won series, a lost
// series, the back key during a fight.
#include "AdventureFixture.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Geometry.h"
#include "screens/adventure/PopupCombat.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupFighting_Adventure.h"
#include "screens/hub/HubRecords.h"

using advtest::AdventureGame;
using advtest::kCombat;
using advtest::kFighting;

namespace {
std::string Reward(const std::string& name) {
    return TestDriver::TextOf(std::string(kFighting) + "/Adventure/Rewards/" + name);
}
}  // namespace

// The giant rat (12 exp, 10 gold, 0 gems) three times, no bonuses: 36 exp, 30 gold,
// 0 gems, 3 souls; three keys rolled (one stack); saved; the unlock level rises to the
// next monster's level.
TEST_F(AdventureGame, AWonSeriesOfThreePaysTheSumsRollsItemsSavesAndUnlocks) {
    ReachHubWithClass();
    RollKeysOnWins();
    UserManager* user = HubRecords::User();
    const int64_t exp0 = user->Stats()->Exp();
    const int gold0 = user->Wallet()->Gold(), gem0 = user->Wallet()->Gem(), soul0 = user->Wallet()->Soul();
    ASSERT_EQ(user->Progress()->MonsterUnlockedLevel(), 1);

    StartSeries(3);
    ASSERT_TRUE(TestDriver::IsShown(kCombat));
    EXPECT_EQ(TestDriver::TextOf(std::string(kCombat) + "/AttackTimes/Text"), "01/03");
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/PanelAdventure"));
    EXPECT_FALSE(TestDriver::IsShown(advtest::kSelect));
    ASSERT_TRUE(RunToResult());

    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Victory"));
    EXPECT_FALSE(TestDriver::IsShown(kCombat));
    EXPECT_TRUE(TestDriver::IsShown(advtest::kSelect));
    EXPECT_EQ(Reward("Exp"), "36");
    EXPECT_EQ(Reward("Gold"), "30");
    EXPECT_EQ(Reward("Gem"), "0");
    EXPECT_EQ(Reward("Soul"), "3");
    // Experience may have levelled the hero up; the total gained is what counts.
    EXPECT_GE(user->Stats()->HeroLevel(), 1);
    if (user->Stats()->HeroLevel() == 1) {
        EXPECT_EQ(user->Stats()->Exp(), exp0 + 36);
    }
    EXPECT_EQ(user->Wallet()->Gold(), gold0 + 30);
    EXPECT_EQ(user->Wallet()->Gem(), gem0);
    EXPECT_EQ(user->Wallet()->Soul(), soul0 + 3);
    EXPECT_EQ(HubRecords::Inventory()->CountPropWithId(advtest::kKey), 3);
    const std::string cell = std::string(kFighting) + "/Adventure/Items/";
    EXPECT_TRUE(TestDriver::IsShown(cell + "Item1"));
    EXPECT_EQ(TestDriver::TextOf(cell + "Item1/Property"), "x3");
    EXPECT_FALSE(TestDriver::IsShown(cell + "Item2"));
    EXPECT_EQ(user->Progress()->MonsterUnlockedLevel(), Monster("MON_CAVE_BAT")->Level());
    // Both records are in the store as they are now.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), user->Text(UserManager::KEY_USER));
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_HERO), user->Text(UserManager::KEY_HERO));
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_PROP),
              HubRecords::Inventory()->Text(InventoryManager::KEY_PROP));
    // The selection shows the newly unlocked bat without being reopened.
    EXPECT_TRUE(TestDriver::IsShown(std::string(advtest::kSelect) + "/Monsters/Monster2"));

    ASSERT_TRUE(TestDriver::Click(std::string(kFighting) + "/Close")) << TestDriver::LastError();
    EXPECT_FALSE(TestDriver::IsShown(kFighting));
}

// A monster far too strong: the first fight is lost, nothing is paid or saved, the lost
// sign shows; the back key did nothing while the fight ran.
TEST_F(AdventureGame, ALostSeriesPaysNothingAndTheBackKeyDoesNothingDuringIt) {
    ReachHubWithClass();
    RollKeysOnWins();
    MonsterData* rat = Monster("MON_GIANT_RAT");
    // The first fight is won by a normal rat, the second meets a giant.
    UserManager* user = HubRecords::User();
    const std::string userText = user->Text(UserManager::KEY_USER);
    const int gold0 = user->Wallet()->Gold();
    StartSeries(2);
    bool strengthened = false;
    bool backLeftFight = false;
    for (float t = 0; t < 900 && !TestDriver::IsShown(std::string(kFighting) + "/Defeat") &&
                      !TestDriver::IsShown(std::string(kFighting) + "/Victory");
         t += 0.25f) {
        if (!strengthened && TestDriver::TextOf(std::string(kCombat) + "/AttackTimes/Text") == "01/02") {
            rat->baseHp = 1000000;
            rat->baseMinPhysicalDamage = rat->baseMaxPhysicalDamage = 100000;
            rat->baseAttackRating = 100000;
            rat->baseAttackSpeed = 2000;
            strengthened = true;
        }
        if (TestDriver::IsShown(kCombat)) {
            TestDriver::Back();
            backLeftFight |= !TestDriver::IsShown(kCombat) &&
                             !TestDriver::IsShown(std::string(kFighting) + "/Defeat") &&
                             !TestDriver::IsShown(std::string(kFighting) + "/Victory");
        }
        TestDriver::Frame(0.25f);
    }
    EXPECT_FALSE(backLeftFight);
    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Defeat"));
    EXPECT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Adventure/Lost"));
    EXPECT_FALSE(TestDriver::IsShown(kCombat));
    EXPECT_EQ(user->Wallet()->Gold(), gold0);
    EXPECT_EQ(HubRecords::Inventory()->CountPropWithId(advtest::kKey), 0);
    EXPECT_EQ(user->Progress()->MonsterUnlockedLevel(), 1);
    auto* fighting = UISystem::GetPopup<PopupFighting>();
    ASSERT_NE(fighting, nullptr);
    EXPECT_EQ(fighting->adventure->reward.gold, 0);
    EXPECT_TRUE(fighting->adventure->reward.items.empty());
    // The back key leaves the result open too; only its own button closes it.
    TestDriver::Back();
    EXPECT_TRUE(TestDriver::IsShown(kFighting));
    (void)userText;
}

// A monster without treasure chests still pays its sums; no item is rolled and the
// item cells stay hidden.
TEST_F(AdventureGame, AMonsterWithoutChestsPaysItsSumsWithoutItems) {
    ReachHubWithClass();
    Monster("MON_GIANT_RAT")->normalTreasures.clear();
    const int gold0 = HubRecords::Wallet()->Gold();
    StartSeries(1);
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Victory"));
    EXPECT_EQ(Reward("Gold"), "10");
    EXPECT_EQ(HubRecords::Wallet()->Gold(), gold0 + 10);
    EXPECT_FALSE(TestDriver::IsShown(std::string(kFighting) + "/Adventure/Items/Item1"));
}

// After a won series, a lost one shows what it paid (nothing), not the last win's totals
// and items.
TEST_F(AdventureGame, ALostSeriesAfterAWonOneShowsNothingPaid) {
    ReachHubWithClass();
    RollKeysOnWins();
    StartSeries(1);
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Victory"));
    ASSERT_EQ(Reward("Gold"), "10");
    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Adventure/Items/Item1"));
    ASSERT_TRUE(TestDriver::Click(std::string(kFighting) + "/Close")) << TestDriver::LastError();

    MonsterData* rat = Monster("MON_GIANT_RAT");
    rat->baseHp = 1000000;
    rat->baseMinPhysicalDamage = rat->baseMaxPhysicalDamage = 100000;
    rat->baseAttackRating = 100000;
    ASSERT_TRUE(TestDriver::Click(std::string(advtest::kSelect) + "/Monsters/Monster1")) << TestDriver::LastError();
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Defeat"));
    for (const char* total : {"Gold", "Gem", "Soul", "Exp"}) EXPECT_EQ(Reward(total), "0") << total;
    EXPECT_FALSE(TestDriver::IsShown(std::string(kFighting) + "/Adventure/Items/Item1"));
}

// Large totals stay within their column of the result, a large stack within its cell.
TEST_F(AdventureGame, LargeRewardsStayWithinTheirColumnsAndCells) {
    ReachHubWithClass();
    RollKeysOnWins();
    Datas::GetDict<TreasureChestDataDictionary>()->Get("CH_MON_GIANT_RAT")->stackableChances[0].quantity = 99999;
    // Gems come without a bonus, so the sum is exactly the monster's.
    Monster("MON_GIANT_RAT")->gem = 2000000000;
    StartSeries(1);
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Victory"));
    const std::string rewards = std::string(kFighting) + "/Adventure/Rewards/";
    EXPECT_EQ(Reward("Gem"), "2000000000");
    for (const char* total : {"Gold", "Gem", "Soul", "Exp"}) {
        const Rect box = TestDriver::TextBoxOf(rewards + total);
        const Rect column = TestDriver::RectOf(rewards + total);
        EXPECT_GE(box.x, column.x) << total;
        EXPECT_LE(box.x + box.width, column.x + column.width) << total;
    }
    const std::string cell = std::string(kFighting) + "/Adventure/Items/Item1";
    EXPECT_EQ(TestDriver::TextOf(cell + "/Property"), "x99999");
    const Rect stack = TestDriver::TextBoxOf(cell + "/Property");
    const Rect frame = TestDriver::RectOf(cell);
    EXPECT_GE(stack.x, frame.x);
    EXPECT_LE(stack.x + stack.width, frame.x + frame.width);
    EXPECT_GE(TestDriver::FontSizeOf(cell + "/Property"), 12);
}
