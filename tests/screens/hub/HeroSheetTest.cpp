// The hero sheet through the driver: the attribute page's spending, the statistics
// page, the paid reset and the class change.
#include <string>

#include "HubFixture.h"
#include "combat/CombatHelper.h"
#include "core/config/GlobalConfiguration.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/hero/HeroInfoBuilder.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/text/TextFormat.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/hero/HeroSheetBuilder.h"

using hubtest::HubGame;

namespace {
// The order of these constants matters: the two built from kSheet and each other need the earlier
// string to exist, and strings at namespace scope in one file are initialised from top to bottom.
const std::string kSheet = "UI/Popups/PopupHeroInformation";
const std::string kPage = kSheet + "/Attributes";
// One PopupDialog has two faces. Questions with a Confirm and a Cancel button are read under
// Options, notices that are only acknowledged under Confirmation, so a test that reads the wrong
// one misses the dialog it expects.
const std::string kOptions = "UI/Popups/PopupDialog/Options";
const std::string kConfirmation = "UI/Popups/PopupDialog/Confirmation";

// Reads an attribute row as the player sees it, such as "12 + 0": the base value, then the bonus.
// The name is the row's node name, so it is "Intelligence" here although the hero's record says
// Intelligent.
std::string Row(const std::string& name) { return TestDriver::TextOf(kPage + "/" + name + "/Value"); }
}  // namespace

// Shared steps for the sheet tests. They change the hero's record directly, open the sheet through
// its button, and then compare the labels with the record, the builder and the store.
class HeroSheetGame : public HubGame {
protected:
    // Looked up on each call, so a test that restarts the game does not go on with a pointer from
    // before the restart.
    HeroStats* Stats() { return HubRecords::Stats(); }
    // Needs the hub's main panel in front, because it presses the hero icon there. A failed ASSERT
    // returns only from this helper, not from the test that called it.
    void OpenSheet() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/UserInformation/HeroIcon")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::IsShown(kPage));
    }
};

// Follows one pool of 7 points through spending, cancelling and confirming. Spending is pending on
// the page until Confirm: the labels move at once, while the hero's record must not.
TEST_F(HeroSheetGame, ShowsClassLevelAndExperienceAndSpendsPointsWithPlusAndPlusFive) {
    ReachHubWithClass();
    LevelData* table = Stats()->GetHeroData()->GetLevelData();
    // Experience and points are set before the sheet opens, since the page takes its values from
    // the hero at that moment.
    Stats()->SetExpAbsolutely(35);
    Stats()->Attributes().SetUndistributedPoint(7);
    OpenSheet();
    EXPECT_FALSE(TestDriver::FindByText("Hero Information: coming soon"));
    EXPECT_EQ(TestDriver::TextOf(kPage + "/HeroName"), "Warrior - Level 1");
    const int64_t next = table->GetNextLevelExp(1);
    // The expected text is computed from the loaded level table, so it follows the data. With a
    // threshold of 100, 35 points would read "Exp: 35/100 (35.00%)".
    EXPECT_EQ(TestDriver::TextOf(kPage + "/HeroExp"),
              Str::Format("Exp: 35/{0} ({1:F2}%)", next, 35.0f * 100.0f / static_cast<float>(next)));
    EXPECT_FALSE(TestDriver::IsShown(kSheet + "/Stats"));

    // A reference to the shared builder, not a snapshot: the same variable must show the
    // recomputed strength after Confirm further down.
    const HeroInfoBuilder& info = HeroSheetBuilder::Get();
    const std::string strength = std::to_string(info.basestrength);
    EXPECT_EQ(Row("Strength"), strength + " + 0");
    EXPECT_EQ(TestDriver::TextOf(kPage + "/FreePoints"), "7");
    EXPECT_TRUE(TestDriver::IsInteractable(kPage + "/Confirm"));

    ASSERT_TRUE(TestDriver::Click(kPage + "/Strength/Add"));
    // The builder still holds the unspent base here, so the pending point is added by hand in the
    // expected text.
    EXPECT_EQ(Row("Strength"), std::to_string(info.basestrength + 1) + " + 0");
    ASSERT_TRUE(TestDriver::Click(kPage + "/Agility/Add5"));
    EXPECT_EQ(Row("Agility"), std::to_string(info.baseagility + 5) + " + 0");
    // 7 points less 1 for strength and 5 for agility leave 1.
    EXPECT_EQ(TestDriver::TextOf(kPage + "/FreePoints"), "1");
    // +5 with one point left adds one.
    ASSERT_TRUE(TestDriver::Click(kPage + "/Vitality/Add5"));
    EXPECT_EQ(Row("Vitality"), std::to_string(info.basevitality + 1) + " + 0");
    EXPECT_EQ(TestDriver::TextOf(kPage + "/FreePoints"), "0");
    // At zero free points the button must be off and a press must be refused, even on a row that
    // has not been touched.
    EXPECT_FALSE(TestDriver::IsInteractable(kPage + "/Dexterity/Add"));
    EXPECT_FALSE(TestDriver::Click(kPage + "/Dexterity/Add"));

    // Cancel gives every point back.
    ASSERT_TRUE(TestDriver::Click(kPage + "/Cancel"));
    EXPECT_EQ(Row("Strength"), strength + " + 0");
    EXPECT_EQ(Row("Agility"), std::to_string(info.baseagility) + " + 0");
    EXPECT_EQ(TestDriver::TextOf(kPage + "/FreePoints"), "7");
    // The labels alone could hide a mistake, so the record is checked too: no point may have
    // reached it before Confirm.
    EXPECT_EQ(Stats()->Attributes().UndistributedPoint(), 7);
    EXPECT_EQ(Stats()->Attributes().DistributedStrength(), 0);

    // Confirm writes the points into the hero and saves.
    const int baseStrength = info.basestrength;
    // Three single presses out of the restored 7 leave 4 in the record after Confirm.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TestDriver::Click(kPage + "/Strength/Add"));
    ASSERT_TRUE(TestDriver::Click(kPage + "/Confirm"));
    EXPECT_EQ(Stats()->Attributes().DistributedStrength(), 3);
    EXPECT_EQ(Stats()->Attributes().UndistributedPoint(), 4);
    // Compares the stored text with what the record would write now. A Confirm that changed only
    // the memory would differ here.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_HERO), HubRecords::User()->Text(UserManager::KEY_HERO));
    // The page draws the recomputed values, without the spending colour.
    EXPECT_EQ(info.basestrength, baseStrength + 3);
    EXPECT_EQ(Row("Strength"), std::to_string(baseStrength + 3) + " + 0");
    EXPECT_EQ(TestDriver::TextOf(kPage + "/FreePoints"), "4");
}

// Covers both limits of the pool: no points at all, and more presses than points.
TEST_F(HeroSheetGame, WithoutFreePointsEveryButtonIsOffAndThreePressesOnTwoPointsAddTwo) {
    ReachHubWithClass();
    OpenSheet();
    for (const char* row : {"Strength", "Agility", "Vitality", "Dexterity", "Intelligence"}) {
        EXPECT_FALSE(TestDriver::IsInteractable(kPage + "/" + row + "/Add")) << row;
        EXPECT_FALSE(TestDriver::IsInteractable(kPage + "/" + row + "/Add5")) << row;
    }
    EXPECT_FALSE(TestDriver::IsInteractable(kPage + "/Confirm"));
    EXPECT_FALSE(TestDriver::IsInteractable(kPage + "/Cancel"));
    ASSERT_TRUE(TestDriver::Click(kSheet + "/Close"));

    // The record is changed while the sheet is closed, so the next opening has to pick the points
    // up.
    Stats()->Attributes().SetUndistributedPoint(2);
    OpenSheet();
    const int base = HeroSheetBuilder::Get().basedexterity;
    EXPECT_TRUE(TestDriver::Click(kPage + "/Dexterity/Add"));
    EXPECT_TRUE(TestDriver::Click(kPage + "/Dexterity/Add"));
    // With 2 points the first two presses succeed and the third returns false, so the row stops at
    // base + 2.
    EXPECT_FALSE(TestDriver::Click(kPage + "/Dexterity/Add"));
    EXPECT_EQ(Row("Dexterity"), std::to_string(base + 2) + " + 0");
    // Closing without a confirmation discards the spending.
    ASSERT_TRUE(TestDriver::Click(kSheet + "/Close"));
    OpenSheet();
    EXPECT_EQ(Row("Dexterity"), std::to_string(base) + " + 0");
    // The record still has both points, so the discarded spending cost the hero nothing.
    EXPECT_EQ(Stats()->Attributes().UndistributedPoint(), 2);
}

TEST_F(HeroSheetGame, ReadsTheHeroAfreshAndShowsMaxAtTheTopLevel) {
    ReachHubWithClass();
    // The equipment panel drew the hero; points change afterwards.
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    // Taken after the equipment panel has filled the builder. The points set next make that result
    // stale, and a sheet that reused it would show this number instead of one 4 higher.
    const int before = HeroSheetBuilder::Get().baseintelligent;
    Stats()->Attributes().SetDistributedIntelligent(4);
    // Back to the main panel, where the hero icon that OpenSheet presses is found.
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelEquipment/ShareContent/Hub"));
    OpenSheet();
    EXPECT_EQ(Row("Intelligence"), std::to_string(before + 4) + " + 0");
    ASSERT_TRUE(TestDriver::Click(kSheet + "/Close"));

    // At the top level there is no next threshold to show, so the 999 points must not appear in
    // the text.
    Stats()->SetHeroLevel(GlobalConfiguration::Hero().MAX_LEVEL());
    Stats()->SetExpAbsolutely(999);
    OpenSheet();
    EXPECT_EQ(TestDriver::TextOf(kPage + "/HeroName"),
              "Warrior - Level " + std::to_string(GlobalConfiguration::Hero().MAX_LEVEL()));
    EXPECT_EQ(TestDriver::TextOf(kPage + "/HeroExp"), "Exp: MAX");
    ASSERT_TRUE(TestDriver::Click(kSheet + "/Close"));

    // A broken table with a zero threshold shows 0 % instead of dividing by it.
    Stats()->SetHeroLevel(2);
    // The table is indexed by the level itself, so entry 2 is the threshold for a level 2 hero.
    // The 999 experience set earlier is still there, which gives "999/0". This changes the loaded
    // table in place, so it comes last in the test.
    Stats()->GetHeroData()->GetLevelData()->exps[2] = 0;
    OpenSheet();
    EXPECT_EQ(TestDriver::TextOf(kPage + "/HeroExp"), "Exp: 999/0 (0.00%)");
}

// Here the sheet is opened from the equipment panel, which stays behind it and must not keep its
// old numbers after the sheet closes.
TEST_F(HeroSheetGame, ConfirmedPointsRedrawTheEquipmentPanelWhenTheSheetCloses) {
    ReachHubWithClass();
    Stats()->Attributes().SetUndistributedPoint(5);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    const std::string info = "UI/Panels/PanelEquipment/BasicInformation/AttributeInfo";
    const std::string before = TestDriver::TextOf(info);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelEquipment/BasicInformation/MoreInformation"))
        << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::IsShown(kPage));
    // Uses all 5 points in one press, so the strength line is certain to change.
    ASSERT_TRUE(TestDriver::Click(kPage + "/Strength/Add5"));
    ASSERT_TRUE(TestDriver::Click(kPage + "/Confirm"));
    ASSERT_TRUE(TestDriver::Click(kSheet + "/Close"));
    const std::string after = TestDriver::TextOf(info);
    EXPECT_NE(after, before);
    // The first line of the panel's text is the total strength. Checking it as well as the
    // difference shows that the new text is right, not just new.
    EXPECT_EQ(after.substr(0, after.find('\n')), std::to_string(HeroSheetBuilder::Get().strength()));
}

TEST_F(HeroSheetGame, TheStatisticsPageListsElevenRowsFromTheBuilder) {
    ReachHubWithClass();
    OpenSheet();
    ASSERT_TRUE(TestDriver::Click(kSheet + "/NavigationPage/Next"));
    EXPECT_EQ(TestDriver::TextOf(kSheet + "/NavigationPage/Page"), "02/02");
    EXPECT_FALSE(TestDriver::IsShown(kPage));
    ASSERT_TRUE(TestDriver::IsShown(kSheet + "/Stats"));
    const HeroInfoBuilder& b = HeroSheetBuilder::Get();
    // The expected values come from the same builder that feeds the page, so the test checks
    // labels, order and formats rather than the formulas. The order here is the order of the rows
    // on the page.
    const std::pair<std::string, std::string> rows[] = {
        {"Physical ATK", Str::Format("{0}-{1}", b.minPhysicalDamage(), b.maxPhysicalDamage())},
        {"Magical ATK", Str::Format("{0}-{1}", b.minMagicalDamage(), b.maxMagicalDamage())},
        {"Attack Speed", std::to_string(b.attackSpeed())},
        {"Attack Rating", std::to_string(b.attackRating())},
        {"Critical Chance", Str::Format("{0}({1:F2}%)", b.criticalChance(),
                                        CombatHelper::GetCriticalHitPercent(b.criticalChance()) * 100.0f)},
        {"Critical Damage", std::to_string(b.criticalDamage()) + "%"},
        {"HP", std::to_string(b.hp())},
        {"Physical DEF", std::to_string(b.physicalDefense())},
        {"Magical DEF", std::to_string(b.magicalDefense())},
        {"Evasion", std::to_string(b.evasion())},
        {"HP Regenation", std::to_string(b.hpRecoveryPoint())},
    };
    for (int i = 0; i < 11; ++i) {
        // The rows on the page count from 1 and the array from 0: entry 4, the critical chance, is
        // compared with Row5.
        const std::string row = kSheet + "/Stats/Row" + std::to_string(i + 1);
        EXPECT_EQ(TestDriver::TextOf(row + "/key"), rows[i].first);
        EXPECT_EQ(TestDriver::TextOf(row + "/value"), rows[i].second) << rows[i].first;
    }
    // Keeps the comparison meaningful: a builder that was never filled could match the page with
    // zeros on both sides.
    EXPECT_GT(b.hp(), 0);
    // Shown again, the sheet opens on the attribute page.
    ASSERT_TRUE(TestDriver::Click(kSheet + "/Close"));
    OpenSheet();
    EXPECT_EQ(TestDriver::TextOf(kSheet + "/NavigationPage/Page"), "01/02");
    EXPECT_FALSE(TestDriver::IsShown(kSheet + "/Stats"));
}

// Needs no running game, so it is a plain TEST. The helper returns a fraction: 16000 gives 0.5,
// which times 100 prints as 50.00.
TEST(HeroSheetStatRule, ACriticalRateOf16000ShowsFiftyPercent) {
    EXPECT_EQ(Str::Format("{0}({1:F2}%)", 16000, CombatHelper::GetCriticalHitPercent(16000) * 100.0f), "16000(50.00%)");
}

// Goes through the question twice, first refusing and then accepting, and checks the record, the
// store and the screens after the reset.
TEST_F(HeroSheetGame, ResetForGemsTakesExactlyTheCostAndShowsTheNoticeOnTheHub) {
    ReachHubWithClass();
    const int cost = GlobalConfiguration::Hero().RESET_ATTRIBUTE_COST();
    Stats()->SetHeroLevel(3);
    Stats()->Attributes().SetDistributedStrength(6);
    Stats()->Attributes().SetUndistributedPoint(4);
    // Exactly the cost, which also tests the boundary: a balance equal to the price is enough and
    // ends at 0.
    HubRecords::Wallet()->SetGem(cost);
    OpenSheet();
    ASSERT_TRUE(TestDriver::Click(kSheet + "/ResetPoints"));
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Title"), "Reset Attributes?");
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Content"),
              Str::Format("Do you want to spend {0} gems to get back all distributed points?", cost));
    // "No" changes nothing.
    ASSERT_TRUE(TestDriver::Click(kOptions + "/Cancel"));
    EXPECT_EQ(Stats()->Attributes().DistributedStrength(), 6);
    EXPECT_EQ(HubRecords::Wallet()->Gem(), cost);

    // Refusing the question leaves the sheet open, so its reset button can be pressed again
    // straight away.
    ASSERT_TRUE(TestDriver::Click(kSheet + "/ResetPoints"));
    ASSERT_TRUE(TestDriver::Click(kOptions + "/Confirm"));
    EXPECT_EQ(HubRecords::Wallet()->Gem(), 0);
    EXPECT_EQ(Stats()->Attributes().DistributedStrength(), 0);
    // The refund is expected from the level, not from the 6 spent and 4 free points: level 3 is
    // two levels above the first, hence the factor 2.
    const int free = GlobalConfiguration::Hero().ATTRIBUTE_POINT_PER_LEVEL() * 2;
    EXPECT_EQ(Stats()->Attributes().UndistributedPoint(), free);
    EXPECT_EQ(HubRecords::Tracking()->GetValue(HeroTracking::TK_RESET_ATT), 1);
    // Both records are compared with the store, so the reset has to be saved as a whole and not
    // just its hero part.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), HubRecords::User()->Text(UserManager::KEY_USER));
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_HERO), HubRecords::User()->Text(UserManager::KEY_HERO));
    // The sheet must be gone by now, with the notice lying over the hub instead.
    EXPECT_FALSE(TestDriver::IsShown(kSheet));
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    EXPECT_EQ(TestDriver::TextOf(kConfirmation + "/Title"), "Attribute reset");
    EXPECT_EQ(TestDriver::TextOf(kConfirmation + "/Content"),
              Str::Format("You have {0} points to distribute! Please use them wisely !", free));
    EXPECT_EQ(TestDriver::TextOf("UI/Panels/PanelMain/UserInformation/Gem"), "0");
}

TEST_F(HeroSheetGame, ResetWithTooFewGemsOffersTheGemStoreAndChangesNothing) {
    ReachHubWithClass();
    const int cost = GlobalConfiguration::Hero().RESET_ATTRIBUTE_COST();
    Stats()->Attributes().SetDistributedStrength(2);
    // Setting the balance relative to the cost makes the shortfall 30 whatever the configured
    // price is.
    HubRecords::Wallet()->SetGem(cost - 30);
    OpenSheet();
    ASSERT_TRUE(TestDriver::Click(kSheet + "/ResetPoints"));
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Title"), "Reset Attributes?");
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Content"),
              "You need 30 more gems to reset attributes, do you want to get more?");
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Confirm/Text"), "Get more!");
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Cancel/Text"), "No");
    ASSERT_TRUE(TestDriver::Click(kOptions + "/Confirm"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupIAPShop"));
    // Accepting the offer only opens the store: gems, spent points and the reset counter must all
    // stay as they were.
    EXPECT_EQ(HubRecords::Wallet()->Gem(), cost - 30);
    EXPECT_EQ(Stats()->Attributes().DistributedStrength(), 2);
    EXPECT_EQ(HubRecords::Tracking()->GetValue(HeroTracking::TK_RESET_ATT), 0);
}

// The change happens in two steps: the question clears the class and refunds the points, then the
// notice's button starts the game again.
TEST_F(HeroSheetGame, AClassChangeRestartsAndTheHubAsksForAClass) {
    ReachHubWithClass();
    Stats()->SetHeroLevel(4);
    Stats()->Attributes().SetDistributedAgility(5);
    OpenSheet();
    ASSERT_TRUE(TestDriver::Click(kPage + "/ChangeClass"));
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Title"), "Change class");
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Content"), "Do you want to select your class again?");
    ASSERT_TRUE(TestDriver::Click(kOptions + "/Confirm"));
    EXPECT_EQ(TestDriver::TextOf(kConfirmation + "/Title"), "System");
    EXPECT_EQ(TestDriver::TextOf(kConfirmation + "/Content"), "System will now restart!");
    // Checked while the notice is still open, so the class and the points are already reset before
    // the restart.
    EXPECT_FALSE(Stats()->IsSelectClass());
    EXPECT_EQ(Stats()->Attributes().DistributedAgility(), 0);
    // Level 4 is three levels above the first, so three levels' worth of points come back,
    // whatever was spent on agility.
    EXPECT_EQ(Stats()->Attributes().UndistributedPoint(), GlobalConfiguration::Hero().ATTRIBUTE_POINT_PER_LEVEL() * 3);
    ASSERT_TRUE(TestDriver::Click(kConfirmation + "/Confirm"));
    // Gives the restart a frame to leave the old main scene. ReachHub stops waiting as soon as a
    // main scene is active, so it could otherwise take the old one for the new.
    TestDriver::Frame();
    ReachHub();
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupChooseClass"));
    // The level outlives the class change; only the class and the distribution of points are given
    // up.
    EXPECT_EQ(HubRecords::Stats()->HeroLevel(), 4);
}
