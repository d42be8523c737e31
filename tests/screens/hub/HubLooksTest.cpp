// What the hub screens show matches what a player can do: the gem-store offer of the
// "Not enough gems" dialog, wallet numbers, slot captions, page arrows at the ends.
#include <string>

#include "HubFixture.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroWallet.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"

using hubtest::HubGame;

// Opens the dialog directly instead of through a purchase, and follows both of its answers.
TEST_F(HubGame, TheNotEnoughGemsConfirmOpensTheGemStore) {
    ReachHubWithClass();
    UISystem::ShowPopup<PopupDialog>()->ShowOptionDialog().ShowNotEnoughGem(40);
    ASSERT_TRUE(TestDriver::IsShown("UI/Popups/PopupDialog/Options"));
    // The button is found by its caption here, not by its path, so the caption is tested along
    // with the press.
    ASSERT_TRUE(TestDriver::Click("Ok")) << TestDriver::LastError();
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupDialog"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupIAPShop"));
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupIAPShop/Title"), "Gem Store");
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupIAPShop/Close")) << TestDriver::LastError();

    // "Later" only closes the dialog.
    UISystem::ShowPopup<PopupDialog>()->ShowOptionDialog().ShowNotEnoughGem(40);
    ASSERT_TRUE(TestDriver::Click("Later")) << TestDriver::LastError();
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupIAPShop"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
}

// Each balance must end before whatever stands to its right, however many digits it has.
TEST_F(HubGame, LargeWalletSumsStayBeforeTheNextCurrencysIcon) {
    ReachHubWithClass();
    const std::string info = "UI/Panels/PanelMain/UserInformation/";
    HeroWallet* wallet = HubRecords::Wallet();
    // One digit, six digits and the largest 32-bit int, which has ten.
    for (int sum : {7, 123456, 2147483647}) {
        wallet->SetGold(sum);
        wallet->SetGem(sum);
        wallet->SetSoul(sum);
        TestDriver::Frame();
        const Rect bar = TestDriver::RectOf(info + "Bar");
        // The limits are read from the live layout, so they follow when the bar is rearranged.
        // Soul is last in the row and has no icon after it, so its limit is the bar's right edge.
        const struct {
            const char* label;
            float end;  // where the next currency's icon, or the bar, begins
        } row[] = {{"Gold", TestDriver::RectOf(info + "GemIcon").x},
                   {"Gem", TestDriver::RectOf(info + "SoulIcon").x},
                   {"Soul", bar.x + bar.width}};
        for (const auto& c : row) {
            EXPECT_EQ(TestDriver::TextOf(info + c.label), std::to_string(sum));
            const Rect box = TestDriver::TextBoxOf(info + c.label);
            // Measures the drawn text, not the label's rectangle, which could fit while the digits
            // run out of it.
            EXPECT_LE(box.x + box.width, c.end) << c.label << " " << sum;
            // Shrinking is the way to fit, but only down to size 14, so the number stays readable.
            EXPECT_GE(TestDriver::FontSizeOf(info + c.label), 14) << c.label;
        }
    }
    // A small sum keeps the full size.
    wallet->SetGold(7);
    // The component's fontSize is the size it was given, while FontSizeOf is the size it is drawn
    // at. Equal values mean no shrinking, and as the largest sum was shown just before, the text
    // must also grow back.
    auto* gold = TestDriver::Find(info + "Gold")->GetComponent<Text>();
    EXPECT_EQ(TestDriver::FontSizeOf(info + "Gold"), gold->fontSize);
}

// Ten-digit balances on the shop and the alchemy screen shrink to stay in their boxes,
// as the hub's wallet does.
TEST_F(HubGame, LargeBalancesOnTheShopAndAlchemyScreensStayInTheirBoxes) {
    ReachHubWithClass();
    HeroWallet* wallet = HubRecords::Wallet();
    const struct {
        const char* button;  // on the hub
        const char* label;   // the balance
        const char* next;    // what follows it on the row ("" for the label's own end)
    } cases[] = {
        {"Shop", "UI/Panels/PanelShop/Balances/Gold", "UI/Panels/PanelShop/Balances/GemIcon"},
        {"Shop", "UI/Panels/PanelShop/Balances/Gem", "UI/Panels/PanelShop/Balances/SoulIcon"},
        {"Shop", "UI/Panels/PanelShop/Balances/Soul", ""},
        {"Alchemy", "UI/Panels/PanelAlchemy/Gold", ""},
    };
    // Each case starts on the hub and returns to it, so the balance is set before the screen opens
    // and is drawn afresh for each sum.
    for (const auto& c : cases) {
        for (int sum : {7, 1234567890, 2147483647}) {
            SCOPED_TRACE(std::string(c.label) + " " + std::to_string(sum));
            wallet->SetGold(sum);
            wallet->SetGem(sum);
            wallet->SetSoul(sum);
            ASSERT_TRUE(TestDriver::Click(std::string("UI/Panels/PanelMain/Buttons/") + c.button))
                << TestDriver::LastError();
            TestDriver::Frame();
            EXPECT_EQ(TestDriver::TextOf(c.label), std::to_string(sum));
            const Rect own = TestDriver::RectOf(c.label);
            // An empty next means that nothing follows the balance, so the limit is the right edge
            // of its own box. Otherwise it is the left edge of the following icon.
            const float end = *c.next ? TestDriver::RectOf(c.next).x : own.x + own.width;
            const Rect box = TestDriver::TextBoxOf(c.label);
            EXPECT_LE(box.x + box.width, end);
            // Catches a number that fits the width only by wrapping onto a second line.
            EXPECT_LE(box.height, own.height);
            EXPECT_GE(TestDriver::FontSizeOf(c.label), 14);
            // Only the one-digit sum is sure to need no shrinking, so only there must the drawn
            // size equal the set size.
            if (sum == 7) {
                EXPECT_EQ(TestDriver::FontSizeOf(c.label), TestDriver::Find(c.label)->GetComponent<Text>()->fontSize);
            }
            // Leaves the screen, because the next round presses a button on the main panel.
            TestDriver::Back();
            ASSERT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
        }
    }
}

// Walks a list of two pages from end to end, then looks at a list of one page. At each end the
// arrow's look and its refusal of a press must agree.
TEST_F(HubGame, PageArrowsAtTheEndsLookDisabledAndDoNothing) {
    ReachHubWithClass();
    // Three helms are enough to fill a second page; they differ only in level, from 1 to 3.
    for (int i = 0; i < 3; ++i) GiveEquipment("EQ_IRON_HELM", 1, 1, i + 1);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelEquipment/EquipmentContent/Slots/Helm"));
    const std::string nav = "UI/Popups/PopupEquipmentChange/NavigationPage/";
    ASSERT_EQ(TestDriver::TextOf(nav + "Page"), "01/02");
    EXPECT_TRUE(TestDriver::LooksDisabled(nav + "Previous"));
    // The arrow's caption is checked as well as the button, since a dimmed button with a bright
    // caption would still look usable.
    EXPECT_TRUE(TestDriver::LooksDisabled(nav + "Previous/Text"));
    EXPECT_FALSE(TestDriver::Click(nav + "Previous"));
    EXPECT_FALSE(TestDriver::LooksDisabled(nav + "Next"));
    // The page number stands in the same navigation bar but must not be dimmed along with the
    // arrow.
    EXPECT_FALSE(TestDriver::LooksDisabled(nav + "Page"));
    ASSERT_TRUE(TestDriver::Click(nav + "Next")) << TestDriver::LastError();
    EXPECT_EQ(TestDriver::TextOf(nav + "Page"), "02/02");
    EXPECT_TRUE(TestDriver::LooksDisabled(nav + "Next"));
    EXPECT_FALSE(TestDriver::Click(nav + "Next"));
    // Leaving the first page has to bring the other arrow back to life.
    EXPECT_FALSE(TestDriver::LooksDisabled(nav + "Previous"));
    // The cards and their buttons look as they work.
    EXPECT_FALSE(TestDriver::LooksDisabled("UI/Popups/PopupEquipmentChange/Candidate1/Wear"));

    // A single page: both arrows look disabled.
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupEquipmentChange/Close"));
    // The test hands out no boots, and the label still reads "01/01", not a page count of zero.
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelEquipment/EquipmentContent/Slots/Boots"));
    EXPECT_EQ(TestDriver::TextOf(nav + "Page"), "01/01");
    EXPECT_TRUE(TestDriver::LooksDisabled(nav + "Previous"));
    EXPECT_TRUE(TestDriver::LooksDisabled(nav + "Next"));
}
