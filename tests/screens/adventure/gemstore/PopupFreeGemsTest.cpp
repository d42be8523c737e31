// The first-generation free-gems popup: its two layouts, and a payment of 15 to 24
// gems, saved, only for a video watched to the end.
#include <string>

#include "../EconomyFixture.h"
#include "core/ui/UISystem.h"
#include "platform/services/LocalAds.h"
#include "platform/testing/TestDriver.h"
#include "screens/adventure/gemstore/PopupFreeGems.h"

using econtest::EconomyGame;

namespace {
const std::string kPopup = "UI/Popups/PopupFreeGems";
}

// The three showings run in a fixed order: the skipped video goes first, while the wallet still
// holds 0 gems, so the later bounds measure one payment alone.
TEST_F(EconomyGame, TheFreeGemsPopupPaysAFinishedVideoOnly) {
    ReachHubWithClass();
    UISystem::ShowPopup<PopupFreeGems>();
    EXPECT_TRUE(TestDriver::IsShown(kPopup + "/Available"));
    EXPECT_FALSE(TestDriver::IsShown(kPopup + "/NotAvailable"));

    // The result is scripted before the click that plays the video, and the wallet is read only
    // after a frame has run. A skip leaves the popup open, which the second click on Watch relies
    // on.
    LocalAds::ScriptResults({LocalAds::SKIPPED});
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Available/Watch"));
    TestDriver::Frame();
    EXPECT_EQ(Wallet()->Gem(), 0);
    EXPECT_TRUE(TestDriver::IsShown(kPopup));

    LocalAds::ScriptResults({LocalAds::FINISHED});
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Available/Watch"));
    TestDriver::Frame();
    EXPECT_GE(Wallet()->Gem(), 15);
    EXPECT_LE(Wallet()->Gem(), 24);
    EXPECT_TRUE(UserSaved());
    EXPECT_FALSE(TestDriver::IsShown(kPopup));

    // Readiness is switched off while the popup is closed, so showing it again has to choose the
    // other layout.
    LocalAds::SetReady("rewardedVideo", false);
    UISystem::ShowPopup<PopupFreeGems>();
    EXPECT_FALSE(TestDriver::IsShown(kPopup + "/Available"));
    EXPECT_TRUE(TestDriver::IsShown(kPopup + "/NotAvailable"));
}
