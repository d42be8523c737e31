/*
 * Checks how Resources finds files under a root folder: by name with extensions tried in turn, as
 * parsed JSON, and as a sorted listing of one folder. The fixture writes a small tree into a
 * scratch folder and sets it as the root before each test, so the tests only name paths relative
 * to it. Errors are checked through a LogCapture, which must exist before the call that logs. The
 * last test uses no fixture and covers the root taken from the environment.
 */
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/EngineHooks.h"
#include "platform/log/LogCapture.h"

namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Write("Config/global-config.json", R"({"hero":{"maxLevel":60}})");
        // Shares its name with the JSON file, so the order in which extensions are tried decides
        // which one is loaded.
        Write("Config/global-config.txt", "not this one");
        Write("Text/tips.txt", "line one\nline two");
        Write("Text/readme", "exact name");
        Write("Config/broken.json", "{\"a\": ");
        Write("Audio/b.wav", "b");
        Write("Audio/a.OGG", "a");
        Write("Audio/notes.md", "not audio");
        fs::create_directories(dir.Path() / "Audio/sub");
        Write("Audio/sub/c.wav", "nested");
        Resources::SetRoot(dir.Path().string());
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir.Path() / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(dir / rel, std::ios::binary) << text;
    }
    ScratchDir dir;
};

TEST_F(ResourcesTest, LoadsAssetsByNameTryingJsonThenTxtThenExact) {
    EXPECT_EQ(Resources::LoadText("Config/global-config"), std::string(R"({"hero":{"maxLevel":60}})"));
    EXPECT_EQ(Resources::LoadText("Text/tips"), std::string("line one\nline two"));
    EXPECT_EQ(Resources::LoadText("Text/readme"), std::string("exact name"));
    EXPECT_EQ(Resources::LoadText("Text/tips.txt"), std::string("line one\nline two"));
    EXPECT_FALSE(Resources::LoadText("Text/missing").has_value());
    EXPECT_FALSE(Resources::LoadText("Text").has_value());  // a folder is not an asset
    auto json = Resources::LoadJson("Config/global-config");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["hero"]["maxLevel"], 60);
    // No b.png exists, so the search goes on to the second extension.
    EXPECT_EQ(Resources::FullPath("Audio/b", {".png", ".wav"}), (dir.Path() / "Audio/b.wav").string());
}

TEST_F(ResourcesTest, BadJsonIsLoggedWithTheFileName) {
    LogCapture logs;
    EXPECT_FALSE(Resources::LoadJson("Config/broken").has_value());
    EXPECT_EQ(logs.Count(LogLevel::Error, "broken.json"), 1);
    EXPECT_FALSE(Resources::LoadJson("Config/absent").has_value());
}

TEST_F(ResourcesTest, PathsOutsideTheDataFolderAreRefused) {
    // The file really exists beside the root, so a path that got out would load it. Without it the
    // loads would fail merely because nothing is there.
    Write("../outside.txt", "secret");
    LogCapture logs;
    for (const char* path : {"../outside", "Config/../../outside", "/etc/passwd", "..\\outside", ""}) {
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
    }
    EXPECT_EQ(logs.Count(LogLevel::Error, "refused"), 5);
    EXPECT_TRUE(Resources::LoadAll("../", {}).empty());
    // It lies outside the scratch folder, so it is removed here by hand.
    fs::remove(dir.Path().parent_path() / "outside.txt");
}

TEST_F(ResourcesTest, LoadAllListsOneFolderSortedByName) {
    auto audio = Resources::LoadAll("Audio", {".wav", ".ogg"});
    ASSERT_EQ(audio.size(), 2u);
    EXPECT_EQ(audio[0].name, "a");
    // The filter says ".ogg" and the file ends in ".OGG", so case is ignored in matching but kept
    // in the path. The name drops the extension.
    EXPECT_EQ(audio[0].path, (dir.Path() / "Audio/a.OGG").string());
    EXPECT_EQ(audio[1].name, "b");
    // With no filter notes.md is listed as well, while the folder sub and the file in it are not.
    EXPECT_EQ(Resources::LoadAll("Audio").size(), 3u);
    EXPECT_TRUE(Resources::LoadAll("Nope").empty());
}

TEST(ResourcesRoot, ComesFromTheEnvironmentWhenNotSet) {
    setenv("KESTRIVON_DATA", "/srv/game-data", 1);
    EXPECT_EQ(Resources::Root(), "/srv/game-data");
    unsetenv("KESTRIVON_DATA");
    EngineHooks::ResetAll();
    // With the variable gone and the hooks reset, the earlier root must not linger.
    EXPECT_NE(Resources::Root(), "/srv/game-data");
}

}  // namespace
