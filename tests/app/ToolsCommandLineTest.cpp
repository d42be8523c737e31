// kestrivon-tools as a developer runs it, against the local game server.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "server/GameServerProcess.h"

namespace {

// Runs the tools through a shell, with their settings passed as environment variables, and checks
// exit codes and messages against a game server started by the test. Both output streams are
// gathered in one string, so a message is found whichever stream it was written to. The server's
// request log then shows what was really sent, or that nothing was.
struct Run {
    int code = -1;
    std::string output;  // stdout and stderr
};

// The env text is put in front of the command, so it can be a list of VAR=value settings or a call
// of the env program. If the pipe cannot be opened the code stays -1, which matches neither
// success nor a reported error.
Run Tools(const std::string& args, const std::string& env) {
    Run run;
    const std::string command = env + " " KESTRIVON_TOOLS_EXE " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
    // Called only after the output is read to its end, because a tool blocked on a full pipe would
    // never exit. pclose waits for the process and returns its wait status, which the next line
    // decodes.
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(ToolsCommandLine, ServerOperationsExitZeroOnSuccessAndOneWithTheError) {
    GameServerProcess server;
    server.SeedAccount("tester", "secret-pass");
    // The trailing space lets each call append its own password setting.
    const std::string env = "KESTRIVON_SERVER_URL=" + server.Url() + " KESTRIVON_USERNAME=tester ";

    auto ok = Tools("server mmr-info", env + "KESTRIVON_PASSWORD=secret-pass");
    EXPECT_EQ(ok.code, 0) << ok.output;
    EXPECT_NE(ok.output.find("<color=green>Get Information success : Name tester - Rank 1</color>"), std::string::npos)
        << ok.output;
    // The password must not be echoed in the output.
    EXPECT_EQ(ok.output.find("secret-pass"), std::string::npos);

    auto refused = Tools("server mmr-info", env + "KESTRIVON_PASSWORD=wrong-pass");
    EXPECT_EQ(refused.code, 1) << refused.output;
    EXPECT_NE(refused.output.find("kestrivon-tools server mmr-info: login failed: Invalid username or password"),
              std::string::npos)
        << refused.output;

    // Help needs neither a server address nor an account.
    EXPECT_EQ(Tools("--help", "").code, 0);
}

TEST(ToolsCommandLine, EveryBadArgumentExitsOneWithItsMessage) {
    GameServerProcess server;
    // env removes both addresses first and then sets the server's to this test's own, so a request
    // sent by mistake would land in the log checked at the end.
    const std::string env =
        "env -u KESTRIVON_SERVER_URL -u KESTRIVON_MODERATOR_URL KESTRIVON_SERVER_URL=" + server.Url();
    const std::pair<const char*, const char*> cases[] = {
        {"", "usage: kestrivon-tools <tool> ..."},
        {"launch", "kestrivon-tools: unknown tool launch"},
        {"server", "usage: kestrivon-tools server <operation>"},
        {"server launch", "unknown server operation launch"},
        {"server time --fast", "unknown argument --fast"},
        {"gm", "kestrivon-tools gm: which operation?"},
        {"gm scan-id --from 1", "kestrivon-tools gm: scan-id needs --from A --to B"},
        {"sim --owner warrior:5 --opponent ranger:5 --bogus", "kestrivon-tools sim: unknown argument \"--bogus\""},
        {"dev launch", "kestrivon-tools dev: unknown script \"launch\""},
    };
    for (const auto& [args, message] : cases) {
        const auto run = Tools(args, env);
        EXPECT_EQ(run.code, 1) << args << "\n" << run.output;
        EXPECT_NE(run.output.find(message), std::string::npos) << args << "\n" << run.output;
    }
    // None of them sent anything.
    EXPECT_EQ(server.Table("request_log").size(), 0u);
}

// First runs without an address and expects the complete error text, then repeats the operation
// with one.
TEST(ToolsCommandLine, TheServerScriptsTalkOnlyToTheAddressTheyAreGiven) {
    // Without KESTRIVON_SERVER_URL the game's configured address is not asked instead.
    const auto run = Tools("server time", "env -u KESTRIVON_SERVER_URL");
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_EQ(run.output, "kestrivon-tools server time: KESTRIVON_SERVER_URL is not set\n");

    GameServerProcess server;
    const auto asked = Tools("server time", "KESTRIVON_SERVER_URL=" + server.Url());
    EXPECT_EQ(asked.code, 0) << asked.output;
    EXPECT_EQ(server.Requests("vexa/get_server_time").size(), 1u);
    // The log holds one entry in total, so the operation sent nothing besides the time request.
    EXPECT_EQ(server.Table("request_log").size(), 1u);
}
