// kestrivon --tool NAME: the tool's own scene, on an in-memory store unless a profile is
// named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "app/ToolScenes.h"
#include "platform/EngineHooks.h"
#include "platform/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {
// Runs the real balancing scene twice in one process, without and then with a named profile, and
// looks at what appears on disk. ScopedDataHome redirects XDG_DATA_HOME to an empty temporary
// folder and must exist before the first run, or that run would see the user's own folder.
struct ScopedDataHome {
    fs::path path = fs::temp_directory_path() / ("tool-run-" + std::to_string(::getpid()));
    std::string old;
    // Kept apart from the value, so that a variable that was set but empty is restored as empty
    // and not removed.
    bool had = false;
    ScopedDataHome() {
        fs::remove_all(path);
        fs::create_directories(path);
        if (const char* v = std::getenv("XDG_DATA_HOME")) {
            had = true;
            // Copied before setenv below, which may invalidate the pointer returned by getenv.
            old = v;
        }
        ::setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~ScopedDataHome() {
        if (had)
            ::setenv("XDG_DATA_HOME", old.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        fs::remove_all(path);
    }
};
}  // namespace

TEST(ToolSceneRun, TheBalancingEditorNeverOpensTheDefaultSaveButUsesANamedProfile) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(
        AppOptions::Parse({"--tool", "balancing", "--headless", "--seconds", "1", "--data", GAME_DATA_DIR}, &o, &error))
        << error;
    EXPECT_EQ(o.tool, "balancing");
    EXPECT_FALSE(AppOptions::Parse({"--tool"}, &o, &error));
    ASSERT_TRUE(ToolScenes::Find("balancing"));
    EXPECT_FALSE(ToolScenes::Find("cheats"));

    ScopedDataHome home;
    // The options are parsed anew because the refused parse above was given the same object.
    ASSERT_TRUE(AppOptions::Parse({"--tool", "balancing", "--headless", "--seconds", "1", "--data", GAME_DATA_DIR}, &o,
                                  &error));
    AppRunResult r = AppRunner::Run(o, ToolScenes::Find("balancing"));
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // Stricter than counting files: even an empty folder would fail.
    EXPECT_TRUE(fs::is_empty(home.path)) << "the default save folder was created";

    // A second run in one process starts from a fresh engine, as a new process would.
    EngineHooks::ResetAll();
    // The profile lies inside the temporary home, so the destructor removes it too.
    o.profileDir = (home.path / "designer").string();
    r = AppRunner::Run(o, ToolScenes::Find("balancing"));
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_TRUE(fs::exists(home.path / "designer" / "store.db"));
}
