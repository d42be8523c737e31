// The game executable.
#include <cstdio>
#include <filesystem>
#include <functional>

#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "app/ToolScenes.h"
#include "core/systems/Loading.h"
#include "platform/resources/Resources.h"
#include "scenes/GameScenes.h"

// The exit code is 2 for a command line that cannot be used, 1 for a run or start-up that failed,
// and 0 otherwise, help included.
int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
        std::fprintf(stderr, "kestrivon: %s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }
    // Help is answered before the tool name is looked up, so --help with an unknown tool still
    // prints the usage and returns 0.
    if (options.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
#ifdef GAME_DATA_DIR
    // Fall back to the source tree's data folder when none lies next to the executable.
    if (options.dataDir.empty() && !std::filesystem::is_directory(Resources::Root())) options.dataDir = GAME_DATA_DIR;
#endif
    // A tool's registration replaces the game's, so the tool has to supply scene 0 itself.
    std::function<void()> scenes = RegisterGameScenes;
    if (!options.tool.empty()) {
        scenes = ToolScenes::Find(options.tool);
        if (!scenes) {
            std::string known;
            for (const auto& name : ToolScenes::Names()) known += (known.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "kestrivon: unknown tool \"%s\" (tools: %s)\n%s", options.tool.c_str(), known.c_str(),
                         AppOptions::Usage());
            return 2;
        }
    }
    AppRunResult result = AppRunner::Run(options, scenes);
    // A start-up error counts when the run itself succeeded; otherwise the run's own message is
    // kept.
    if (result.exitCode == 0 && !Loading::StartupError().empty()) {
        result.exitCode = 1;
        result.message = Loading::StartupError();
    }
    if (result.exitCode != 0) std::fprintf(stderr, "kestrivon: %s\n", result.message.c_str());
    return result.exitCode;
}
