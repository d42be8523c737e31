#pragma once
// The real game on a real store file holding a first-generation save: write the
// store, start, stop the process without any further save (a kill), start again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "legacy/migration/DataConversion1v4_2v0.h"
#include "model/items/InventoryManager.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameScenes.h"
#include "screens/hub/HubFixture.h"
#include "screens/hub/HubRecords.h"

namespace legacytest {

class ConvertedStore : public hubtest::HubGame {
protected:
    struct Line {
        LogLevel level;
        std::string text;  // the message and its extra text
    };

    void SetUp() override {
        HubGame::SetUp();
        path = KeyValueStore::OpenPath();
        Listen();
    }
    void TearDown() override {
        DataConversion1v4_2v0::faultHook = nullptr;
        Log::RemoveListener(levelId);
        HubGame::TearDown();
    }

    // The keys of a fixture store (tests/fixtures/legacy): objects as their JSON text.
    static std::vector<std::pair<std::string, std::string>> FixtureStore(const std::string& name) {
        std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/legacy/" + name);
        EXPECT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::pair<std::string, std::string>> keys;
        const auto store = nlohmann::ordered_json::parse(text.str());
        for (auto it = store.begin(); it != store.end(); ++it)
            keys.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
        return keys;
    }
    void WriteStore(const std::string& name) {
        for (const auto& [key, text] : FixtureStore(name)) KeyValueStore::SetString(key, text);
        ASSERT_TRUE(KeyValueStore::Save());
    }
    // The process stops without any further save, then the game starts again on the
    // same file and reaches the hub.
    void KillAndStart() {
        EngineHooks::ResetAll();
        ASSERT_TRUE(KeyValueStore::Open(path));
        Resources::SetRoot(GAME_DATA_DIR);
        logs.clear();
        lines.clear();
        logId = Log::AddListener([this](LogLevel, const std::string& m, const std::string&) { logs.push_back(m); });
        Listen();
        RegisterGameScenes();
        Scenes::LoadImmediately(GameScenes::kStartupScene);
        ReachHub();
    }
    // A new file holding these keys, and a first start on it.
    void StartOn(const std::vector<std::pair<std::string, std::string>>& keys) {
        EngineHooks::ResetAll();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
        ASSERT_TRUE(KeyValueStore::Open(path));
        for (const auto& [key, text] : keys) KeyValueStore::SetString(key, text);
        ASSERT_TRUE(KeyValueStore::Save());
        KeyValueStore::Close();
        KillAndStart();
    }

    std::vector<Equipment*> Bag() const {
        std::vector<Equipment*> items;
        HubRecords::Inventory()->FetchListItems(items);
        return items;
    }
    // id -> value of a converted property list.
    static std::map<int, int> Values(const Equipment::Properties& list) {
        std::map<int, int> out;
        for (const auto& p : list) {
            EXPECT_NE(p.Property(), nullptr);
            if (p.Property()) out[p.Property()->Id()] = p.Value();
        }
        return out;
    }
    // The stones' quantities by the rarity of their definition.
    static std::map<int, long long> StonesByRarity() {
        std::map<int, long long> totals;
        for (const auto& stone : HubRecords::Inventory()->Stones())
            if (stone->Data()) totals[stone->Data()->RarityId()] += stone->Quantity();
        return totals;
    }
    int LogContaining(const std::string& part) const {
        int n = 0;
        for (const auto& l : logs) n += l.find(part) != std::string::npos;
        return n;
    }
    int LinesContaining(LogLevel level, const std::string& part) const {
        int n = 0;
        for (const auto& l : lines) n += l.level == level && l.text.find(part) != std::string::npos;
        return n;
    }
    // A warning or error line (message or extra text) holding part.
    bool AnyWarningContains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.level != LogLevel::Info && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::string path;
    std::vector<Line> lines;
    int levelId = 0;

private:
    void Listen() {
        levelId = Log::AddListener([this](LogLevel level, const std::string& m, const std::string& extra) {
            lines.push_back({level, extra.empty() ? m : m + " - " + extra});
        });
    }
};

}  // namespace legacytest
