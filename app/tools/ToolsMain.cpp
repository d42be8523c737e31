// kestrivon-tools: the command line of the developer tools.
//   kestrivon-tools server <operation> ...   the game-server test scripts
//   kestrivon-tools gm <operation> ...       the moderator tool
//   kestrivon-tools sim|compare ...          the balancing editor's fight simulator and stat comparison
//   kestrivon-tools progression ...          the progression report
//   kestrivon-tools dev <script> ...         the developer scripts
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "combat/CombatCatalogue.h"
#include "online/scripts/ServerCommand.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "tools/balancing/BalancingCommand.h"
#include "tools/dev/DevCommand.h"
#include "tools/moderator/ModeratorCommand.h"
#include "tools/progression/ProgressionCommand.h"

namespace {

const char* kUsage =
    "usage: kestrivon-tools <tool> ...\n"
    "  server <operation>   one game-server call (kestrivon-tools server --help)\n"
    "  gm <operation>       the moderator tool (kestrivon-tools gm --help)\n"
    "  sim ...              a batch of simulated fights between two test heroes (sim --help)\n"
    "  compare ...          the stat comparison of two test heroes (compare --help)\n"
    "  progression ...      win rates and fight times along a player's path (progression --help)\n"
    "  dev <script>         a developer script (dev --help)\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 1 : 0;
    }
#ifdef GAME_DATA_DIR
    if (!std::filesystem::is_directory(Resources::Root())) Resources::SetRoot(GAME_DATA_DIR);
#endif
    // Draws differ per run; a command with --seed reseeds from it.
    Random::Seed(Random::EntropySeed());
    // The tools print what the log says themselves.
    Log::SetEcho(false);
    // Every tool may read the skill catalogue, whose fight classes the fight plugs in.
    CombatCatalogue::Register();
    const std::string tool = args[0];
    args.erase(args.begin());
    if (tool == "server") {
        if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
            std::fputs(ServerCommand::Usage(), stdout);
            return 0;
        }
        return ServerCommand::Run(args, std::cout, std::cerr);
    }
    if (tool == "gm") {
        if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
            std::fputs(ModeratorCommand::Usage(), stdout);
            return 0;
        }
        return ModeratorCommand::Run(args, std::cout, std::cerr);
    }
    const bool help = !args.empty() && (args[0] == "--help" || args[0] == "-h");
    if (tool == "sim")
        return help ? (std::fputs(BalancingCommand::Usage(), stdout), 0)
                    : BalancingCommand::Sim(args, std::cout, std::cerr);
    if (tool == "compare")
        return help ? (std::fputs(BalancingCommand::Usage(), stdout), 0)
                    : BalancingCommand::Compare(args, std::cout, std::cerr);
    if (tool == "progression")
        return help ? (std::fputs(ProgressionCommand::Usage().c_str(), stdout), 0)
                    : ProgressionCommand::Run(args, std::cout, std::cerr);
    if (tool == "dev")
        return help ? (std::fputs(DevCommand::Usage(), stdout), 0) : DevCommand::Run(args, std::cout, std::cerr);
    std::fprintf(stderr, "kestrivon-tools: unknown tool %s\n%s", tool.c_str(), kUsage);
    return 1;
}
