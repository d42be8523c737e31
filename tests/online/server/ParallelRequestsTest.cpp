// The local server under requests in parallel: each worker has its own database
// connection, so what must not interleave has to be one transaction, and what it
// acknowledged is kept when the process is killed.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "server/ArenaHeroes.h"
#include "server/GameServerProcess.h"

// Starts a real server process and drives it with one HTTP client per thread, then reads the
// server's own tables to see whether the concurrent work added up. Workers write to their own slot
// of a shared vector, or take a mutex, and the main thread reads those results after joining them.
// One test compares ratings with the recorded match changes, one kills the server mid-traffic and
// reopens its database, and one samples the write-ahead log's size while uploads run. The order of
// seeding, logging in, starting threads and joining matters throughout.
TEST(ParallelRequests, MatchesFoughtAtOnceAgainstOneDefenderLoseNoRatingChange) {
    GameServerProcess server;
    // Twenty is more than the nine accounts seeded below, so the count alone does not keep the
    // defender off an attacker's list.
    server.Hook("config", {{"key", "opponent_count"}, {"value", "20"}});
    constexpr int kAttackers = 8;
    constexpr int kMatches = 12;
    std::vector<std::string> tokens;
    long long defender = 0;
    // The defender is beaten by every other attacker and beats the rest: the server
    // takes only the fight's own result.
    auto heroOf = [](int i) {
        // Fighter 0 is the middling defender, 1, 3, 5 and 7 are strong, and 2, 4, 6 and 8 are
        // weak, so both winning and losing changes hit the same defender row.
        return i == 0 ? ArenaHeroes::kMiddling : i % 2 ? ArenaHeroes::kStrong : ArenaHeroes::kWeak;
    };
    // Runs to kAttackers inclusive: nine accounts, of which index 0 is the defender and does not
    // log in.
    for (int i = 0; i <= kAttackers; ++i) {
        const std::string name = "fighter" + std::to_string(i);
        const long long uid = server.SeedAccount(name, "secret-pass");
        server.Hook("seed_arena", {{"uid", std::to_string(uid)},
                                   {"name", name},
                                   {"lvl", std::to_string(heroOf(i).level)},
                                   {"data", heroOf(i).data},
                                   {"hclass", "1"}});
        if (i == 0) {
            defender = uid;
            continue;
        }
        auto login =
            server.Post("vexa/login", {{"username", name}, {"password", "secret-pass"}, {"code", "kestrivon"}});
        // Because the defender is skipped, tokens[a] belongs to fighter a + 1. That is why the
        // claimed result below uses heroOf(a + 1).
        tokens.push_back(login["msg"]);
    }

    std::vector<std::thread> threads;
    // One int per thread: separate elements can be written at the same time without a lock, and
    // they are read after the join.
    std::vector<int> accepted(kAttackers, 0);
    for (int a = 0; a < kAttackers; ++a) {
        // The index is captured by value, since the loop goes on changing it while the thread
        // runs; the rest is shared by reference and outlives the join.
        threads.emplace_back([&, a] {
            httplib::Client client("127.0.0.1", server.Port());
            for (int m = 0; m < kMatches; ++m) {
                client.Post("/ksv/get_mmr_opponents", GameServerProcess::Encode({{"access_token", tokens[a]}}),
                            "application/x-www-form-urlencoded");
                // The random value is distinct for each match: attacker 3 in its match 5 sends
                // 3005, and 12 matches stay well inside the step of 1000.
                auto res = client.Post("/ksv/update_match_info",
                                       GameServerProcess::Encode(
                                           {{"access_token", tokens[a]},
                                            {"def_uid", std::to_string(defender)},
                                            {"random", std::to_string(1000 * a + m)},
                                            {"result", std::to_string(ArenaHeroes::Result(heroOf(a + 1), heroOf(0)))},
                                            {"game_version", "1"}}),
                                       "application/x-www-form-urlencoded");
                // A request that got no response leaves res empty and is not counted, so it shows
                // up later as a count below kMatches.
                if (res && nlohmann::json::parse(res->body, nullptr, false).value("state", 0) == 1) ++accepted[a];
            }
        });
    }
    for (auto& t : threads) t.join();

    // Every rating is 1000 plus the changes its matches recorded.
    std::map<long long, long long> expected;
    int fought = 0;
    // Changes are summed from the match rows, not predicted. If two transactions read the same old
    // rating and both wrote, both matches would be recorded but one change would be missing from
    // the arena row.
    for (const auto& match : server.Table("matches")) {
        expected[match["atk_uid"].get<long long>()] += match["atk_change"].get<long long>();
        expected[match["def_uid"].get<long long>()] += match["def_change"].get<long long>();
        ++fought;
    }
    // 8 attackers times 12 matches is 96 rows; a lost or doubled match shows here before the
    // ratings are compared.
    EXPECT_EQ(fought, kAttackers * kMatches);
    for (int a : accepted) EXPECT_EQ(a, kMatches);
    for (const auto& row : server.Table("arena")) {
        const long long uid = row["uid"].get<long long>();
        SCOPED_TRACE(uid);
        EXPECT_EQ(row["mmr"].get<long long>(), 1000 + expected[uid]);
        // The defender took part in all 96 fights, each attacker in its own 12.
        EXPECT_EQ(row["total"].get<long long>(), uid == defender ? fought : kMatches);
    }
    EXPECT_EQ(server.Hook("integrity"), "ok");
}

TEST(ParallelRequests, AcknowledgedUploadsAndMatchesOutliveAKill) {
    // A writable array, not a pointer to a literal, because mkdtemp replaces the X characters in
    // place. The database path is therefore built after the call.
    char dir[] = "/tmp/kestrivon-kill-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string db = std::string(dir) + "/server.db";
    constexpr int kPlayers = 6;
    std::vector<long long> uids;
    // -1 stands for no acknowledged upload. Threads write their own slots, so the mutex is needed
    // just for the shared match list.
    std::vector<int> lastSave(kPlayers, -1);
    std::vector<std::string> acknowledgedMatches;
    std::mutex mutex;
    // Each player fights the next: strong and weak heroes in turn, so every result is
    // known.
    auto heroOf = [](int i) { return i % 2 ? ArenaHeroes::kWeak : ArenaHeroes::kStrong; };
    {
        // Lives in an inner scope so that the first process object is gone before the second opens
        // the same database.
        GameServerProcess first(true, db);
        std::vector<std::string> tokens;
        for (int i = 0; i < kPlayers; ++i) {
            const std::string name = "survivor" + std::to_string(i);
            uids.push_back(first.SeedAccount(name, "secret-pass"));
            first.Hook("seed_arena", {{"uid", std::to_string(uids.back())},
                                      {"name", name},
                                      {"lvl", std::to_string(heroOf(i).level)},
                                      {"data", heroOf(i).data},
                                      {"hclass", "1"}});
            auto login =
                first.Post("vexa/login", {{"username", name}, {"password", "secret-pass"}, {"code", "kestrivon"}});
            tokens.push_back(login["msg"]);
        }
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        for (int a = 0; a < kPlayers; ++a) {
            threads.emplace_back([&, a] {
                httplib::Client client("127.0.0.1", first.Port());
                // Bounds how long a worker waits for a reply, so the join after the kill cannot
                // hang on a dead server.
                client.set_read_timeout(5, 0);
                const std::string form = "application/x-www-form-urlencoded";
                for (int n = 0; !stop; ++n) {
                    // The upload number is written into the save text, which lets the check after
                    // the restart tell which upload survived.
                    auto up = client.Post("/ksv/upload_data",
                                          GameServerProcess::Encode(
                                              {{"access_token", tokens[a]},
                                               {"data", "save " + std::to_string(n) + " " + std::string(50000, 's')}}),
                                          form.c_str());
                    // Recorded after the reply has arrived. The server may have stored upload 8
                    // and been killed before answering, leaving 7 here, so the stored number can
                    // be higher but must not be lower.
                    if (up && nlohmann::json::parse(up->body, nullptr, false).value("state", 0) == 1) lastSave[a] = n;
                    client.Post("/ksv/get_mmr_opponents", GameServerProcess::Encode({{"access_token", tokens[a]}}),
                                form.c_str());
                    // The last player wraps round to the first: (5 + 1) % 6 is 0. The result uses
                    // heroOf(6), which equals heroOf(0) because kPlayers is even; an odd count
                    // would claim the wrong hero.
                    const std::string def = std::to_string(uids[(a + 1) % kPlayers]);
                    // Player 2 in round 7 sends 200007, so the seed identifies a match as long as
                    // a player stays below 100000 rounds.
                    const std::string seed = std::to_string(100000 * a + n);
                    auto match =
                        client.Post("/ksv/update_match_info",
                                    GameServerProcess::Encode(
                                        {{"access_token", tokens[a]},
                                         {"def_uid", def},
                                         {"random", seed},
                                         {"result", std::to_string(ArenaHeroes::Result(heroOf(a), heroOf(a + 1)))},
                                         {"game_version", "1"}}),
                                    form.c_str());
                    if (match && nlohmann::json::parse(match->body, nullptr, false).value("state", 0) == 1) {
                        std::lock_guard<std::mutex> lock(mutex);
                        // The same "uid seed" form is rebuilt from the match rows after the
                        // restart, so the two must be kept alike.
                        acknowledgedMatches.push_back(std::to_string(uids[a]) + " " + seed);
                    }
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        // SIGKILL cannot be caught, so the server gets no chance to flush or close its database.
        // Stop is set afterwards so that the workers are still sending when the kill lands.
        kill(first.Pid(), SIGKILL);
        stop = true;
        // Joined before the scope ends, since the workers use the tokens and the first server, and
        // before their results are read.
        for (auto& t : threads) t.join();
    }
    GameServerProcess second(true, db);
    // Each player's cloud copy is its last acknowledged upload or one after it.
    for (const auto& row : second.Table("cloud_saves")) {
        // A uid that was not seeded yields the index kPlayers, which the assertion stops before it
        // is used on lastSave.
        const auto at = std::find(uids.begin(), uids.end(), row["uid"].get<long long>()) - uids.begin();
        ASSERT_LT(at, kPlayers);
        // Skips the five characters of "save "; stoi then stops at the next blank, so "save 12
        // sss" gives 12.
        const int kept = std::stoi(row["data"].get<std::string>().substr(5));
        EXPECT_GE(kept, lastSave[at]) << "player " << at;
        // Marks the player as found. A slot still above -1 after the loop had an acknowledged
        // upload but no row.
        lastSave[at] = -1;
    }
    for (int i = 0; i < kPlayers; ++i) EXPECT_EQ(lastSave[i], -1) << "player " << i << " lost every upload";
    std::set<std::string> kept;
    for (const auto& match : second.Table("matches"))
        kept.insert(std::to_string(match["atk_uid"].get<long long>()) + " " +
                    std::to_string(match["random"].get<long long>()));
    // Without an acknowledged match the loop below would pass having checked nothing.
    EXPECT_FALSE(acknowledgedMatches.empty());
    for (const auto& match : acknowledgedMatches) EXPECT_TRUE(kept.count(match)) << match;
    EXPECT_EQ(second.Hook("integrity"), "ok");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// Writers that never pause keep some reader on an older snapshot, so the write-ahead
// log is never emptied of itself: past its limit the writers wait while it starts again.
TEST(ParallelRequests, UnderSteadyUploadsTheWriteAheadLogKeepsToItsLimit) {
    char dir[] = "/tmp/kestrivon-log-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string db = std::string(dir) + "/server.db";
    constexpr int kPlayers = 6;
    constexpr int kUploads = 120;
    constexpr size_t kSaveBytes = 200 * 1024;  // 144 MB uploaded in all
    {
        GameServerProcess server(true, db);
        // Low enough that a tenth of a second of uploads passes it even in the sanitizer
        // build: the saves' copies are files of their own, and only their rows go to the log.
        server.Hook("log_limit", {{"bytes", std::to_string(32 << 10)}});
        std::vector<std::string> tokens;
        for (int i = 0; i < kPlayers; ++i) {
            const std::string name = "writer" + std::to_string(i);
            server.SeedAccount(name, "secret-pass");
            tokens.push_back(server.Post(
                "vexa/login", {{"username", name}, {"password", "secret-pass"}, {"code", "kestrivon"}})["msg"]);
        }
        // Starts at the full count before any thread exists, so the sampling loop cannot end
        // before the writers have begun.
        std::atomic<int> writing{kPlayers};
        std::vector<std::string> lastSaves(kPlayers);
        std::vector<std::thread> threads;
        for (int p = 0; p < kPlayers; ++p) {
            threads.emplace_back([&, p] {
                httplib::Client client("127.0.0.1", server.Port());
                client.set_read_timeout(30, 0);
                for (int n = 0; n < kUploads; ++n) {
                    // The player and upload number lead the text, as in "2/17xxx", so a stale save
                    // or another player's save differs from the expected one.
                    const std::string save = std::to_string(p) + "/" + std::to_string(n) + std::string(kSaveBytes, 'x');
                    auto up = client.Post("/ksv/upload_data",
                                          GameServerProcess::Encode({{"access_token", tokens[p]}, {"data", save}}),
                                          "application/x-www-form-urlencoded");
                    if (up && nlohmann::json::parse(up->body, nullptr, false).value("state", 0) == 1)
                        lastSaves[p] = save;
                    // A download after each upload keeps readers mixed in with the writers.
                    client.Post("/ksv/download_data", GameServerProcess::Encode({{"access_token", tokens[p]}}),
                                "application/x-www-form-urlencoded");
                }
                --writing;
            });
        }
        uintmax_t largest = 0;
        // The log's size is sampled from outside every 5 ms while uploads run, since its size at
        // the end would not show the peak.
        while (writing > 0) {
            std::error_code error;
            largest = std::max(largest, std::filesystem::file_size(db + "-wal", error));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (auto& t : threads) t.join();
        // The limit, and what comes while the log is copied (it grew past 250 MB without).
        EXPECT_LT(largest, 128u << 20) << "the log grew with the uploads";
        // Shows that the log did reach its limit and was restarted; a small size alone could also
        // mean too little was written.
        EXPECT_NE(server.ServerLog().find("started again"), std::string::npos) << server.ServerLog();
        for (int p = 0; p < kPlayers; ++p) {
            auto down = server.Post("ksv/download_data", {{"access_token", tokens[p]}});
            ASSERT_EQ(down.value("state", 0), 1) << p;
            // The msg field is itself JSON text, so it is parsed a second time to reach the save.
            EXPECT_EQ(nlohmann::json::parse(down["msg"].get<std::string>())["data"], lastSaves[p]) << p;
        }
        EXPECT_EQ(server.Hook("integrity"), "ok");
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
