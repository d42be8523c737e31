// The local server's moderator API as the tool speaks it: bare bodies, the secret
// compared and wrong guesses slowed, lookups with and without banned players.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "server/GameServerProcess.h"

namespace {

std::string Body(GameServerProcess& server, const std::string& path, const HookFields& fields) {
    auto reply = server.Post("index.php/admin/" + path, fields);
    // Bare "1" / "0" parse as JSON numbers; an empty body comes back as {status, body}.
    if (reply.is_number()) return reply.dump();
    if (reply.is_object() && reply.contains("body")) return reply["body"].get<std::string>();
    return reply.dump();
}

}  // namespace

TEST(ModeratorApi, SecretCheckBanAndLookups) {
    GameServerProcess server;
    const std::string secret = server.ModeratorSecret();
    const long long uid = server.SeedAccount("cheater", "pass-word");
    server.Hook("seed_arena", {{"uid", std::to_string(uid)}, {"lvl", "7"}, {"hclass", "2"}, {"data", "x"}});

    EXPECT_EQ(Body(server, "check_secret", {{"secret", secret}}), "1");
    EXPECT_EQ(Body(server, "check_secret", {{"secret", secret + "x"}}), "0");
    EXPECT_EQ(Body(server, "check_secret", {{"secret", ""}}), "0");
    EXPECT_EQ(Body(server, "check_secret", {}), "0");

    // The name falls back to the account's user name, the uid is text.
    const std::string record = R"({"hclass":2,"hdata":"x","hlvl":7,"hname":"cheater","uid":"1"})";
    EXPECT_EQ(Body(server, "get_player_info_uid", {{"uid", "1"}}), record);
    EXPECT_EQ(Body(server, "get_player_info_name_not_banned", {{"name", "cheater"}}), record);
    EXPECT_EQ(Body(server, "get_player_info_uid", {{"uid", "2"}}), "");
    EXPECT_EQ(Body(server, "get_player_info_uid", {{"uid", "1 OR 1=1"}}), "");
    EXPECT_EQ(Body(server, "get_player_info_name_not_banned", {{"name", "' OR ''='"}}), "");

    EXPECT_EQ(Body(server, "ban_player_uid", {{"uid", "1"}, {"reason", "r"}, {"secret", "wrong"}}), "0");
    EXPECT_EQ(Body(server, "ban_player_uid", {{"uid", "2"}, {"reason", "r"}, {"secret", secret}}), "0");
    EXPECT_TRUE(server.Table("bans").empty());
    EXPECT_EQ(Body(server, "ban_player_uid", {{"uid", "1"}, {"reason", "level 0"}, {"secret", secret}}), "1");
    auto bans = server.Table("bans");
    ASSERT_EQ(bans.size(), 1u);
    EXPECT_EQ(bans[0]["reason"], "level 0");
    EXPECT_EQ(server.Table("accounts")[0]["banned"], 1);

    // By uid a banned player is still found; by name not.
    EXPECT_EQ(Body(server, "get_player_info_uid", {{"uid", "1"}}), record);
    EXPECT_EQ(Body(server, "get_player_info_name_not_banned", {{"name", "cheater"}}), "");

    // No secret in the request log.
    EXPECT_EQ(server.Table("request_log").dump().find(secret), std::string::npos);
}

TEST(ModeratorApi, WrongSecretsNeverLockTheRightOneOut) {
    GameServerProcess server;
    const std::string secret = server.ModeratorSecret();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Body(server, "check_secret", {{"secret", "guess"}}), "0");
    // The guesser is told to wait (at most a second); once it has, the right secret
    // is answered.
    std::string answer;
    for (int attempt = 0; attempt < 3 && answer != "1"; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
        answer = Body(server, "check_secret", {{"secret", secret}});
    }
    EXPECT_EQ(answer, "1");
}

namespace {

struct Started {
    int code = -1;
    std::string output;
};

// Runs the server binary with arguments that make it stop at start-up.
Started StartServer(const std::string& prefix, const std::string& args) {
    Started s;
    FILE* pipe = popen((prefix + " " KESTRIVON_SERVER_EXE " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return s;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) s.output.append(buf, n);
    int status = pclose(pipe);
    s.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return s;
}

}  // namespace

TEST(ModeratorApi, ASecretFileOthersCanReadIsRefusedAtStart) {
    char dir[] = "/tmp/moderator-secret-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/secret";
    FILE* f = fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("open-secret\n", f);
    fclose(f);
    chmod(file.c_str(), 0644);
    auto started = StartServer("", "--port 0 --db " + std::string(dir) + "/db --moderator-secret-file " + file);
    EXPECT_EQ(started.code, 2);
    EXPECT_NE(started.output.find("must be readable by its owner only (mode 0600)"), std::string::npos)
        << started.output;
    EXPECT_EQ(started.output.find("open-secret"), std::string::npos);
    auto missing = StartServer("", "--port 0 --moderator-secret-file " + std::string(dir) + "/none");
    EXPECT_EQ(missing.code, 2);
    std::filesystem::remove_all(dir);
}
