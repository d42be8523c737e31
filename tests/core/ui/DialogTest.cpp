/*
 * Exercises three popups through the UI as a player would: the current dialog, the older dialog
 * and the loading popup. Buttons are clicked by label or by path, and the results are read from
 * shown texts, open states and log counts. The two dialogs differ in order: the current one closes
 * and then runs its callback, while the older one runs its action and then closes. That decides
 * whether a callback can open the same dialog again.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/PlugIns.h"
#include "core/ui/PopupDialog_Old.h"
#include "platform/Engine.h"

namespace {

using namespace screenfixture;

class DialogTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The older dialog needs the popup root made by the base SetUp, and is added before
        // StartScene so that it is part of the scene when it starts.
        oldDialog = BuildPopupDialogOld(roots.popups);
        StartScene();
    }
    PopupDialog_Old* oldDialog = nullptr;
};

TEST_F(DialogTest, ConfirmationClosesBeforeItsCallbackRuns) {
    // Starts as true, so the test also fails if the callback never runs.
    bool openDuringCallback = true;
    UISystem::ShowPopup<PopupDialog>()
        ->ShowConfirmationDialog()
        .SetTitle("Title")
        .SetContent("Sure?")
        .SetConfirmText("Yes")
        .SetCallback([&] { openDuringCallback = dialog->isOpened(); });
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Confirmation/Title"), "Title");
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Confirmation/Content"), "Sure?");
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupDialog/Options"));
    ASSERT_TRUE(TestDriver::Click("Yes"));
    EXPECT_FALSE(openDuringCallback);
    EXPECT_FALSE(dialog->isOpened());
}

TEST_F(DialogTest, ACallbackMayShowTheDialogAgain) {
    // This works because the dialog is already closed when the callback runs; closing afterwards
    // would shut the "Sold!" message just opened. The single "Close confirm?" message below shows
    // that one click confirmed once.
    UISystem::ShowPopup<PopupDialog>()->ShowOptionDialog().SetTitle("Sell?").SetConfirmText("Sell").SetConfirmCallback(
        [] { UISystem::ShowPopup<PopupDialog>()->ShowConfirmationDialog().SetContent("Sold!").SetConfirmText("Ok"); });
    ASSERT_TRUE(TestDriver::Click("Sell"));
    EXPECT_TRUE(dialog->isOpened());
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupDialog/Confirmation"));
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Confirmation/Content"), "Sold!");
    EXPECT_EQ(ui->CurrentPopup(), dialog);
    EXPECT_EQ(LogCount("Close confirm?"), 1);
}

TEST_F(DialogTest, ConfirmWithoutCallbackOnlyCloses) {
    UISystem::ShowPopup<PopupDialog>()->ShowOptionDialog().SetConfirmText("Go").SetCancelText("Stop");
    ASSERT_TRUE(TestDriver::Click("Go"));
    EXPECT_FALSE(dialog->isOpened());
    EXPECT_EQ(LogCount("Close confirm?"), 1);
}

TEST_F(DialogTest, CallbacksNeverSurviveIntoTheNextUse) {
    int runs = 0;
    UISystem::ShowPopup<PopupDialog>()->ShowOptionDialog().SetConfirmCallback([&] { ++runs; }).SetCancelCallback([&] {
        ++runs;
    });
    // Opening the dialog again without callbacks must drop the two set above, although neither was
    // ever clicked. "B" is the cancel button, whose old callback would have raised `runs` to 1.
    UISystem::ShowPopup<PopupDialog>()->ShowOptionDialog().SetConfirmText("A").SetCancelText("B");
    ASSERT_TRUE(TestDriver::Click("B"));
    // Show() counts as a new use and drops the callback set just before it, so the click below
    // leaves `runs` at 0. A callback meant to last has to be set after Show().
    UISystem::ShowPopup<PopupDialog>()->ShowConfirmationDialog().SetCallback([&] { ++runs; }).Show();
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Confirmation/Confirm"));
    EXPECT_EQ(runs, 0);
}

TEST_F(DialogTest, NotEnoughGemShowsItsTextsExactly) {
    int storeShown = 0;
    // The test stands in for the gem store by plugging its own route, so a click on "Ok" can be
    // seen as a call.
    ServiceLocator::Plug<Routes::GemStore>([&] { ++storeShown; });
    UISystem::ShowPopup<PopupDialog>()->ShowOptionDialog().ShowNotEnoughGem(125);
    const std::string base = "UI/Popups/PopupDialog/Options/";
    EXPECT_EQ(TestDriver::TextOf(base + "Title"), "Not enough gems");
    // The label's own text keeps the color tags, while TextOf returns it as the player reads it,
    // without them.
    EXPECT_EQ(dialog->options->text_content->text(),
              "You only need <#00FFFF>125</color> more gems to complete this action! Do you want to get more?");
    EXPECT_EQ(TestDriver::TextOf(base + "Content"),
              "You only need 125 more gems to complete this action! Do you want to get more?");
    EXPECT_EQ(TestDriver::TextOf(base + "Confirm"), "Ok");
    EXPECT_EQ(TestDriver::TextOf(base + "Cancel"), "Later");
    EXPECT_EQ(LogCount("Set confirm yaya"), 1);
    ASSERT_TRUE(TestDriver::Click("Ok"));
    EXPECT_EQ(storeShown, 1);
    EXPECT_EQ(LogCount("Really?"), 1);
    EXPECT_FALSE(dialog->isOpened());
}

TEST_F(DialogTest, NotEnoughGemWithZeroAndLaterOnlyCloses) {
    int storeShown = 0;
    ServiceLocator::Plug<Routes::GemStore>([&] { ++storeShown; });
    // An amount of 0 gets no special case: the dialog still opens and its text names 0 gems.
    UISystem::ShowPopup<PopupDialog>()->ShowOptionDialog().ShowNotEnoughGem(0);
    EXPECT_EQ(dialog->options->text_content->text(),
              "You only need <#00FFFF>0</color> more gems to complete this action! Do you want to get more?");
    ASSERT_TRUE(TestDriver::Click("Later"));
    EXPECT_FALSE(dialog->isOpened());
    EXPECT_EQ(storeShown, 0);

    // A caller's cancel callback set before the preset stays.
    bool cancelled = false;
    UISystem::ShowPopup<PopupDialog>()
        ->ShowOptionDialog()
        .SetCancelCallback([&] { cancelled = true; })
        .ShowNotEnoughGem(5);
    ASSERT_TRUE(TestDriver::Click("Later"));
    EXPECT_TRUE(cancelled);
}

TEST_F(DialogTest, BackKeyNeverClosesADialog) {
    UISystem::ShowPopup<PopupDialog>()->ShowConfirmationDialog();
    // The current dialog stays open on the back key, so a player has to answer it; the older
    // dialog and the loading popup below do close.
    TestDriver::Back();
    EXPECT_TRUE(dialog->isOpened());
}

TEST_F(DialogTest, OlderDialogDefaultsItsButtonAndRunsBeforeClosing) {
    // Starts as false, the reverse of the test for the current dialog: here the action must find
    // the dialog still open. The empty button text passed below falls back to "OK".
    bool openDuringAction = false;
    UISystem::ShowPopup<PopupDialog_Old>()->ShowMessageDialog("Header", "Body", "",
                                                              [&] { openDuringAction = oldDialog->isOpened(); });
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog_Old/Message/OK"), "OK");
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupDialog_Old/Options"));
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog_Old/Message/OK"));
    EXPECT_TRUE(openDuringAction);
    EXPECT_FALSE(oldDialog->isOpened());

    // An action that shows the older dialog again is closed with it.
    UISystem::ShowPopup<PopupDialog_Old>()->ShowOptionDialog(
        "H", "C", "Yes", "No", [] { UISystem::ShowPopup<PopupDialog_Old>()->ShowMessageDialog("Again", "x"); },
        nullptr);
    ASSERT_TRUE(TestDriver::Click("Yes"));
    EXPECT_FALSE(oldDialog->isOpened());
    // The older dialog closes on the back key like any popup.
    UISystem::ShowPopup<PopupDialog_Old>()->ShowMessageDialog("H", "C", "Fine");
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog_Old/Message/OK"), "Fine");
    TestDriver::Back();
    EXPECT_FALSE(oldDialog->isOpened());
}

TEST_F(DialogTest, LoadingDotsCycleOnePerInterval) {
    loading->loadingText->SetText("before");
    UISystem::ShowPopup<PopupLoading>();
    const std::string label = "UI/Popups/PopupLoading/LoadingText";
    // Showing the popup does not touch the label; the text set earlier stays until the first
    // interval has passed.
    EXPECT_EQ(TestDriver::TextOf(label), "before");
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        // Two steps of 0.125 s make up one interval, so each pass reads exactly one change. The
        // cycle has six states, from no dots to five, so the eighth reading is the second state
        // again: "Loading..".
        Engine::Advance(0.25f, 0.125f);
        seen.push_back(TestDriver::TextOf(label));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading....", "Loading.....",
                                              "Loading", "Loading.", "Loading.."}));
    ASSERT_TRUE(TestDriver::Back());  // the back key closes a loading popup
    EXPECT_FALSE(loading->isOpened());
    // One second would bring four more changes if the dots were still running.
    Engine::Advance(1.0f, 0.125f);
    EXPECT_EQ(TestDriver::TextOf(label), "Loading..");  // the animation stopped with it
}

TEST_F(DialogTest, LoadingIsClosedByTypeWhenTheReplyArrives) {
    UISystem::ShowPopup<PopupLoading>();
    // Showing it twice is not counted: the one ClosePopup below closes it and leaves no popup
    // behind it. The dots start afresh with the second call, so 0.25 s later there is one dot.
    UISystem::ShowPopup<PopupLoading>();  // two calls in flight: one popup, restarted dots
    Engine::Advance(0.25f, 0.125f);
    EXPECT_EQ(loading->loadingText->text(), "Loading.");
    UISystem::ClosePopup<PopupLoading>();
    EXPECT_FALSE(loading->isOpened());
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
}

}  // namespace

TEST_F(DialogTest, ALongMessageStaysInTheWindowAboveTheButtons) {
    std::string message;
    // Twelve sentences of 57 characters make 684, far more than a usual message, so the label has
    // to fit the text into its space.
    for (int i = 0; i < 12; ++i) message += "The server could not be reached, please try again later. ";
    UISystem::ShowPopup<PopupDialog>()
        ->ShowConfirmationDialog()
        .SetTitle("A title far too long for one line of the window")
        .SetContent(message);
    const std::string base = "UI/Popups/PopupDialog/Confirmation/";
    const Rect button = TestDriver::RectOf(base + "Confirm");
    for (const char* label : {"Title", "Content"}) {
        // TextBoxOf gives the area that the text takes up and RectOf the area of its label. The
        // text must stay inside with at most half a unit of slack on the right and bottom.
        const Rect box = TestDriver::TextBoxOf(base + label);
        const Rect rect = TestDriver::RectOf(base + label);
        EXPECT_GE(box.x, rect.x) << label;
        EXPECT_GE(box.y, rect.y) << label;
        EXPECT_LE(box.x + box.width, rect.x + rect.width + 0.5f) << label;
        EXPECT_LE(box.y + box.height, rect.y + rect.height + 0.5f) << label;
        // y grows downwards, so this says that the text ends above the top edge of the button,
        // here with no slack.
        EXPECT_LE(box.y + box.height, button.y) << label;
    }
}
