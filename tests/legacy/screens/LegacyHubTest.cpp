// The first-generation hub and its bar through the driver: the hub's "Classic" entry,
// each panel's title, analytics screen and tutorial page, the bar's values and the
// back key's routes.
#include <algorithm>
#include <string>

#include "LegacyHubFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/hero/HeroStats.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubRecords.h"

using legacytest::kMainOld;
using legacytest::LegacyHubGame;

// Checks the way into the classic hub and what its shared bar shows, from the developer option
// that reveals the entry to the quit popup behind the back key. Tests that look at a tutorial page
// click through by hand, because ReachClassicHub and Open complete the page before they return.
// The bar test changes the wallet and hero stats directly and expects the texts to follow through
// their change events, without reopening the panel.
TEST_F(LegacyHubGame, TheClassicButtonIsAbsentWithoutTheDeveloperOption) {
    DeveloperOptions::SetEnabled(false);
    ReachHubWithClass();
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain/Tips"));
    EXPECT_FALSE(TestDriver::Find("UI/Panels/PanelMain/Classic"));
    EXPECT_FALSE(TestDriver::Find(kMainOld + "/TestButtons"));
}

TEST_F(LegacyHubGame, ClassicOpensTheFirstGenerationHubWithItsTitleScreenAndTutorial) {
    // Stops at the main hub, since ReachClassicHub would complete tutorial 1 before it could be
    // checked.
    ReachHubWithClass();
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Classic")) << TestDriver::LastError();
    TestDriver::Frame();
    EXPECT_TRUE(TestDriver::IsShown(kMainOld));
    EXPECT_FALSE(TestDriver::FindByText("Classic Hub: coming soon"));
    EXPECT_EQ(TestDriver::TextOf(Bar("PanelMain_Old", "Title")), "Main Menu");
    EXPECT_EQ(LocalAnalytics::CurrentScreen(), "Main Menu");
    EXPECT_EQ(ShownTutorial(), 1);
    PassTutorial();
    // The developer build carries the bar's test buttons.
    EXPECT_TRUE(TestDriver::IsShown(kMainOld + "/TestButtons/TestSave"));
}

TEST_F(LegacyHubGame, EachPanelSetsTheTitleReportsItsScreenOpensItsTutorialAndBackReturnsToTheHub) {
    ReachClassicHub();
    struct Case {
        std::string button, panel, title, screen;
        int tutorial;
    };
    // Each row gives the button path, the panel's object name, the bar title, the analytics screen
    // and the number of the tutorial page expected on the first visit.
    const Case cases[] = {
        {kMainOld + "/Buttons/Shop", "PanelShop_Old", "Shop", "Shop", 4},
        {kMainOld + "/Buttons/Alchemy", "PanelAlchemy_Old", "Alchemy", "Alchemy", 7},
        {kMainOld + "/Buttons/Chest", "PanelChest", "Chest", "Chest", 8},
        {kMainOld + "/Tabs/Equipment", "PanelEquipment_Old", "Equipment", "Equipment", 2},
        {kMainOld + "/Tabs/Inventory", "PanelInventory_Old", "Inventory", "Inventory", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // Clicked directly and not through Open, which would pass the tutorial before its number
        // is read.
        ASSERT_TRUE(TestDriver::Click(c.button)) << TestDriver::LastError();
        TestDriver::Frame();
        EXPECT_TRUE(TestDriver::IsShown("UI/Panels/" + c.panel));
        EXPECT_EQ(TestDriver::TextOf(Bar(c.panel, "Title")), c.title);
        if (!c.screen.empty()) {
            EXPECT_EQ(LocalAnalytics::CurrentScreen(), c.screen);
        }
        EXPECT_EQ(ShownTutorial(), c.tutorial);
        PassTutorial();
        // Completed, the page does not come back on the next opening.
        TestDriver::Back();
        TestDriver::Frame();
        ASSERT_TRUE(TestDriver::IsShown(kMainOld));
        // The second visit starts with the tutorial completed, so ShownTutorial must find no page
        // and return 0.
        ASSERT_TRUE(TestDriver::Click(c.button));
        TestDriver::Frame();
        EXPECT_EQ(ShownTutorial(), 0);
        TestDriver::Back();
        TestDriver::Frame();
        EXPECT_TRUE(TestDriver::IsShown(kMainOld)) << "back from " << c.panel;
    }
    // The inventory reports its screen once, on its first opening.
    const auto& screens = LocalAnalytics::Screens();
    // The loop opened the inventory twice, so a report on each opening would count 2 here.
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "Inventory"), 1);
    // The hub's own back key asks to quit.
    TestDriver::Back();
    TestDriver::Frame();
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupQuit"));
}

TEST_F(LegacyHubGame, TheBarFollowsGoldGemsLevelAndExperienceAndNeverResetsTheGems) {
    ReachHubWithClass();
    // Set before the classic hub is first opened, so an opening that overwrote the balance would
    // show up in the checks below.
    Wallet()->SetGem(345);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Classic"));
    TestDriver::Frame();
    PassTutorial();
    EXPECT_EQ(TestDriver::TextOf(Bar("PanelMain_Old", "Gem")), "345");
    EXPECT_EQ(Wallet()->Gem(), 345);

    // No frame is run between these changes and the reads, so the bar has to redraw within the
    // setter calls.
    Wallet()->SetGold(9876);
    Wallet()->AddGem(5);
    EXPECT_EQ(TestDriver::TextOf(Bar("PanelMain_Old", "Gold")), "9876");
    EXPECT_EQ(TestDriver::TextOf(Bar("PanelMain_Old", "Gem")), "350");

    HeroStats* stats = HubRecords::Stats();
    LevelData* table = stats->GetHeroData()->GetLevelData();
    stats->SetHeroLevel(3);
    // Fixes the experience needed at level 3 to a round number: 1234 of 5000 is 0.2468, shown as
    // "24.68%" and as the bar's fill.
    table->exps[3] = 5000;
    stats->SetExpAbsolutely(1234);
    stats->SetHeroLevel(3);  // raises the level event, which redraws the bar
    EXPECT_EQ(TestDriver::TextOf(Bar("PanelMain_Old", "Level")), "3");
    EXPECT_EQ(TestDriver::TextOf(Bar("PanelMain_Old", "Exp")), "24.68%");
    EXPECT_NEAR(TestDriver::FillOf(Bar("PanelMain_Old", "ExpBar")), 0.2468f, 1e-4);

    // At the top level the bar reads "MAX" and is full, although the experience was last set to
    // 1234.
    stats->SetHeroLevel(GlobalConfiguration::Hero().MAX_LEVEL());
    EXPECT_EQ(TestDriver::TextOf(Bar("PanelMain_Old", "Exp")), "MAX");
    EXPECT_FLOAT_EQ(TestDriver::FillOf(Bar("PanelMain_Old", "ExpBar")), 1.0f);

    // The developer's free gems add to the balance.
    ASSERT_TRUE(TestDriver::Click(kMainOld + "/TestButtons/TestGems"));
    // The balance was 345 + 5 = 350, so a grant of 100000 must end at 100350; a grant that
    // replaced the balance would lose the 350.
    EXPECT_EQ(Wallet()->Gem(), 100350);
}
