/*
 * Drives the UI system through its calls for panels, popups, the back key, input blocking and
 * registration, then compares hooks, log counts and its public state. One panel is current at a
 * time, while shown popups pile up as indices in popupContinueList, and the latest one still open
 * is the current popup. The fixture tests call StartScene first, because screens are registered
 * there and the default panel opens. The last test builds no scene and makes sure the static calls
 * cope without a system.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"

namespace {

using namespace screenfixture;
using Strings = std::vector<std::string>;

TEST_F(ScreenTest, SceneStartRegistersEveryScreenAndOpensTheDefaultPanel) {
    StartScene();
    // The fixture adds intro, hub and shop as panels, and settings, quest, dialog and loading as
    // popups.
    EXPECT_EQ(ui->panels.size(), 3u);
    EXPECT_EQ(ui->popups.size(), 4u);
    EXPECT_EQ(ui->CurrentPanel(), intro);
    // The intro panel was added first, so it has position 0.
    EXPECT_EQ(ui->defaultIndexPanel, 0);
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelIntro"));
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/PanelHub"));
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupDialog"));
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
    EXPECT_EQ(LogCount("Init again?"), 0);  // logged when the system started, before the capture
}

TEST_F(ScreenTest, OpeningAPanelClosesResetsAndOpensInOrder) {
    StartScene();
    EXPECT_EQ(UISystem::OpenPanel<PanelHub>(), hub);
    // The intro panel was open before, but it records nothing, so no OnPreClose stands in front.
    EXPECT_EQ(Hooks(), (Strings{"hub.ResetPanel", "hub.OnPostOpen"}));
    Hooks().clear();
    EXPECT_EQ(UISystem::OpenPanel<PanelShop>(), shop);
    // The old panel hears of its closing before the new one is reset and opened. Code in
    // OnPreClose can therefore rely on the next panel not having been reset yet.
    EXPECT_EQ(Hooks(), (Strings{"hub.OnPreClose", "shop.ResetPanel", "shop.OnPostOpen"}));
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/PanelHub"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelShop"));
}

TEST_F(ScreenTest, APanelOpenedTwiceRunsNoHookTheSecondTime) {
    StartScene();
    UISystem::OpenPanel<PanelHub>();
    Hooks().clear();
    EXPECT_EQ(UISystem::OpenPanel<PanelHub>(), hub);
    EXPECT_TRUE(Hooks().empty());
    EXPECT_EQ(ui->CurrentPanel(), hub);
}

TEST_F(ScreenTest, UnknownScreenTypesGiveNone) {
    StartScene();
    UISystem::OpenPanel<PanelHub>();
    // A failed open must leave the current panel alone: the hub is not closed first.
    EXPECT_EQ(UISystem::OpenPanel<PanelNever>(), nullptr);
    EXPECT_EQ(ui->CurrentPanel(), hub);
    EXPECT_EQ(UISystem::ShowPopup<Popup>(), nullptr);  // exact type: a base never matches
    EXPECT_EQ(UISystem::GetPanel<RecordingPanel>(), nullptr);
    // Hub and shop both derive from RecordingPanel, yet neither is found. LogCount compares whole
    // messages, so spacing and the namespace in the type name must match exactly.
    EXPECT_EQ(LogCount("A panel type" + std::string("screenfixture::RecordingPanel") + " didnt got registered"), 1);
    EXPECT_EQ(UISystem::GetPanel<PanelShop>(), shop);
    EXPECT_EQ(UISystem::GetPopup<PopupQuest>(), quest);
}

TEST_F(ScreenTest, APopupShownTwiceIsClosedOnce) {
    StartScene();
    UISystem::ShowPopup<PopupSettings>();
    UISystem::ShowPopup<PopupQuest>();
    EXPECT_EQ(UISystem::ShowPopup<PopupSettings>(), settings);
    // Showing a popup that is already open runs OnPostShow again.
    EXPECT_EQ(Hooks(), (Strings{"settings.OnPostShow", "quest.OnPostShow", "settings.OnPostShow"}));
    // The stack now reads settings, quest, settings: the second show adds an entry and leaves the
    // first in place.
    EXPECT_EQ(ui->popupContinueList.size(), 3u);
    // The last sibling is drawn over the others, so showing it again also brought it back to the
    // front.
    EXPECT_EQ(settings->gameObject()->GetSiblingIndex(), roots.popups->childCount() - 1);  // drawn on top

    ASSERT_TRUE(TestDriver::Click("Close PopupSettings"));
    EXPECT_FALSE(settings->isOpened());
    // One close removes both settings entries, taking the list from three to one. The entries are
    // popup indices, not pointers, hence PopupIndex.
    EXPECT_EQ(ui->popupContinueList, std::vector<int>{ui->PopupIndex(quest)});
    EXPECT_EQ(ui->CurrentPopup(), quest);
    ASSERT_TRUE(TestDriver::Back());
    EXPECT_FALSE(quest->isOpened());
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
    EXPECT_TRUE(ui->popupContinueList.empty());
}

TEST_F(ScreenTest, BackKeyGoesToTheFrontPopupThenThePanel) {
    StartScene();
    UISystem::OpenPanel<PanelHub>();
    UISystem::ShowPopup<PopupSettings>();
    UISystem::ShowPopup<PopupDialog>()->ShowConfirmationDialog().SetTitle("Hello");
    // Cleared after the screens are up, so the list shows just what the key presses cause.
    Hooks().clear();

    TestDriver::Back();  // the dialog ignores it
    EXPECT_TRUE(dialog->isOpened());
    EXPECT_TRUE(settings->isOpened());
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Confirmation/Confirm"));
    EXPECT_EQ(ui->CurrentPopup(), settings);

    TestDriver::Back();
    EXPECT_FALSE(settings->isOpened());
    EXPECT_EQ(Hooks(), (Strings{"settings.OnPreClose"}));
    TestDriver::Back();
    // The list was not cleared in between, so the earlier close still leads. This third press
    // found no popup open and went to the panel.
    EXPECT_EQ(Hooks(), (Strings{"settings.OnPreClose", "hub.Back"}));
}

TEST_F(ScreenTest, BackKeyWithoutAnyScreenLogs) {
    StartScene();
    // Sets the current panel to none by hand, since the scene start has opened the intro. With no
    // popup open either, the key has nowhere to go.
    ui->currentPanel.reset();
    UISystem::OnUserPressPhysicButton();
    EXPECT_EQ(LogCount("no panel now? "), 1);
}

TEST_F(ScreenTest, InputOffBlocksClicksAndTheBackKey) {
    StartScene();
    UISystem::OpenPanel<PanelHub>();
    UISystem::ShowPopup<PopupSettings>();
    UISystem::EnableUIInteractive(false);
    EXPECT_FALSE(EventSystem::IsEnabled());
    EXPECT_FALSE(TestDriver::Click("Close PopupSettings"));
    TestDriver::Back();
    // Calls the handler itself, which shows that the system checks the switch and does not rely on
    // the event system being off.
    UISystem::OnUserPressPhysicButton();  // even a direct press does nothing
    EXPECT_TRUE(settings->isOpened());
    EXPECT_EQ(LogCount("no panel now? "), 0);

    UISystem::EnableUIInteractive(true);
    // The same click now works, so it was the switch that stopped it before.
    EXPECT_TRUE(TestDriver::Click("Close PopupSettings"));
    EXPECT_FALSE(settings->isOpened());
}

TEST_F(ScreenTest, ClosingAPopupBelowKeepsTheFrontOne) {
    StartScene();
    UISystem::ShowPopup<PopupSettings>();
    UISystem::ShowPopup<PopupQuest>();
    // Settings lies below quest in the stack; taking it out must not change which popup is in
    // front.
    UISystem::ClosePopup<PopupSettings>();
    EXPECT_EQ(ui->CurrentPopup(), quest);
    // A popup closed without a report (its object simply switched off) drops off the
    // stack at the next close report.
    UISystem::ShowPopup<PopupSettings>();
    settings->gameObject()->SetActive(false);
    // The dialog was not open here. A close report from any popup is enough to make the system
    // drop stale entries, so quest comes forward again.
    UISystem::PopupCloseCallback(dialog);
    EXPECT_EQ(ui->CurrentPopup(), quest);
}

TEST_F(ScreenTest, ClosingAnUnregisteredPopupIsLogged) {
    StartScene();
    GameObject* stray = GameObject::Create("Stray");
    // Of the same type as the registered quest popup but a different object, so registration goes
    // by instance and not by type.
    auto* popup = stray->AddComponent<PopupQuest>();
    UISystem::ClosePopup(popup);
    EXPECT_EQ(LogCount("This popup has not registered"), 1);
}

TEST_F(ScreenTest, ClearPopupStackForgetsButClosesNothing) {
    StartScene();
    UISystem::ShowPopup<PopupSettings>();
    UISystem::ClearPopupStack();
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
    // The popup is still on screen but no longer in the stack, so the back key will pass it by.
    EXPECT_TRUE(settings->isOpened());
    UISystem::OpenPanel<PanelHub>();
    TestDriver::Back();  // no current popup: the panel gets the key
    EXPECT_EQ(Hooks().back(), "hub.Back");
}

TEST_F(ScreenTest, DefaultPanelOperations) {
    StartScene();
    UISystem::OpenPanel<PanelShop>();
    Hooks().clear();
    UISystem::OpenDefaultPanel();
    EXPECT_EQ(ui->CurrentPanel(), intro);
    // Only the shop appears, since the intro that opens in its place keeps no record.
    EXPECT_EQ(Hooks(), (Strings{"shop.OnPreClose"}));
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelIntro"));
    Hooks().clear();
    UISystem::OpenDefaultPanel();  // already there: nothing
    EXPECT_TRUE(Hooks().empty());
}

// The panels stand in the order intro 0, hub 1, shop 2, Spare 3. With the shop as default the
// position is 2. Removing the hub moves the shop down to 1, and the position has to follow or it
// would point at Spare. Removing the shop itself sends the default back to 0, the intro.
TEST_F(ScreenTest, UnregisteringMovesTheDefaultPosition) {
    AddPanel<PanelShop>("Spare");  // a second panel of one type is kept but never found first
    StartScene();
    UISystem::RegisterDefaultPanel(shop);
    EXPECT_EQ(ui->defaultIndexPanel, 2);
    UISystem::UnregisterPanel(hub);  // before the default
    EXPECT_EQ(ui->defaultIndexPanel, 1);
    UISystem::UnregisterPanel(shop);  // the default itself
    EXPECT_EQ(ui->defaultIndexPanel, 0);
    UISystem::RegisterPanel(intro);  // twice
    EXPECT_EQ(LogCount("Can't register panel PanelIntro"), 1);
}

TEST_F(ScreenTest, DestroyedScreensUnregisterAndCountAsNone) {
    StartScene();
    UISystem::ShowPopup<PopupSettings>();
    UISystem::ShowPopup<PopupQuest>();
    // Quest was in front. Once destroyed it no longer counts, and settings below it becomes
    // current without any close call.
    Destroy(quest->gameObject());
    EXPECT_EQ(ui->CurrentPopup(), settings);
    EXPECT_EQ(UISystem::GetPopup<PopupQuest>(), nullptr);
    UISystem::OpenPanel<PanelHub>();
    Destroy(hub->gameObject());
    EXPECT_EQ(ui->CurrentPanel(), nullptr);
    // With the current panel destroyed there is nothing to close, and opening another must still
    // work.
    EXPECT_EQ(UISystem::OpenPanel<PanelShop>(), shop);
}

TEST_F(ScreenTest, TemporaryHidePanelTogglesOnlyTheObject) {
    StartScene();
    UISystem::OpenPanel<PanelHub>();
    Hooks().clear();
    UISystem::TemporaryHidePanel(true);
    // The panel is out of sight but stays current, and neither closing nor opening hooks run.
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/PanelHub"));
    UISystem::TemporaryHidePanel(false);
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelHub"));
    EXPECT_TRUE(Hooks().empty());
    EXPECT_EQ(ui->CurrentPanel(), hub);
}

TEST_F(ScreenTest, SessionTimeCountsWholeScaledSeconds) {
    StartScene();
    // 0.125 has an exact binary form, so the steps add up without rounding error. 59.875 is cut to
    // 59, not rounded to 60, and one more step reaches exactly 60.
    Engine::Advance(59.875f, 0.125f);
    EXPECT_EQ(ui->GetSessionTime(), 59);
    Engine::Advance(0.125f, 0.125f);
    EXPECT_EQ(ui->GetSessionTime(), 60);
}

TEST(UISystemStatics, DoNothingWithoutAScreenManager) {
    EXPECT_EQ(UISystem::OpenPanel<PanelHub>(), nullptr);
    EXPECT_EQ(UISystem::ShowPopup<PopupQuest>(), nullptr);
    UISystem::UnregisterPanel(nullptr);
    UISystem::OnUserPressPhysicButton();
    UISystem::ClearPopupStack();
    // The three calls above are not compared with anything; getting past them is the check.
    SUCCEED();
}

}  // namespace
