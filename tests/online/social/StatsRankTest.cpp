// The stats ranking against the local server: the server's rows, the countdown on the
// server's clock, failures and taps.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "core/ui/UISystem.h"
#include "online/social/PopupStatsRank.h"
#include "platform/resources/Resources.h"

using socialtest::SocialGame;

namespace {

const std::string kRank = "UI/Popups/PopupStatsRank";
// Numbers are 1-based here, while `rankUIs` is indexed from 0: Row(1) is the row of rankUIs[0].
std::string Row(int i) { return kRank + "/Rows/Rank" + std::to_string(i); }

class StatsRank : public SocialGame {
protected:
    // A player with an arena record and a submitted attack.
    long long Seed(const std::string& name, int level, int hclass, int attack) {
        // Both hooks are keyed by the uid of the new account, so the record and the attack belong
        // to one player. Tests seed before Open(), since the list is asked for when the popup is
        // shown.
        const long long uid = server.SeedAccount(name, "secret-pass");
        server.Hook("seed_arena", {{"uid", std::to_string(uid)},
                                   {"name", name},
                                   {"lvl", std::to_string(level)},
                                   {"hclass", std::to_string(hclass)}});
        server.Hook("seed_stats", {{"uid", std::to_string(uid)}, {"phys_atk", std::to_string(attack)}});
        return uid;
    }
    void Open() {
        ASSERT_NE(UISystem::ShowPopup<PopupStatsRank>(), nullptr);
        ASSERT_TRUE(TestDriver::IsShown(kRank));
    }
    // Replies handled without letting game time pass.
    bool Settled() {
        // Both conditions are needed because the list and the server time are separate requests.
        // It can only tell that the dashes are gone, so it does not fit a failed time request, nor
        // a label that still holds an earlier countdown.
        return PumpFramesUntil(
            [] {
                return !TestDriver::IsShown("UI/Popups/PopupLoading") &&
                       TestDriver::TextOf(kRank + "/ServerTime") != "--:--:--";
            },
            20);
    }
    std::string Countdown() { return TestDriver::TextOf(kRank + "/ServerTime"); }
};

// The rows follow the attack, highest first, not the order of seeding: carl 150, bob 90, dora 40.
TEST_F(StatsRank, RowsAreTheServersListAndTheCountdownRunsOnTheServersClockToEnded) {
    LoginAs("alice");
    const long long bob = Seed("bob", 12, 2, 90);
    Seed("carl", 30, 1, 150);
    Seed("<b>dora</b>", 5, 1, 40);
    // Three seconds before the configured end of the period (the default end).
    server.Hook("clock", {{"fixed", "2017-06-28 23:59:55"}});
    Open();
    ASSERT_TRUE(Settled());

    EXPECT_EQ(TestDriver::TextOf(Row(1) + "/Name"), "carl");
    EXPECT_EQ(TestDriver::TextOf(Row(1) + "/Level"), "Level 30");
    EXPECT_EQ(TestDriver::TextOf(Row(1) + "/Value"), "150");
    EXPECT_EQ(TestDriver::TextOf(Row(2) + "/Name"), "bob");
    EXPECT_EQ(TestDriver::TextOf(Row(2) + "/Value"), "90");
    EXPECT_EQ(TestDriver::TextOf(Row(3) + "/Name"), "<b>dora</b>") << "a name with markup shows as written";
    auto* popup = UISystem::GetPopup<PopupStatsRank>();
    // Class 1 (carl) gets the warrior icon and class 2 (bob) the ranger icon.
    EXPECT_EQ(popup->rankUIs[0]->image_heroIcon->sprite, "hero_warrior_icon");
    EXPECT_EQ(popup->rankUIs[1]->image_heroIcon->sprite, "hero_ranger_icon");
    EXPECT_EQ(popup->rankUIs[1]->uid, std::to_string(bob));
    // Only three players have stats. Alice is logged in but was never seeded, so she takes no row.
    for (int i = 4; i <= 10; ++i) EXPECT_FALSE(TestDriver::IsShown(Row(i))) << i;

    // The first step already adds a second: 23:59:56, three seconds left.
    EXPECT_EQ(Countdown(), "00:00:03");
    // Each pass moves the server clock one second: 23:59:57 leaves 2, 23:59:58 leaves 1, and
    // 23:59:59 equals the end and gives "Ended". The fourth pass shows that the text stays there
    // instead of counting below zero.
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        TestDriver::Advance(1.0f);
        seen.push_back(Countdown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"00:00:02", "00:00:01", "Ended", "Ended"}));
}

TEST_F(StatsRank, DaysAreLeftOutAndEachShowingStartsFromTheServersNewTime) {
    LoginAs("alice");
    server.Hook("clock", {{"fixed", "2017-06-27 20:00:00"}});
    Open();
    ASSERT_TRUE(Settled());
    // The first step makes it 20:00:01 on the 27th, which is 1 day 3:59:58 before 23:59:59 on the
    // 28th. The day is dropped from the text.
    EXPECT_EQ(Countdown(), "03:59:58") << "1 day 3:59:58 left";
    ASSERT_TRUE(TestDriver::Click(kRank + "/Close")) << TestDriver::LastError();

    server.Hook("clock", {{"fixed", "2017-06-28 23:00:00"}});
    Open();
    // Waits for the exact new value, because text left from the first showing would already
    // satisfy Settled(). 23:00:00 plus the first second leaves 59:58.
    ASSERT_TRUE(PumpFramesUntil([&] { return Countdown() == "00:59:58"; }, 20)) << Countdown();
    // The list's reply may come after the time's: its own call is counted once answered.
    ASSERT_TRUE(PumpFramesUntil([] { return !TestDriver::IsShown("UI/Popups/PopupLoading"); }, 20));
    // The counts cover the whole test: two showings, one request of each kind per showing.
    EXPECT_EQ(RequestCount("vexa/get_server_time"), 2u);
    EXPECT_EQ(RequestCount("ksv/get_stats_rank"), 2u);
}

TEST_F(StatsRank, ARowOpensTheInspectionOfItsPlayerAndHiddenRowsIgnoreTaps) {
    LoginAs("alice");
    // Bob is the only player with stats, so he fills row 1 and row 2 stays hidden.
    const long long bob = Seed("bob", 12, 2, 90);
    const std::string inspect = "UI/Popups/PopupHeroInspect";
    Open();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(TestDriver::Click(Row(1))) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::IsShown(inspect));
    ASSERT_TRUE(PumpFramesUntil([] { return !TestDriver::IsShown("UI/Popups/PopupLoading"); }, 20));
    EXPECT_EQ(RequestCount("ksv/get_hero_info"), 1u);
    EXPECT_EQ(LastValue("ksv/get_hero_info", "uid"), std::to_string(bob));
    EXPECT_EQ(TestDriver::TextOf(inspect + "/Overview/Name"), "bob");
    ASSERT_TRUE(TestDriver::Click(inspect + "/Close")) << TestDriver::LastError();
    EXPECT_FALSE(TestDriver::IsShown(inspect));

    EXPECT_FALSE(TestDriver::Click(Row(2))) << "a hidden row cannot be pressed";
    // Calls the handler directly, past the driver that refused the click, to show that the row
    // itself ignores a tap while hidden. The unchanged request count below confirms that nothing
    // was sent.
    UISystem::GetPopup<PopupStatsRank>()->rankUIs[1]->OnClick();
    EXPECT_FALSE(TestDriver::IsShown(inspect));
    EXPECT_EQ(RequestCount("ksv/get_hero_info"), 1u);

    ASSERT_TRUE(TestDriver::Back());
    EXPECT_TRUE(TestDriver::IsShown(kRank)) << "the back key leaves the ranking open";
}

TEST_F(StatsRank, FailuresHideTheRowsOrKeepTheCountdownText) {
    // No login: the ranking is refused at once; the server time still comes.
    Open();
    ASSERT_TRUE(PumpFramesUntil([] { return !TestDriver::IsShown("UI/Popups/PopupLoading"); }, 20));
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(TestDriver::IsShown(Row(i)));
    ASSERT_TRUE(TestDriver::Click(kRank + "/Close"));

    LoginAs("alice");
    Seed("bob", 12, 2, 90);
    server.Fault("vexa/get_server_time", "http500");
    auto* popup = UISystem::GetPopup<PopupStatsRank>();
    // The popup object outlives its closing, and the first showing received a server time. Putting
    // the dashes back by hand makes it visible if the failed reply writes anything to the label.
    popup->text_serverTime->SetText("--:--:--");
    Open();
    // Settled() would never come true here, since the dashes are meant to stay. The logged failure
    // marks the arrival of the reply instead.
    ASSERT_TRUE(
        PumpFramesUntil([&] { return Logged("Is failed? ") && !TestDriver::IsShown("UI/Popups/PopupLoading"); }, 20));
    // Two seconds of game time would change the label if a countdown had been started.
    TestDriver::Advance(2.0f);
    EXPECT_EQ(Countdown(), "--:--:--");
    EXPECT_TRUE(TestDriver::IsShown(Row(1))) << "the ranking itself came";
}

TEST_F(StatsRank, ATimeReplyAfterClosingStartsNothing) {
    LoginAs("alice");
    // The delay keeps the time reply back until after Close(), so it meets a popup that is already
    // closed.
    server.Fault("vexa/get_server_time", "delay", {{"ms", "400"}});
    Open();
    auto* popup = UISystem::GetPopup<PopupStatsRank>();
    popup->Close();
    ASSERT_TRUE(PumpFramesUntil([&] { return Logged("Is success? "); }, 20));
    EXPECT_FALSE(popup->isOpened());
    EXPECT_EQ(TestDriver::TextOf(kRank + "/ServerTime"), "--:--:--");
}

TEST(StatsRankCountdown, HoursMinutesAndSecondsOfWhatIsLeft) {
    const DateTime end = DateTime::FromParts(2017, 6, 28, 23, 59, 59);
    struct Case {
        DateTime now;
        const char* text;
    };
    // "Ended" needs `now` at or past the end. Exactly 365 days before it, the hours, minutes and
    // seconds left are all zero, yet the period still runs, so the text is "00:00:00".
    const Case cases[] = {
        {DateTime::FromParts(2017, 6, 28, 23, 59, 58), "00:00:01"},
        {DateTime::FromParts(2017, 6, 28, 23, 59, 59), "Ended"},
        {DateTime::FromParts(2017, 6, 29, 0, 0, 0), "Ended"},
        {DateTime::FromParts(2017, 6, 27, 21, 56, 55), "02:03:04"},  // 1 day 2:03:04
        {DateTime::FromParts(2016, 6, 28, 23, 59, 59), "00:00:00"},  // whole days only
    };
    for (const auto& c : cases) EXPECT_EQ(PopupStatsRank::CountdownText(c.now, end), c.text) << c.now.ToString();
    EXPECT_EQ(PopupStatsRank::PeriodEnd(), end) << "the configured end";
}

}  // namespace

namespace {

// The period end from a configuration asset of a data folder of its own.
class StatsRankPeriod : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folder.
        dir =
            std::filesystem::temp_directory_path() / ("stats-period-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        Resources::SetRoot(dir.string());
        Log::SetEcho(false);
        Log::AddListener([this](LogLevel level, const std::string& message, const std::string&) {
            if (level == LogLevel::Error) errors.push_back(message);
        });
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // An empty `end` leaves the key out altogether rather than writing an empty value. Call this
    // before PeriodEnd(), which reads the file through the root set in SetUp().
    void Write(const std::string& end) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and is complete for the next read.
        std::ofstream(dir / "vexa-configuration-release.json")
            << R"({"fileMode":0,"domainURL":"https://api.kestrivon.example","pingSubdomain":"vexa/ping",)"
            << R"("gameCode":"kestrivon")" << (end.empty() ? "" : R"(,"statsRankEnd":")" + end + "\"") << "}";
    }
    std::filesystem::path dir;
    // Holds messages of level Error only, so a test can demand none, or exactly one, whatever else
    // is logged.
    std::vector<std::string> errors;
};

TEST_F(StatsRankPeriod, TheEndComesFromTheConfiguration) {
    Write("2030-01-01 12:00:00");
    EXPECT_EQ(PopupStatsRank::PeriodEnd(), DateTime::FromParts(2030, 1, 1, 12, 0, 0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(StatsRankPeriod, LeftOutItIsTheDefaultEnd) {
    Write("");
    EXPECT_EQ(PopupStatsRank::PeriodEnd(), DateTime::FromParts(2017, 6, 28, 23, 59, 59));
    // A missing key is a normal case and logs no error, unlike a value that cannot be read.
    EXPECT_TRUE(errors.empty());
}

TEST_F(StatsRankPeriod, AnUnreadableEndIsLoggedAndTheDefaultUsed) {
    // Day first with slashes and no time, unlike the year-first form that the first test writes.
    Write("28/06/2017");
    EXPECT_EQ(PopupStatsRank::PeriodEnd(), DateTime::FromParts(2017, 6, 28, 23, 59, 59));
    ASSERT_EQ(errors.size(), 1u);
    // The message has to quote the rejected text, so that the bad setting can be found from the
    // log.
    EXPECT_NE(errors[0].find("28/06/2017"), std::string::npos);
}

}  // namespace
