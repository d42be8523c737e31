// `kestrivon --tool NAME`: the option, the tools' scenes by name, and a tool's run on an
// in-memory store that never touches the player's save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "app/ToolScenes.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UIFactory.h"

namespace fs = std::filesystem;

namespace {

// Runs a tool scene inside the test process and checks which store it works on. DataHome points
// XDG_DATA_HOME at an empty temporary folder for its lifetime, so that a file written to the
// default save location can be counted. The registered scene notes whether a store is open and
// then writes a key; the test runs it first without a profile and then with one.
struct DataHome {
    fs::path path = fs::temp_directory_path() / ("tool-option-" + std::to_string(::getpid()));
    // Member initializers run before the constructor body, so this still reads the caller's value.
    std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    DataHome() {
        fs::remove_all(path);
        fs::create_directories(path);
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~DataHome() {
        // Unset and empty were both stored as "", and both end up unset here; the XDG rules treat
        // the two alike.
        if (saved.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", saved.c_str(), 1);
        fs::remove_all(path);
    }
    // Looks into subfolders but counts regular files only, so an empty folder does not add to the
    // result.
    size_t Files() const {
        size_t n = 0;
        for (const auto& e : fs::recursive_directory_iterator(path)) n += e.is_regular_file();
        return n;
    }
};

// Starts as true, so the false expected after the first run proves that the scene really ran.
bool storeWasOpen = true;

void RegisterWritingScene() {
    Scenes::Register(0, [] {
        UIFactory::CreateCanvas("Root");
        // Read before the write below, so that the write cannot influence the answer.
        storeWasOpen = KeyValueStore::IsOpen();
        KeyValueStore::SetString("written-by-the-tool", "1");
    });
}

}  // namespace

TEST(ToolOption, TakesAToolNameAndFindsItsScene) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse({"--tool", "moderator", "--headless"}, &o, &error)) << error;
    EXPECT_EQ(o.tool, "moderator");
    EXPECT_FALSE(AppOptions::Parse({"--tool"}, &o, &error));
    EXPECT_EQ(error, "--tool needs a tool name");

    EXPECT_TRUE(ToolScenes::Find("moderator"));
    EXPECT_FALSE(ToolScenes::Find("cheats"));
    // Comparing iterators from separate calls is valid only while Names() returns a reference to
    // one and the same container.
    EXPECT_NE(std::find(ToolScenes::Names().begin(), ToolScenes::Names().end(), "moderator"),
              ToolScenes::Names().end());
}

TEST(ToolOption, AToolRunsOnAnInMemoryStoreUnlessAProfileIsNamed) {
    DataHome home;
    AppOptions o;
    o.headless = true;
    o.seconds = 0.25;
    o.tool = "moderator";
    AppRunResult result = AppRunner::Run(o, RegisterWritingScene);
    ASSERT_EQ(result.exitCode, 0) << result.message;
    EXPECT_FALSE(storeWasOpen);
    EXPECT_EQ(home.Files(), 0u) << "the default profile was touched";

    // Named on purpose: that store is used.
    o.profileDir = (home.path / "tool-profile").string();
    // Only the profile folder has changed since the first run, so the open store and its file are
    // due to that option.
    result = AppRunner::Run(o, RegisterWritingScene);
    ASSERT_EQ(result.exitCode, 0) << result.message;
    EXPECT_TRUE(storeWasOpen);
    EXPECT_TRUE(fs::exists(home.path / "tool-profile" / "store.db"));
}
