// The world chat against the local server: two players' lines in order, the poll
// schedule, the line cap, markup shown as text, failed sends, damaged lines and the
// login gate.
#include <string>

#include "SocialFixture.h"
#include "core/ui/UISystem.h"
#include "online/social/PanelWorldChat.h"
#include "platform/ui/InputField.h"

using socialtest::SocialGame;

namespace {

const std::string kChat = "UI/Panels/PanelWorldChat";
const std::string kText = kChat + "/Chat/Content/Text";

class WorldChat : public SocialGame {
protected:
    PanelWorldChat* Panel() { return UISystem::GetPanel<PanelWorldChat>(); }
    void Open() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/World Chat")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::IsShown(kChat));
        AwaitChatReply();
    }
    // Lets the chat reply in flight arrive without game time passing.
    void AwaitChatReply() {
        if (Panel()->isRefreshingChat) PumpFramesUntil([&] { return !Panel()->isRefreshingChat; }, 20);
    }
    // Game time in frames; each frame's requests are answered before the next.
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += hubtest::kStep) {
            TestDriver::Frame(hubtest::kStep);
            AwaitChatReply();
        }
    }
    std::string Shown() { return TestDriver::TextOf(kText); }
    void Say(const std::string& line) {
        ASSERT_TRUE(TestDriver::Type(kChat + "/Input", line)) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Click(kChat + "/Send")) << TestDriver::LastError();
    }
    std::string Typed() { return Panel()->input->text(); }
    // A get_chat reply whose lines are these JSON texts.
    void AnswerChat(const std::vector<std::string>& lines) {
        nlohmann::json chats = nlohmann::json::array();
        for (const auto& l : lines) chats.push_back(l);
        server.Fault("ksv/get_chat", "raw",
                     {{"status", "200"},
                      {"msg", nlohmann::json{{"state", 1}, {"msg", nlohmann::json{{"chats", chats}}.dump()}}.dump()}});
    }
};

TEST_F(WorldChat, TwoPlayersSeeEachOthersLinesInOrder) {
    LoginAs("alice");
    auto bob = Other("bob");
    bob.Say("hello from bob");
    Open();
    EXPECT_EQ(Shown(), "bob: hello from bob\n");

    Say("hi bob");
    EXPECT_EQ(Typed(), "") << "the input empties at once";
    ASSERT_TRUE(Until([&] { return Shown() == "bob: hello from bob\nalice: hi bob\n"; })) << Shown();
    bob.Say("how are you?");
    Play(11.0f);  // the send's own poll moved the schedule one period on
    EXPECT_EQ(Shown(), "bob: hello from bob\nalice: hi bob\nbob: how are you?\n");
    EXPECT_EQ(Panel()->lineRead, 4);

    const auto seen = bob.Read();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], (std::pair<std::string, std::string>{"alice", "hi bob"}));
    // The sender's name is drawn in its own colour.
    EXPECT_NE(TestDriver::Find(kText), nullptr);
    EXPECT_EQ(Panel()->lineChats[0], "<#00FFFF>bob</color>: hello from bob");
}

TEST_F(WorldChat, OnePollPerIntervalWhileOpenNoneWhileClosedAndOneAfterALongAbsence) {
    LoginAs("alice");
    Open();
    EXPECT_EQ(RequestCount("ksv/get_chat"), 1u) << "the opening polls";
    Play(21.0f);
    EXPECT_EQ(RequestCount("ksv/get_chat"), 5u) << "one every 5 s";

    ASSERT_TRUE(TestDriver::Click(kChat + "/Back"));
    ASSERT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    Play(60.0f);
    EXPECT_EQ(RequestCount("ksv/get_chat"), 5u) << "no polls while closed";

    Open();
    Play(1.0f);
    EXPECT_EQ(RequestCount("ksv/get_chat"), 6u) << "back after a minute: one poll, not twelve";
    Play(5.0f);
    EXPECT_EQ(RequestCount("ksv/get_chat"), 7u);
    EXPECT_EQ(LastFields("ksv/get_chat"), (std::vector<std::string>{"from_line", "game_version"}));
}

TEST_F(WorldChat, APeriodOfZeroPollsInEveryFrameWithoutARequestInFlight) {
    LoginAs("alice");
    Panel()->chatRefreshTime = 0;
    Open();
    const size_t opened = RequestCount("ksv/get_chat");
    Play(0.5f);  // 16 frames, each reply back before the next
    EXPECT_EQ(RequestCount("ksv/get_chat") - opened, 16u);
}

TEST_F(WorldChat, KeepsTheNewestLinesUpToTheCap) {
    LoginAs("alice");
    auto* panel = Panel();
    panel->limitLineChat = 3;
    for (int i = 1; i <= 5; ++i) server.Hook("seed_chat", {{"s", "bob"}, {"c", "line " + std::to_string(i)}});
    Open();
    EXPECT_EQ(Shown(), "bob: line 3\nbob: line 4\nbob: line 5\n");
    server.Hook("seed_chat", {{"s", "carl"}, {"c", "line 6"}});
    Play(6.0f);
    EXPECT_EQ(Shown(), "bob: line 4\nbob: line 5\ncarl: line 6\n");
    EXPECT_EQ(panel->lineRead, 7);
}

TEST_F(WorldChat, LinesWithMarkupShowAsWritten) {
    LoginAs("alice");
    auto mallory = Other("mallory");
    mallory.Say("<color=#FF0000>red</color> <b>bold</b> </color><size=80>big");
    Open();
    EXPECT_EQ(Shown(), "mallory: <color=#FF0000>red</color> <b>bold</b> </color><size=80>big\n");
}

TEST_F(WorldChat, AFailedSendPutsTheLineBackAndSpacesSendNothing) {
    LoginAs("alice");
    Open();
    server.Fault("ksv/send_chat", "http500");
    Say("are you there?");
    ASSERT_TRUE(Until([&] { return Logged("Chat line not sent"); }));
    EXPECT_EQ(Typed(), "are you there?");
    EXPECT_EQ(Shown(), "");

    Say("   ");
    PumpFrames(5);  // a fixed few frames: they show that no send follows, so there is nothing to wait for
    EXPECT_EQ(Typed(), "   ") << "blank input stays as typed";
    EXPECT_EQ(RequestCount("ksv/send_chat"), 1u);

    Say("are you there?");
    ASSERT_TRUE(Until([&] { return Shown() == "alice: are you there?\n"; })) << Shown();
}

TEST_F(WorldChat, ADamagedLineIsSkippedAndTheCounterNeverGoesBack) {
    LoginAs("alice");
    Open();
    AnswerChat({R"({"n":5,"t":"x","s":"bob","c":"five"})", "not json", R"({"n":6,"s":7,"c":"bad sender"})",
                R"({"n":7,"t":"x","s":"bob","c":"seven"})"});
    Play(6.0f);
    EXPECT_EQ(Shown(), "bob: five\nbob: seven\n");
    EXPECT_EQ(Panel()->lineRead, 8);
    EXPECT_TRUE(Logged("Chat line skipped"));

    // Lines before the counter, and a broken one that still names its number.
    AnswerChat({R"({"n":2,"t":"x","s":"bob","c":"old"})", R"({"n":9,"c":[]})"});
    Play(5.0f);
    EXPECT_EQ(Shown(), "bob: five\nbob: seven\n");
    EXPECT_EQ(Panel()->lineRead, 10);
    EXPECT_EQ(LastValue("ksv/get_chat", "from_line"), "8");

    // A line nested past the cap is refused before it is parsed, the number in it too:
    // it never reaches the full parser (a huge one would stall every poll).
    const std::string deep =
        R"({"n":11,"t":"x","s":"bob","c":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    AnswerChat({deep});
    Play(5.0f);
    EXPECT_EQ(Panel()->lineRead, 10);
    EXPECT_TRUE(Logged("nested deeper than"));

    // A failed poll changes nothing and the next one goes out.
    server.Fault("ksv/get_chat", "http500");
    Play(5.0f);
    EXPECT_EQ(Panel()->lineRead, 10);
    Play(5.0f);
    EXPECT_EQ(LastValue("ksv/get_chat", "from_line"), "10");
}

TEST_F(WorldChat, WithoutALoginTheGateAsksAndCancelReturnsToTheHub) {
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/World Chat")) << TestDriver::LastError();
    ASSERT_TRUE(QuestionShown("Login required!"));
    PressNo();
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    EXPECT_FALSE(TestDriver::IsShown(kChat));
    EXPECT_EQ(RequestCount("ksv/get_chat"), 0u);
}

TEST_F(WorldChat, ALoginThroughTheGateStartsPolling) {
    server.SeedAccount("alice", "secret-pass");
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/World Chat")) << TestDriver::LastError();
    PressYes();
    ASSERT_TRUE(LoginPageReady());
    TypeLogin("alice", "secret-pass");
    ASSERT_TRUE(TestDriver::Click(cloudtest::kLogin + "/Login")) << TestDriver::LastError();
    ASSERT_TRUE(Until([&] { return RequestCount("ksv/get_chat") == 1; }));
    EXPECT_TRUE(TestDriver::IsShown(kChat));
}

}  // namespace
