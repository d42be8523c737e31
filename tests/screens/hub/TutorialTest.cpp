// The one-time tutorials through the driver, opened as the classic screens open them.
#include <string>

#include "HubFixture.h"
#include "core/ui/UISystem.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/tutorial/PopupTutorial.h"

using hubtest::HubGame;

namespace {
const std::string kPopup = "UI/Popups/PopupTutorial";
const std::string kFirst = kPopup + "/Tutorial1";

// The ASSERT in this helper returns from Open alone, so the calling test runs on to its own
// checks. OpenTutorial may close the popup again before Open returns.
void Open(int id) {
    auto* popup = UISystem::ShowPopup<PopupTutorial>();
    ASSERT_NE(popup, nullptr);
    popup->OpenTutorial(id);
}
}  // namespace

TEST_F(HubGame, TutorialStepsTypeInOrderATapFinishesTheTypingThenAdvancesAndCompletionIsStored) {
    ReachHubWithClass();
    Open(1);
    ASSERT_TRUE(TestDriver::IsShown(kFirst + "/Step1"));
    EXPECT_FALSE(TestDriver::IsShown(kFirst + "/Step2"));
    EXPECT_FALSE(TestDriver::IsShown(kPopup + "/Tutorial2"));
    // A quarter second has to land in the middle of the typing: at least one character, but fewer
    // than the 60 of the full text.
    TestDriver::Advance(0.25f);
    const std::string typed = TestDriver::TextOf(kFirst + "/Step1/Text");
    const std::string full = "Welcome, hero! This is your camp. Every journey starts here.";
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), full.size());
    // With position 0, rfind can match at the very start only, so this checks that the typed part
    // is a prefix of the full text.
    EXPECT_EQ(full.rfind(typed, 0), 0u) << typed;

    // A tap during the typing shows the whole text and stays on the step.
    ASSERT_TRUE(TestDriver::Tap());
    EXPECT_EQ(TestDriver::TextOf(kFirst + "/Step1/Text"), full);
    // More time passes to show that the typing does not go on or restart after the tap has
    // completed the text.
    TestDriver::Advance(0.5f);
    EXPECT_EQ(TestDriver::TextOf(kFirst + "/Step1/Text"), full);
    EXPECT_TRUE(TestDriver::IsShown(kFirst + "/Step1"));

    // The next tap moves on; a finished typing needs one tap per step.
    ASSERT_TRUE(TestDriver::Tap());
    EXPECT_FALSE(TestDriver::IsShown(kFirst + "/Step1"));
    ASSERT_TRUE(TestDriver::IsShown(kFirst + "/Step2"));
    EXPECT_TRUE(TestDriver::IsShown(kFirst + "/Step2/Pointer"));
    TestDriver::Advance(5);
    EXPECT_EQ(TestDriver::TextOf(kFirst + "/Step2/Text"),
              "Tap Adventure to fight monsters and win gold, experience and items.");
    ASSERT_TRUE(TestDriver::Tap());
    ASSERT_TRUE(TestDriver::IsShown(kFirst + "/Step3"));
    // Reaching the last step stores nothing yet; the record is written by the tap that leaves it.
    EXPECT_EQ(KeyValueStore::GetString(PopupTutorial::keyTut), "");
    TestDriver::Advance(5);
    ASSERT_TRUE(TestDriver::Tap());
    EXPECT_FALSE(TestDriver::IsShown(kPopup));
    EXPECT_EQ(KeyValueStore::GetString(PopupTutorial::keyTut), "{\"complete\":[1]}");

    // A finished tutorial never shows again, not even after a restart.
    Open(1);
    EXPECT_FALSE(TestDriver::IsShown(kPopup));
    RestartToHub();
    Open(1);
    EXPECT_FALSE(TestDriver::IsShown(kPopup));
    // Another one still shows, and its completion is appended.
    Open(3);
    ASSERT_TRUE(TestDriver::IsShown(kPopup + "/Tutorial3/Step1"));
    // No time passes for the typing here, so each step takes two taps, one to finish the text and
    // one to move on: four taps cover two steps.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(TestDriver::Tap());
    EXPECT_FALSE(TestDriver::IsShown(kPopup));
    EXPECT_EQ(KeyValueStore::GetString(PopupTutorial::keyTut), "{\"complete\":[1,3]}");
}

TEST_F(HubGame, AnUnknownTutorialClosesAtOnceAndAnInterruptedOneStartsOver) {
    ReachHubWithClass();
    Open(99);
    EXPECT_FALSE(TestDriver::IsShown(kPopup));

    Open(2);
    TestDriver::Advance(5);
    ASSERT_TRUE(TestDriver::Tap());
    ASSERT_TRUE(TestDriver::IsShown(kPopup + "/Tutorial2/Step2"));
    // The back key closes it like any popup; nothing is completed.
    TestDriver::Back();
    // The back key is given one frame to take effect before the popup is checked.
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsShown(kPopup));
    EXPECT_EQ(KeyValueStore::GetString(PopupTutorial::keyTut), "");
    Open(2);
    EXPECT_TRUE(TestDriver::IsShown(kPopup + "/Tutorial2/Step1"));
    EXPECT_FALSE(TestDriver::IsShown(kPopup + "/Tutorial2/Step2"));
}

TEST_F(HubGame, AnUnreadableTutorialRecordShowsEveryTutorialAgain) {
    // The closing brace is missing and one id is a string. The readable 1 in front must not count
    // either, or tutorial 1 would stay hidden below.
    KeyValueStore::SetString(PopupTutorial::keyTut, "{\"complete\":[1,\"x\"]");
    ReachHubWithClass();
    Open(1);
    EXPECT_TRUE(TestDriver::IsShown(kFirst + "/Step1"));
}

TEST(TutorialRecord, ReadsAndWritesItsJsonText) {
    struct Case {
        const char* text;
        std::vector<int> complete;
    } cases[] = {
        {"", {}},
        {"{\"complete\":[1,3]}", {1, 3}},
        {"{\"complete\":[2,2,5]}", {2, 5}},
        {"{}", {}},
        {"not json", {}},
        {"{\"complete\":\"1\"}", {}},
        {"[1,2]", {}},
    };
    // Repeated ids collapse to one in first-seen order, as 2,2,5 gives 2,5. Text of the wrong
    // shape gives an empty list instead of an error.
    for (const Case& c : cases) EXPECT_EQ(TutorialStruct::FromJson(c.text).complete, c.complete) << c.text;
    TutorialStruct record;
    EXPECT_EQ(record.ToJson(), "{\"complete\":[]}");
    // Ids are written in the order held, not sorted.
    record.complete = {4, 1};
    EXPECT_EQ(record.ToJson(), "{\"complete\":[4,1]}");
}
