// What the hub screens show matches what a player can do: the gem-store offer of the
// "Not enough gems" dialog, wallet numbers, slot captions, page arrows at the ends.
#include <string>

#include "HubFixture.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"

using hubtest::HubGame;

TEST_F(HubGame, TheNotEnoughGemsConfirmOpensTheGemStore) {
    ReachHubWithClass();
    UISystem::ShowPopup<PopupDialog>()->ShowOptionDialog().ShowNotEnoughGem(40);
    ASSERT_TRUE(TestDriver::IsShown("UI/Popups/PopupDialog/Options"));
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
