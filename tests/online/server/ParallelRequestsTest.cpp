// The local server under requests in parallel: each worker has its own database
// connection, so what must not interleave has to be one transaction.
#include <gtest/gtest.h>

#include <thread>

#include "server/GameServerProcess.h"

TEST(ParallelRequests, MatchesFoughtAtOnceAgainstOneDefenderLoseNoRatingChange) {
    GameServerProcess server;
    server.Hook("config", {{"key", "opponent_count"}, {"value", "20"}});
    constexpr int kAttackers = 8;
    constexpr int kMatches = 12;
    std::vector<std::string> tokens;
    long long defender = 0;
    for (int i = 0; i <= kAttackers; ++i) {
        const std::string name = "fighter" + std::to_string(i);
        const long long uid = server.SeedAccount(name, "secret-pass");
        server.Hook("seed_arena", {{"uid", std::to_string(uid)},
                                   {"name", name},
                                   {"lvl", "10"},
                                   {"data", "||||||||#101#1,2,3,4,5"},
                                   {"hclass", "1"}});
        if (i == 0) {
            defender = uid;
            continue;
        }
        auto login =
            server.Post("vexa/login", {{"username", name}, {"password", "secret-pass"}, {"code", "kestrivon"}});
        tokens.push_back(login["msg"]);
    }

    std::vector<std::thread> threads;
    std::vector<int> accepted(kAttackers, 0);
    for (int a = 0; a < kAttackers; ++a) {
        threads.emplace_back([&, a] {
            httplib::Client client("127.0.0.1", server.Port());
            for (int m = 0; m < kMatches; ++m) {
                client.Post("/ksv/get_mmr_opponents", GameServerProcess::Encode({{"access_token", tokens[a]}}),
                            "application/x-www-form-urlencoded");
                auto res = client.Post("/ksv/update_match_info",
                                       GameServerProcess::Encode({{"access_token", tokens[a]},
                                               {"def_uid", std::to_string(defender)},
                                               {"random", std::to_string(1000 * a + m)},
                                               {"result", m % 3 == 0 ? "2" : "1"},
                                               {"game_version", "1"}}),
                                       "application/x-www-form-urlencoded");
                if (res && nlohmann::json::parse(res->body, nullptr, false).value("state", 0) == 1) ++accepted[a];
            }
        });
    }
    for (auto& t : threads) t.join();

    // Every rating is 1000 plus the changes its matches recorded.
    std::map<long long, long long> expected;
    int fought = 0;
    for (const auto& match : server.Table("matches")) {
        expected[match["atk_uid"].get<long long>()] += match["atk_change"].get<long long>();
        expected[match["def_uid"].get<long long>()] += match["def_change"].get<long long>();
        ++fought;
    }
    EXPECT_EQ(fought, kAttackers * kMatches);
    for (int a : accepted) EXPECT_EQ(a, kMatches);
    for (const auto& row : server.Table("arena")) {
        const long long uid = row["uid"].get<long long>();
        SCOPED_TRACE(uid);
        EXPECT_EQ(row["mmr"].get<long long>(), 1000 + expected[uid]);
        EXPECT_EQ(row["total"].get<long long>(), uid == defender ? fought : kMatches);
    }
    EXPECT_EQ(server.Hook("integrity"), "ok");
}
