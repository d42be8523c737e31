// kestrivon-tools: the command line of the developer tools.
//   kestrivon-tools server <operation> ...   the game-server test scripts
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "online/scripts/ServerCommand.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace {

const char* kUsage =
    "usage: kestrivon-tools <tool> ...\n"
    "  server <operation>   one game-server call (kestrivon-tools server --help)\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
#ifdef GAME_DATA_DIR
    if (!std::filesystem::is_directory(Resources::Root())) Resources::SetRoot(GAME_DATA_DIR);
#endif
    // The tools print what the log says themselves.
    Log::SetEcho(false);
    const std::string tool = args[0];
    args.erase(args.begin());
    if (tool == "server") {
        if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
            std::fputs(ServerCommand::Usage(), stdout);
            return 0;
        }
        return ServerCommand::Run(args, std::cout, std::cerr);
    }
    std::fprintf(stderr, "kestrivon-tools: unknown tool %s\n%s", tool.c_str(), kUsage);
    return 2;
}
