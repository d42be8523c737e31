// kestrivon-tools as a developer runs it, against the local game server.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "server/GameServerProcess.h"

namespace {

struct Run {
    int code = -1;
    std::string output;  // stdout and stderr
};

Run Tools(const std::string& args, const std::string& env) {
    Run run;
    const std::string command = env + " " KESTRIVON_TOOLS_EXE " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(ToolsCommandLine, ServerOperationsExitZeroOnSuccessAndOneWithTheError) {
    GameServerProcess server;
    server.SeedAccount("tester", "secret-pass");
    const std::string env = "KESTRIVON_SERVER_URL=" + server.Url() + " KESTRIVON_USERNAME=tester ";

    auto ok = Tools("server mmr-info", env + "KESTRIVON_PASSWORD=secret-pass");
    EXPECT_EQ(ok.code, 0) << ok.output;
    EXPECT_NE(ok.output.find("<color=green>Get Information success : Name tester - Rank 1</color>"), std::string::npos)
        << ok.output;
    EXPECT_EQ(ok.output.find("secret-pass"), std::string::npos);

    auto refused = Tools("server mmr-info", env + "KESTRIVON_PASSWORD=wrong-pass");
    EXPECT_EQ(refused.code, 1) << refused.output;
    EXPECT_NE(refused.output.find("kestrivon-tools server mmr-info: login failed: Invalid username or password"),
              std::string::npos)
        << refused.output;

    auto unknown = Tools("server launch", env);
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(Tools("--help", "").code, 0);
}
