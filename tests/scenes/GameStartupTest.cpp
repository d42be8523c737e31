// The real game's start-up through the executable's runner, headless.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "core/PlugIns.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/systems/Loading.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemForging.h"
#include "model/items/ItemGenerator.h"
#include "model/records/UserManager.h"
#include "platform/Engine.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameScenes.h"

namespace fs = std::filesystem;

namespace {

// A folder path of its own for each process and test, emptied before and after, even when an
// ASSERT leaves the test early. The folder is not created here, so tests that put files in it
// first must make it. Build it only inside a running test, as current_test_info() is null
// elsewhere.
struct Profile {
    fs::path path;
    Profile() {
        path = fs::temp_directory_path() / ("startup-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
    }
    ~Profile() { fs::remove_all(path); }
};

// Collects the log messages for as long as it lives. The listener holds this object's address, so
// it must not be copied or moved. Declare it before the run, or the early lines are lost.
struct LogLines {
    std::vector<std::string> lines;
    int id;
    LogLines() {
        id = Log::AddListener(
            [this](LogLevel, const std::string& message, const std::string&) { lines.push_back(message); });
    }
    ~LogLines() { Log::RemoveListener(id); }
    // Matches a whole line, not a part of one.
    bool Has(const std::string& text) const {
        for (const auto& line : lines)
            if (line == text) return true;
        return false;
    }
};

// The keys of the store file, read with SQLite itself as a person would.
std::set<std::string> StoredKeys(const fs::path& file) {
    std::set<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return keys;
    sqlite3_stmt* statement = nullptr;
    // Preparing fails when there is no kv table, which gives an empty set. The statement is then
    // still null, and finalizing null does nothing.
    if (sqlite3_prepare_v2(db, "SELECT key FROM kv", -1, &statement, nullptr) == SQLITE_OK) {
        // SQLite owns the column text only until the next step, so each key is copied into the set
        // at once.
        while (sqlite3_step(statement) == SQLITE_ROW)
            keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    // The statement has to go first: sqlite3_close refuses a connection that still has one open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return keys;
}

// Runs the whole application without a window, from scene registration to quitting, with its store
// kept in the profile's folder. Tests that need altered data pass their own copy as dataDir; the
// others read the shared one.
AppRunResult RunGame(const Profile& profile, double seconds, const std::string& dataDir = GAME_DATA_DIR) {
    AppOptions options;
    options.headless = true;
    options.seconds = seconds;
    options.profileDir = profile.path.string();
    options.dataDir = dataDir;
    return AppRunner::Run(options, RegisterGameScenes);
}

// Both save tests look for these keys, one after quitting and one after an autosave.
const char* const kManagerKeys[] = {"__USER_MNG_HERO__", "__USER_MNG_USER__", "__USER_MNG_GLOBAL__",
                                    "__INV_MNG_EQUIP__", "__INV_MNG_STONE__", "__INV_MNG_PROP__",
                                    "__INV_MNG_SHARD__"};

}  // namespace

TEST(GameStartup, HeadlessRunReachesTheMainSceneAndSavesOnQuit) {
    Profile profile;
    LogLines log;
    // Ten seconds is far short of the autosave's 300, so keys found afterwards were written on
    // quitting.
    const AppRunResult result = RunGame(profile, 10.0);
    ASSERT_EQ(result.exitCode, 0) << result.message;
    EXPECT_TRUE(Loading::StartupError().empty()) << Loading::StartupError();
    EXPECT_TRUE(log.Has("Create manager?"));
    EXPECT_TRUE(log.Has("Start system?"));
    EXPECT_TRUE(log.Has("Main scene loaded"));
    // Quitting saved the managers.
    const auto keys = StoredKeys(profile.path / "store.db");
    for (const char* key : kManagerKeys) EXPECT_TRUE(keys.count(key)) << key;
}

// Every shared utility the game has is plugged in by start-up itself (the unit property
// drawer is the one id without a utility).
TEST(GameStartup, StartupPlugsInEveryGameUtility) {
    Profile profile;
    LogLines log;
    const AppRunResult result = RunGame(profile, 2.0);
    ASSERT_EQ(result.exitCode, 0) << result.message;
    for (const auto& line : log.lines) {
        if (line.rfind("UtilsCenter: no creator", 0) == 0) {
            // The whole line is compared, so a second missing id changes the text and fails. A run
            // that logs no such line passes too.
            EXPECT_EQ(line, "UtilsCenter: no creator for utility ids 8");
        }
    }
    EXPECT_NE(UtilsCenter::Get<ItemGenerator>(UtilsId::ITEM_GENERATOR), nullptr);
    EXPECT_NE(UtilsCenter::Get<ItemForging>(UtilsId::ITEM_FORGING), nullptr);
}

TEST(GameStartup, AutosaveWritesTheManagerKeysAfterMoreThan300Seconds) {
    Profile profile;
    fs::create_directories(profile.path);
    const fs::path file = profile.path / "store.db";
    // The test opens the store and steps the engine itself, without the runner. Nothing quits
    // before the checks, so only the autosave can write the keys.
    ASSERT_TRUE(KeyValueStore::Open(file.string()));
    Resources::SetRoot(GAME_DATA_DIR);
    RegisterGameScenes();
    Scenes::LoadImmediately(GameScenes::kStartupScene);

    // The autosave clock starts with the managers, shortly after launch.
    Engine::Advance(299.0f);
    ASSERT_EQ(Scenes::ActiveSceneIndex(), GameScenes::kMainScene);
    for (const char* key : kManagerKeys) EXPECT_FALSE(StoredKeys(file).count(key)) << key;
    // This makes 304 seconds in all, leaving 4 for the managers to start after launch. At 299 even
    // a clock that began with the launch would still be below 300.
    Engine::Advance(5.0f);
    const auto keys = StoredKeys(file);
    for (const char* key : kManagerKeys) EXPECT_TRUE(keys.count(key)) << key;
}

// The core's game root makes these through hooks the game plugs in from above it.
TEST(GameStartup, TheGameRootHoldsThePlayersManagersAndTheStatisticsRecord) {
    Resources::SetRoot(GAME_DATA_DIR);
    RegisterGameScenes();
    Scenes::LoadImmediately(GameScenes::kStartupScene);
    // Four seconds of engine time take start-up through to the main scene; the ASSERT below stops
    // the test if it did not get there.
    Engine::Advance(4.0f);
    ASSERT_EQ(Scenes::ActiveSceneIndex(), GameScenes::kMainScene);
    Managers* managers = GameSystem::Manager();
    ASSERT_NE(managers, nullptr);
    EXPECT_NE(managers->Get<UserManager>(ManagerId::USER_MANAGER), nullptr);
    EXPECT_NE(managers->Get<InventoryManager>(ManagerId::INVENTORY_MANAGER), nullptr);
    EXPECT_NE(GameSystem::gameTracking(), nullptr);
}

// Every service core/PlugIns.h names is plugged in by the time the main scene is live,
// and nothing asked on the way there found one missing.
TEST(GameStartup, TheMainSceneFindsEveryServicePluggedIn) {
    LogLines log;
    Resources::SetRoot(GAME_DATA_DIR);
    RegisterGameScenes();
    Scenes::LoadImmediately(GameScenes::kStartupScene);
    Engine::Advance(4.0f);
    ASSERT_EQ(Scenes::ActiveSceneIndex(), GameScenes::kMainScene);
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // names of the missing services.
    EXPECT_EQ(ServiceLocator::Unplugged(GameServices{}), std::vector<std::string>{});
    // rfind with position 0 returns 0 only when the line begins with the text, so this fails on a
    // line with that prefix.
    for (const auto& line : log.lines) EXPECT_NE(line.rfind("Not plugged in: ", 0), 0u) << line;
}

TEST(GameStartup, ADataFileThatDoesNotParseStopsWithOneMessageNamingIt) {
    Profile profile;
    const fs::path data = profile.path / "data";
    // The copy creates its own target folder but not the parents, so the profile folder has to
    // exist first.
    fs::create_directories(profile.path);
    fs::copy(GAME_DATA_DIR, data, fs::copy_options::recursive);
    // Opening the stream empties the copied file, and the temporary closes at the end of the
    // statement, so the broken text is on disk before the run starts.
    std::ofstream(data / "Data" / "Monsters.json") << "{ not json";

    RunGame(profile, 5.0, data.string());
    // The error outlives the run, so it can be read after the application has ended.
    const std::string& error = Loading::StartupError();
    EXPECT_NE(error.find("Monsters"), std::string::npos) << error;
}

// The tutorials go through the loader like every table: a hand edit that breaks them
// stops start-up with one message (it used to end the process with an uncaught
// exception, or pass a repeated id silently).
TEST(GameStartup, ABrokenTutorialTableStopsWithOneMessageNamingFileRowAndField) {
    struct Case {
        const char* what;
        void (*edit)(nlohmann::json& doc);
        const char* message;
    } const cases[] = {
        {"a number for a text", [](nlohmann::json& doc) { doc["tutorials"][1]["steps"][0]["text"] = 5; },
         "Data/Tutorials.json, row 2 (id 2), field steps[0].text: must be a text"},
        {"a repeated id", [](nlohmann::json& doc) { doc["tutorials"][2]["id"] = doc["tutorials"][0]["id"]; },
         "Data/Tutorials.json, row 3 (id 1), field id: id 1 is used twice"},
    };
    // Messages count rows from 1 and steps from 0. Entry 1 of the table is therefore row 2, and
    // its first step is steps[0]. In the second case entry 2 takes the id of entry 0, so the
    // message names row 3 with id 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile profile;
        const fs::path data = profile.path / "data";
        fs::create_directories(profile.path);
        fs::copy(GAME_DATA_DIR, data, fs::copy_options::recursive);
        const fs::path file = data / "Data" / "Tutorials.json";
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
        // The expected messages quote these ids. If the game's own table is reordered, the test
        // stops here and not at a puzzling text difference.
        ASSERT_EQ(doc["tutorials"][0]["id"], 1);
        ASSERT_EQ(doc["tutorials"][1]["id"], 2);
        c.edit(doc);
        std::ofstream(file) << doc.dump(1);

        RunGame(profile, 5.0, data.string());
        // The full text is compared, so file, row, id, field and reason must all be right and no
        // second message may be added.
        EXPECT_EQ(Loading::StartupError(), c.message);
        EngineHooks::ResetAll();  // the next run loads its data afresh
    }
}

TEST(GameStartup, AMissingConfigurationStopsWithOneMessageNamingIt) {
    Profile profile;
    const fs::path data = profile.path / "data";
    fs::create_directories(profile.path);
    fs::copy(GAME_DATA_DIR, data, fs::copy_options::recursive);
    // The file is removed from the copy, so the shared data stays whole for the other tests. The
    // message names it by its path below the data folder.
    fs::remove(data / "Config" / "global-config.json");

    RunGame(profile, 5.0, data.string());
    const std::string& error = Loading::StartupError();
    EXPECT_NE(error.find("Config/global-config"), std::string::npos) << error;
}

TEST(GameStartup, TheIntroReportsItsScreenToAnalytics) {
    Resources::SetRoot(GAME_DATA_DIR);
    RegisterGameScenes();
    Scenes::LoadImmediately(GameScenes::kStartupScene);
    Engine::Advance(4.0f);
    ASSERT_EQ(Scenes::ActiveSceneIndex(), GameScenes::kMainScene);
    // The main scene is already live here, and the last screen reported is the intro.
    EXPECT_EQ(LocalAnalytics::CurrentScreen(), "Intro");
}
