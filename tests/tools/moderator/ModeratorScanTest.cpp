// The moderator tool's scans against the local game server seeded with thirty
// players: who gets banned, how many requests are in flight, what the log says.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "tools/moderator/ModeratorFixture.h"

namespace {

std::string LoginToken(GameServerProcess& server, const std::string& account) {
    auto reply = server.Post("vexa/login", {{"username", account}, {"password", "pass-word"}, {"code", "kestrivon"}});
    return reply.value("state", 0) == 1 ? reply.value("msg", "") : "";
}

}  // namespace

TEST_F(ModeratorTest, AnIdScanBansExactlyTheRuleBreakersWithThreeWalksInFlight) {
    SeedPlayers();
    const std::string cheaterToken = LoginToken(*server, Account(22));
    ASSERT_FALSE(cheaterToken.empty());
    // Slow lookups, so that the three walks overlap on the wire.
    server->Fault(ServerRoutes::PlayerInfoByUid.path, "delay", {{"ms", "25"}}, 100);

    ScanIds("1", "31");

    EXPECT_EQ(Bans(), RuleBreakers());
    EXPECT_EQ(editor->cheatUser, 6);
    EXPECT_EQ(editor->bannedUser(), 6);
    EXPECT_EQ(editor->failures(), 0);

    // Every id once; at most one request per walk at a time, and the walks did overlap.
    std::vector<long long> asked = LookedUp();
    std::sort(asked.begin(), asked.end());
    std::vector<long long> all(31);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(asked, all);
    EXPECT_EQ(MostInFlight(), 3);

    // part = 30 / 3: walks 1..10, 11..20 and 21..31.
    EXPECT_EQ(Count("Scan begins!"), 1);
    for (const char* walk : {"Scan 1 10", "Scan 11 20", "Scan 21 31"}) EXPECT_EQ(Count(walk), 1) << walk;
    EXPECT_EQ(Count("Check hero with uid 17"), 1);
    EXPECT_EQ(Count("Clean!"), 30 - 6);
    EXPECT_TRUE(Logged(LogLevel::Warning, "No info found for user with uid = 31"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Hero Hero04 (uid 4) breaks a rule: level 0 is outside 1..75"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Hero Hero09 (uid 9) breaks a rule: level 76 is outside 1..75"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Hero Hero13 (uid 13) breaks a rule: unknown class 3"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Hero Hero18 (uid 18) breaks a rule: the hero data does not parse"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Hero Hero22 (uid 22) breaks a rule: 46 attribute points, level 10 gives 45"));
    EXPECT_TRUE(
        Logged(LogLevel::Error, "Hero Hero27 (uid 27) breaks a rule: skill 101 at level 21, its maximum is 20"));
    for (long long uid : RuleBreakers())
        EXPECT_EQ(Count("Ban user with uid " + std::to_string(uid) + " success"), 1) << uid;

    // The ban sends uid, reason and secret in this order; the secret never reaches a
    // log, the server's request log included.
    auto bans = Requests(ServerRoutes::BanPlayerUid.path);
    ASSERT_EQ(bans.size(), 6u);
    EXPECT_EQ(GameServerProcess::FieldNames(bans[0]), (std::vector<std::string>{"uid", "reason", "secret"}));
    EXPECT_EQ(GameServerProcess::FieldValue(bans[0], "secret"), "<redacted>");
    EXPECT_EQ(server->Table("request_log").dump().find(server->ModeratorSecret()), std::string::npos);
    EXPECT_FALSE(LoggedAnywhere(server->ModeratorSecret()));
    auto reasons = server->Table("bans");
    EXPECT_EQ(reasons[0]["reason"], "level 0 is outside 1..75");

    // A banned player is off the leaderboard, cannot log in, and its token is revoked.
    server->Hook("config", {{"key", "top_count"}, {"value", "50"}});
    const std::string token = LoginToken(*server, Account(5));
    auto top = server->Post("ksv/get_top_10", {{"access_token", token}});
    ASSERT_EQ(top.value("state", 0), 1) << top.dump();
    std::set<long long> listed;
    const auto board = nlohmann::json::parse(top["msg"].get<std::string>());
    for (const auto& row : board["list"]) listed.insert(std::stoll(row["uid"].get<std::string>()));
    EXPECT_EQ(listed.size(), 24u);
    for (long long uid : RuleBreakers()) EXPECT_EQ(listed.count(uid), 0u) << uid;
    auto login =
        server->Post("vexa/login", {{"username", Account(4)}, {"password", "pass-word"}, {"code", "kestrivon"}});
    EXPECT_EQ(login.value("msg", ""), "Your account has been banned");
    auto info = server->Post("ksv/get_mmr_info", {{"access_token", cheaterToken}});
    EXPECT_EQ(info.value("msg", ""), "Error! Please login again!");
}

// A second scan of the same range finds the same rule breakers: the lookup by id
// answers banned players too. Its counters are its own, and nobody is banned twice.
TEST_F(ModeratorTest, EachScanCountsFromZeroAndAPlayerItBannedIsNotBannedAgain) {
    SeedPlayers();
    ScanIds("1", "15");
    EXPECT_EQ(editor->cheatUser, 3);
    EXPECT_EQ(editor->bannedUser(), 3);
    ASSERT_EQ(Requests(ServerRoutes::BanPlayerUid.path).size(), 3u);

    lines.clear();
    ScanIds("1", "31");
    EXPECT_EQ(editor->cheatUser, 6) << "every rule breaker of the range is flagged";
    EXPECT_EQ(editor->bannedUser(), 3) << "only the three not banned before";
    EXPECT_EQ(Requests(ServerRoutes::BanPlayerUid.path).size(), 6u);
    EXPECT_EQ(Bans(), RuleBreakers());
    EXPECT_TRUE(Logged(LogLevel::Warning, "level 0 is outside 1..75; already banned"));
    for (long long uid : {4, 9, 13}) {
        const std::string id = std::to_string(uid);
        EXPECT_EQ(Count("Ban user with uid " + id + " success"), 0) << uid;
        EXPECT_TRUE(Logged(LogLevel::Warning, "(uid " + id + ") breaks a rule")) << uid;
    }

    lines.clear();
    ScanIds("16", "31");
    EXPECT_EQ(editor->cheatUser, 3);
    EXPECT_EQ(editor->bannedUser(), 0);
    EXPECT_EQ(Requests(ServerRoutes::BanPlayerUid.path).size(), 6u);
}

TEST_F(ModeratorTest, AWrongSecretBansNobodyAndSaysSo) {
    SeedPlayers();
    secret->SetText("not-the-secret");
    editor->CheckSecret();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Logged(LogLevel::Error, "Wrong secret!"));
    EXPECT_EQ(editor->secretState(), 0);

    ScanIds("1", "30");
    EXPECT_TRUE(Bans().empty());
    EXPECT_EQ(editor->cheatUser, 6);
    EXPECT_EQ(editor->bannedUser(), 0);
    for (long long uid : RuleBreakers()) {
        EXPECT_TRUE(Logged(LogLevel::Error,
                           "Ban user with uid " + std::to_string(uid) + " refused: wrong secret or unknown uid"));
        EXPECT_FALSE(LoggedAnywhere("Ban user with uid " + std::to_string(uid) + " success"));
    }
    EXPECT_EQ(server->Table("accounts").dump().find("\"banned\":1"), std::string::npos);

    // The right secret is then accepted: the tool waits when the server slows it.
    secret->SetText(server->ModeratorSecret());
    editor->CheckSecret();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Logged(LogLevel::Info, "Secret checked!"));
    EXPECT_EQ(editor->secretState(), 1);
}

TEST_F(ModeratorTest, UnknownIdsAndNamesLogTheWarningAndANameScanBansItsHero) {
    SeedPlayers();
    ScanIds("99", "99");
    // Two empty walks, the third looks the id up once.
    EXPECT_EQ(Count("Scan 99 98"), 2);
    EXPECT_EQ(Count("Scan 99 99"), 1);
    EXPECT_EQ(LookedUp(), std::vector<long long>{99});
    EXPECT_TRUE(Logged(LogLevel::Warning, "No info found for user with uid = 99"));

    name->SetText("Nobody");
    editor->ScanName();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Logged(LogLevel::Warning, "No info found for user with name = Nobody"));

    lines.clear();
    name->SetText("Hero27");
    editor->ScanName();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Scan begins!", "Check hero with name Hero27", "Hero27 32",
                                        "Hero Hero27 (uid 27) breaks a rule: skill 101 at level 21, its maximum is 20",
                                        "Ban user with uid 27 success", "Scan completes!"}));
    EXPECT_EQ(Bans(), std::set<long long>{27});
    auto sent = Requests(ServerRoutes::PlayerInfoByName.path);
    EXPECT_EQ(GameServerProcess::FieldValue(sent.back(), "name"), "Hero27");

    // Banned heroes are not found by name again.
    lines.clear();
    editor->ScanName();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Logged(LogLevel::Warning, "No info found for user with name = Hero27"));

    lines.clear();
    name->SetText("Hero05");
    editor->ScanName();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Scan begins!", "Check hero with name Hero05", "Hero05 10", "Clean!",
                                                 "Scan completes!"}));
}

TEST_F(ModeratorTest, TheRangeSplitsIntoThreeWalksAndBadRangesSendNothing) {
    SeedPlayers();
    ScanIds("1", "10");
    for (const char* walk : {"Scan 1 3", "Scan 4 6", "Scan 7 10"}) EXPECT_EQ(Count(walk), 1) << walk;
    std::vector<long long> asked = LookedUp();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(editor->cheatUser, 2);

    // Below `from`, and a last id that is not a whole number: nothing is sent, and the
    // count of the last scan is reset.
    for (auto [first, last] : {std::pair<const char*, const char*>{"10", "5"}, {"10", "8"}, {"1", "ten"}, {"", "5"}}) {
        lines.clear();
        ScanIds(first, last);
        EXPECT_EQ(Count("Scan begins!"), 1) << first << ".." << last;
        EXPECT_EQ(editor->cheatUser, 0);
        EXPECT_EQ(LookedUp().size(), 10u) << first << ".." << last;
    }
    EXPECT_TRUE(Logged(LogLevel::Error, "Scan stopped: the first and last user id must be whole numbers"));
}

TEST_F(ModeratorTest, BrokenRepliesAreLoggedAndTheScanGoesOn) {
    SeedPlayers();
    // The first lookup answers a body that is not a hero record, the next a server
    // error; the bans answer something other than "1".
    server->Fault(ServerRoutes::PlayerInfoByUid.path, "body", {{"msg", "<html>Bad gateway</html>"}}, 1);
    ScanIds("4", "4");
    EXPECT_TRUE(Logged(LogLevel::Error, "Lookup of uid 4: the reply does not parse"));
    EXPECT_EQ(editor->failures(), 1);

    lines.clear();
    server->Fault(ServerRoutes::PlayerInfoByUid.path, "body", {{"msg", R"({"hname":"Hero03","hlvl":8})"}}, 1);
    server->Fault(ServerRoutes::BanPlayerUid.path, "body", {{"msg", "ok"}}, 10);
    from->SetText("3");
    to->SetText("9");
    editor->ScanID();
    ASSERT_TRUE(RunUntilIdle());
    // Walks 3..4, 5..6, 7..9: every id was asked although the first reply had no uid.
    EXPECT_EQ(LookedUp().size(), 1u + 7u);
    EXPECT_TRUE(Logged(LogLevel::Error, "the reply does not parse (uid: missing)"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Ban user with uid 4 not confirmed: the server answered \"ok\""));
    EXPECT_TRUE(Logged(LogLevel::Error, "Ban user with uid 9 not confirmed: the server answered \"ok\""));
    EXPECT_FALSE(LoggedAnywhere("success"));
    EXPECT_EQ(editor->bannedUser(), 0);

    lines.clear();
    server->Fault(ServerRoutes::PlayerInfoByUid.path, "http500", {}, 1);
    ScanIds("5", "5");
    EXPECT_TRUE(Logged(LogLevel::Error, "Lookup of uid 5: HTTP error 500"));

    // A secret check answered "1" and a blank is no success.
    lines.clear();
    server->Fault(ServerRoutes::CheckSecret.path, "body", {{"msg", "1 "}}, 1);
    editor->CheckSecret();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Logged(LogLevel::Error, "Wrong secret!"));
}

TEST_F(ModeratorTest, WithoutAnAddressNothingIsSentAndTheFailureIsLogged) {
    editor->serverUrl.clear();
    unsetenv("KESTRIVON_MODERATOR_URL");
    editor->CheckSecret();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Logged(LogLevel::Error, "Secret check: no moderator address (set KESTRIVON_MODERATOR_URL)"));
    EXPECT_TRUE(Requests(ServerRoutes::CheckSecret.path).empty());

    setenv("KESTRIVON_MODERATOR_URL", (server->Url() + "/").c_str(), 1);
    EXPECT_EQ(editor->BaseUrl(), server->Url());
    editor->CheckSecret();
    ASSERT_TRUE(RunUntilIdle());
    unsetenv("KESTRIVON_MODERATOR_URL");
    EXPECT_TRUE(Logged(LogLevel::Info, "Secret checked!"));
}

TEST_F(ModeratorTest, OneScanAtATimeAndASecondPressIsRefused) {
    // A second press at once, one while the walks are halfway, a name scan during an id
    // scan and an id scan during a name scan: the running scan alone asks and bans.
    struct Case {
        const char* what;
        bool firstByName;        // else an id scan of 1..12 (rule breakers 4 and 9)
        const char* pressAfter;  // the second press once this line is logged; null: at once
        bool secondByName;
    };
    const Case cases[] = {
        {"id scan pressed twice at once", false, nullptr, false},
        {"id scan pressed again halfway", false, "Check hero with uid 8", false},
        {"name scan pressed during an id scan", false, "Scan 1 3", true},
        {"id scan pressed during a name scan", true, "Check hero with name Hero27", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->Reset();
        SeedPlayers();
        NewEditor();  // this tool remembers whom it banned on the server before the reset
        lines.clear();
        // Slow lookups, so that the first scan is still running at the second press.
        server->Fault(ServerRoutes::PlayerInfoByUid.path, "delay", {{"ms", "60"}}, 100);
        server->Fault(ServerRoutes::PlayerInfoByName.path, "delay", {{"ms", "300"}}, 1);
        from->SetText("1");
        to->SetText("12");
        name->SetText("Hero27");
        auto press = [&](bool byName) { byName ? editor->ScanName() : editor->ScanID(); };

        press(c.firstByName);
        EXPECT_TRUE(editor->Scanning());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (c.pressAfter && !LoggedAnywhere(c.pressAfter) && std::chrono::steady_clock::now() < deadline) {
            Engine::Step(1.0f / 32.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(editor->Scanning()) << "the first scan ended before the second press";
        press(c.secondByName);
        EXPECT_TRUE(Logged(LogLevel::Warning, "A scan is running: wait until it ends"));
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_FALSE(editor->Scanning());

        std::multiset<long long> banned;
        for (const auto& row : server->Table("bans")) banned.insert(row["uid"].get<long long>());
        EXPECT_EQ(Count("Scan begins!"), 1);
        if (c.firstByName) {
            EXPECT_EQ(banned, std::multiset<long long>{27});
            EXPECT_TRUE(LookedUp().empty());
            EXPECT_EQ(Count("Scan completes!"), 1);
        } else {
            EXPECT_EQ(banned, (std::multiset<long long>{4, 9}));
            std::vector<long long> asked = LookedUp();
            std::sort(asked.begin(), asked.end());
            EXPECT_EQ(asked, (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
            EXPECT_EQ(MostInFlight(), 3);
            EXPECT_EQ(editor->cheatUser, 2);
            EXPECT_TRUE(Requests(ServerRoutes::PlayerInfoByName.path).empty());
        }
    }
    // Once it has ended, the next scan runs.
    lines.clear();
    name->SetText("Hero05");
    editor->ScanName();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Count("Scan completes!"), 1);
    EXPECT_FALSE(LoggedAnywhere("A scan is running"));
}
