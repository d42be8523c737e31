// The arena panel and its info page against the local game server: the login gate,
// the published snapshot, the standing shown, and the failures.
#include "ArenaFixture.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "online/arena/PanelArena_Info.h"
#include "online/messages/NetworkMsg_Social.h"
#include "platform/ui/RichText.h"
#include "screens/hub/HubRecords.h"

using namespace arenatest;

namespace {

// Adds the expected snapshot to the arena helpers. The tests follow the order of requests behind
// the info page: publish the hero, read the standing, then ask for rewards and submit the stats.
class ArenaInfo : public ArenaGame {
protected:
    // The snapshot text of the player's own hero, as the game writes it.
    std::string OwnSnapshot() {
        UserManager* user = UserManager::Current();
        HeroCloudDataUnit own;
        // Refers to the user's live inventory, skills and attributes, so the text reflects the
        // hero at the moment of the call. It equals the published one only while nothing about the
        // hero has changed since.
        own.ReferTo(user->Inventory(), &user->Stats()->Skills(), &user->Stats()->Attributes());
        return own.ToStringData();
    }
};

TEST_F(ArenaInfo, PublishesTheHeroAndShowsTheStandingTheServerKeeps) {
    const long long uid = LoginPlayer("player1");
    SeedPlayer("Bruna", 3, 1200, 1, Snapshot({{"EQ_IRON_HELM", 2}}));
    SeedPlayer("Corvo", 2, 1100, 2, Snapshot({}, false));
    UserManager::Current()->Stats()->Attributes().SetDistributedStrength(0);
    OpenArena();
    ASSERT_TRUE(Idle());

    const auto row = ArenaRow(uid);
    // ArenaRow answers null when the server has no row for the uid, so this stops the test before
    // the fields are read.
    ASSERT_FALSE(row.is_null());
    EXPECT_EQ(row["data"], OwnSnapshot()) << "the server's arena row holds the published snapshot";
    EXPECT_EQ(row["lvl"], 1);
    EXPECT_EQ(row["hclass"], 1);
    EXPECT_EQ(row["name"], "player1");

    EXPECT_TRUE(TestDriver::IsShown(kInfo));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Name"), "player1");
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Level"), "Level 1");
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Rank"), "3") << "behind 1200 and 1100";
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/MMR"), "1000");
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/BattleStats"), "Total: 0\nWin: 0\nLose: 0\nWin Rate: 0%\n");

    // Stats and rewards go out only after the standing was read.
    ASSERT_EQ(RequestCount("ksv/submit_stats_rank"), 1u);
    EXPECT_EQ(GameServerProcess::FieldValue(server.Requests("ksv/submit_stats_rank")[0], "invalid"), "0");
    EXPECT_EQ(RequestCount("ksv/get_rewards"), 1u);

    // Back to the info page from another page publishes and asks again.
    OpenTab("Leaderboard");
    ASSERT_TRUE(Idle());
    OpenTab("Info");
    ASSERT_TRUE(Idle());
    // Exactly two, one for each showing of the info page; the visit to the leaderboard in between
    // published nothing.
    EXPECT_EQ(RequestCount("ksv/update_mmr_info"), 2u);
    EXPECT_EQ(RequestCount("ksv/get_rewards"), 2u);
}

TEST_F(ArenaInfo, RatesAndEscapedNamesAreShownAsTheServerSendsThem) {
    const long long uid = LoginPlayer("player1");
    // Written straight to the player's own uid. SeedPlayer would seed an account under the given
    // name and attach the record to that one.
    server.Hook("seed_arena", {{"uid", std::to_string(uid)},
                               {"name", "<b>Sly</b>"},
                               {"lvl", "1"},
                               {"mmr", "1040"},
                               {"hclass", "1"},
                               {"data", ""},
                               {"win", "1"},
                               {"total", "3"}});
    // The published name is the account's: the record keeps its own only while the
    // client sends none, so this test stops the update from renaming it.
    server.Fault("ksv/update_mmr_info", "raw", {{"status", "200"}, {"msg", R"({"state":1,"msg":""})"}});
    OpenArena();
    ASSERT_TRUE(Idle());
    // Markup reads the raw text of the component, with its escapes, and TextOf reads what the
    // player sees. Checking both shows that the tags were escaped and still appear as typed.
    EXPECT_EQ(Markup(kInfo + "/Name"), EscapeRichText("<b>Sly</b>"));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Name"), "<b>Sly</b>") << "shown as typed, not as markup";
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/BattleStats"), "Total: 3\nWin: 1\nLose: 2\nWin Rate: 33.33%\n");
}

TEST_F(ArenaInfo, TheWaitingRewardsGoToTheRewardScreenOnceTheStandingWasRead) {
    const long long uid = LoginPlayer("player1");
    server.Hook(
        "seed_reward",
        {{"uid", std::to_string(uid)}, {"title", "Season"}, {"msg", "Top ten"}, {"type", "gem"}, {"content", "25"}});
    // Read before the arena opens, because the reward is credited on arrival, while its popup is
    // still up.
    const int gems = HubRecords::Wallet()->Gem();
    const std::string reward = "UI/Popups/PopupServerReward";
    OpenArena();
    ASSERT_TRUE(Idle());
    // Idle only waits for the loading popup to go and for things to settle, so the reward screen
    // gets a wait of its own.
    ASSERT_TRUE(Until([&] { return TestDriver::IsShown(reward); }));
    EXPECT_EQ(TestDriver::TextOf(reward + "/Reward/RewardTitle"), "Season");
    EXPECT_EQ(TestDriver::TextOf(reward + "/Reward/Currency/Amount"), "x25");
    EXPECT_EQ(HubRecords::Wallet()->Gem(), gems + 25) << "credited as it arrives";
    EXPECT_EQ(RequestCount("ksv/get_rewards"), 1u);
    EXPECT_TRUE(TestDriver::IsShown(kInfo + "/StatsRank")) << "the scene has the stats ranking";
}

TEST_F(ArenaInfo, WithoutALoginTheGateAsksAndCancelLeadsBackToTheHub) {
    // Reaches the hub without the login step of LoginPlayer, so the gate has somebody to stop.
    ReachHubWithClass();
    OpenArena();
    ASSERT_TRUE(QuestionShown("Login required!"));
    EXPECT_FALSE(TestDriver::IsShown(kInfo)) << "no page opens before the gate lets the player in";
    PressNo();
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    EXPECT_EQ(RequestCount("ksv/update_mmr_info"), 0u);
}

// The first link of the chain fails, so none of the later requests may follow: no standing read,
// no rewards, no stats.
TEST_F(ArenaInfo, AFailedPublishShowsTheErrorAndAsksForNothingElse) {
    LoginPlayer();
    server.Fault("ksv/update_mmr_info", "state", {{"state", "0"}, {"msg", "Invalid hero data"}});
    OpenArena();
    ASSERT_TRUE(UntilMessage("Error"));
    EXPECT_EQ(MessageContent(), "Invalid hero data");
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    // Gives a wrongly sent follow-up time to reach the server before the zero counts are checked.
    Settle();
    EXPECT_EQ(RequestCount("ksv/get_mmr_info"), 0u);
    EXPECT_EQ(RequestCount("ksv/get_rewards"), 0u);
    EXPECT_EQ(RequestCount("ksv/submit_stats_rank"), 0u);
    PressOk();
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
}

// Here the publish succeeds and the second link fails. Rewards and stats hang on the standing
// having been read, so both must stay at zero.
TEST_F(ArenaInfo, AFailedReadShowsTheErrorAndAsksForNoRewards) {
    LoginPlayer();
    server.Fault("ksv/get_mmr_info", "state", {{"state", "0"}, {"msg", "Database busy"}});
    OpenArena();
    ASSERT_TRUE(UntilMessage("Error"));
    EXPECT_EQ(MessageContent(), "Database busy");
    Settle();
    EXPECT_EQ(RequestCount("ksv/get_rewards"), 0u) << "rewards only after the record was read";
    EXPECT_EQ(RequestCount("ksv/submit_stats_rank"), 0u);
    PressOk();
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
}

TEST_F(ArenaInfo, TheServerDownShowsTheTransportError) {
    LoginPlayer();
    // Stopped only after the login, which needs the server itself.
    server.Stop();
    OpenArena();
    ASSERT_TRUE(UntilMessage("Error"));
    EXPECT_EQ(MessageContent(), VexaManager::FAILED_TO_CONTACT);
}

TEST(ArenaInfoText, BattleStatsLines) {
    // The total comes first, then the wins; losses are the difference. With no fights the rate is
    // a plain "0%", which avoids dividing by zero, while other rates carry two decimals: 1 of 3
    // gives 33.33%.
    EXPECT_EQ(PanelArena_Info::BattleStats(0, 0), "Total: 0\nWin: 0\nLose: 0\nWin Rate: 0%\n");
    EXPECT_EQ(PanelArena_Info::BattleStats(3, 1), "Total: 3\nWin: 1\nLose: 2\nWin Rate: 33.33%\n");
    EXPECT_EQ(PanelArena_Info::BattleStats(8, 8), "Total: 8\nWin: 8\nLose: 0\nWin Rate: 100.00%\n");
}

}  // namespace
