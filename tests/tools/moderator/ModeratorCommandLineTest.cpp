// kestrivon-tools gm as a moderator runs it, against the local game server: the secret
// from the environment only, exit codes, and the tool's lines on stdout.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "server/GameServerProcess.h"

namespace {

// Runs the gm command of the tools binary as a child process against a seeded local server, then
// checks its exit code, its merged output and what the server recorded. Gm builds the shell
// command and returns a Run, which Has searches for a line of text. The fixture seeds four heroes,
// of whom only uid 3 breaks a rule, and prepares the environment strings that each test passes to
// Gm.
struct Run {
    int code = -1;
    std::string output;  // stdout and stderr
};

// setsid: no controlling terminal, so a missing secret cannot wait on a prompt.
Run Gm(const std::string& args, const std::string& env) {
    Run run;
    // The inherited secret is removed before env adds its own assignments, so a secret set in the
    // developer's shell cannot reach a test that expects none. setsid -w waits for the tool and
    // passes on its exit status; without -w that status could be lost.
    const std::string command = "env -u KESTRIVON_MODERATOR_SECRET " + env + " setsid -w " KESTRIVON_TOOLS_EXE " gm " +
                                args + " </dev/null 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
    int status = pclose(pipe);
    // A tool killed by a signal has no exit code and yields -1, which matches neither the 0 nor
    // the 1 the tests expect.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool Has(const Run& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

class ModeratorCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        // The loop counter doubles as the uid, which relies on the new server numbering its
        // accounts from 1 in this order.
        for (int uid = 1; uid <= 4; ++uid) {
            server.SeedAccount("player0" + std::to_string(uid), "pass-word");
            server.Hook("seed_arena", {{"uid", std::to_string(uid)},
                                       {"name", "Hero" + std::to_string(uid)},
                                       {"lvl", uid == 3 ? "90" : "12"},
                                       {"hclass", "1"},
                                       {"data", "||||||||#101,2;101;0;0;0#5,5,5,5,0"}});
        }
        url = "KESTRIVON_MODERATOR_URL=" + server.Url();
        withSecret = url + " KESTRIVON_MODERATOR_SECRET=" + server.ModeratorSecret();
    }
    GameServerProcess server;
    std::string url, withSecret;
};

}  // namespace

TEST_F(ModeratorCommandLine, ScanIdBansTheRuleBreakerAndNeverPrintsTheSecret) {
    // The range is split by (5 - 1) / 3 = 1, giving walks 1..1, 2..2 and 3..5. Uid 5 has no
    // account and draws the warning, yet the exit code stays 0.
    auto run = Gm("scan-id --from 1 --to 5", withSecret);
    EXPECT_EQ(run.code, 0) << run.output;
    for (const char* line :
         {"Scan begins!", "Scan 1 1", "Scan 2 2", "Scan 3 5", "Check hero with uid 3",
          "error: Hero Hero3 (uid 3) breaks a rule: level 90 is outside 1..75", "Ban user with uid 3 success",
          "warning: No info found for user with uid = 5", "Flagged 1, banned 1"})
        EXPECT_TRUE(Has(run, line)) << line << "\n" << run.output;
    EXPECT_FALSE(Has(run, server.ModeratorSecret()));
    ASSERT_EQ(server.Table("bans").size(), 1u);
    EXPECT_EQ(server.Table("bans")[0]["uid"], 3);

    auto name = Gm("scan-name --name Hero2", withSecret);
    EXPECT_EQ(name.code, 0) << name.output;
    // One string across three lines also checks that they follow each other directly.
    EXPECT_TRUE(Has(name, "Hero2 12\nClean!\nScan completes!")) << name.output;
}

TEST_F(ModeratorCommandLine, CheckSecretAndTheFailures) {
    auto ok = Gm("check-secret", withSecret);
    EXPECT_EQ(ok.code, 0) << ok.output;
    EXPECT_TRUE(Has(ok, "Secret checked!"));

    auto wrong = Gm("check-secret", url + " KESTRIVON_MODERATOR_SECRET=guess");
    EXPECT_EQ(wrong.code, 1);
    EXPECT_TRUE(Has(wrong, "error: Wrong secret!")) << wrong.output;

    // A wrong secret bans nobody, and the scan fails.
    auto refused = Gm("scan-id --from 3 --to 3", url + " KESTRIVON_MODERATOR_SECRET=guess");
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(Has(refused, "Ban user with uid 3 refused: wrong secret or unknown uid")) << refused.output;
    EXPECT_TRUE(server.Table("bans").empty());

    // Never from the command line, and not without one.
    auto onLine = Gm("check-secret --secret " + server.ModeratorSecret(), url);
    EXPECT_EQ(onLine.code, 1);
    EXPECT_TRUE(Has(onLine, "unknown argument --secret")) << onLine.output;
    auto none = Gm("check-secret", url);
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(Has(none, "no secret: set KESTRIVON_MODERATOR_SECRET")) << none.output;
    // Only the first two runs reached this route: the refused scan did not ask it, and the last
    // two stopped before sending.
    EXPECT_TRUE(server.Requests("index.php/admin/check_secret").size() == 2u);

    auto noServer = Gm("check-secret", "KESTRIVON_MODERATOR_SECRET=x");
    EXPECT_EQ(noServer.code, 1);
    EXPECT_TRUE(Has(noServer, "KESTRIVON_MODERATOR_URL is not set"));
    // A range without --to is an error even with a valid address and secret.
    EXPECT_EQ(Gm("scan-id --from 1", withSecret).code, 1);
    EXPECT_EQ(Gm("purge", withSecret).code, 1);
    EXPECT_EQ(Gm("--help", "").code, 0);
}
