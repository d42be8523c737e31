#pragma once
// The real game, headless, from its start-up scene with a fresh profile: helpers to
// reach the main scene's screens as a new player and to hand the hero items.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/Datas.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "scenes/GameScenes.h"
#include "screens/hub/HubRecords.h"

namespace hubtest {

constexpr float kStep = 1.0f / 32.0f;

class HubGame : public ::testing::Test {
protected:
    void SetUp() override {
        profile =
            std::filesystem::temp_directory_path() / ("hub-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        ASSERT_TRUE(KeyValueStore::Open((profile / "store.db").string()));
        Resources::SetRoot(DataRoot());
        logId = Log::AddListener([this](LogLevel, const std::string& m, const std::string&) { logs.push_back(m); });
        RegisterGameScenes();
        Scenes::LoadImmediately(GameScenes::kStartupScene);
    }
    void TearDown() override {
        Log::RemoveListener(logId);
        KeyValueStore::Close();
        std::filesystem::remove_all(profile);
    }

    // The data the game starts on: the shipped data, unless a test names others.
    virtual std::string DataRoot() const { return GAME_DATA_DIR; }

    // Frames until the main scene is live (the intro has just opened).
    void ReachMainScene(float step = kStep) {
        for (int i = 0; i < 2000 && Scenes::ActiveSceneIndex() != GameScenes::kMainScene; ++i) TestDriver::Frame(step);
        ASSERT_EQ(Scenes::ActiveSceneIndex(), GameScenes::kMainScene);
    }
    // Frames until a label shows exactly text (false after `seconds`).
    bool WaitForText(const std::string& text, float seconds, float step = kStep) {
        for (float t = 0; t <= seconds; t += step) {
            if (TestDriver::FindByText(text)) return true;
            TestDriver::Frame(step);
        }
        return TestDriver::FindByText(text) != nullptr;
    }
    // Start, intro, tap: the hub with the class choice over it.
    void ReachHub() {
        ReachMainScene();
        ASSERT_TRUE(WaitForText("Tap to continue...", 12));
        TestDriver::Frame();
        ASSERT_TRUE(TestDriver::Tap()) << TestDriver::LastError();
        TestDriver::Frame();
    }
    // ... and a class chosen through the popup.
    void ReachHubWithClass(const std::string& entry = "Class1") {
        ReachHub();
        ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupChooseClass/" + entry)) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupChooseClass/Accept")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Options/Confirm")) << TestDriver::LastError();
        TestDriver::Frame();
    }

    // The start-up scene again, as a restart does (the records live on in memory),
    // then the intro's tap: the hub of the new main scene.
    void RestartToHub() {
        Scenes::LoadScene(GameScenes::kStartupScene);
        TestDriver::Frame();
        ReachHub();
    }

    // A bag item of the game's data: equipment code id, rarity id, grade value, level.
    Equipment* GiveEquipment(const std::string& codeId, int rarityId = 1, int grade = 1, int level = 1) {
        auto item = std::make_unique<Equipment>();
        item->SetData(Datas::GetDict<ItemDataDictionary>()->GetEquipmentData(codeId));
        item->SetRarity(Datas::GetDict<ItemRarityDictionary>()->Get(rarityId));
        item->SetGrade(Datas::GetDict<ItemGradeDictionary>()->GetGradeWithValue(grade));
        item->SetLevel(level);
        Equipment* raw = item.get();
        EXPECT_NE(raw->Data(), nullptr) << codeId;
        EXPECT_TRUE(HubRecords::Inventory()->AddItem(item));
        return raw;
    }

    int LogCount(const std::string& text) const {
        int n = 0;
        for (const auto& l : logs) n += l == text;
        return n;
    }

    std::filesystem::path profile;
    std::vector<std::string> logs;
    int logId = 0;
};

}  // namespace hubtest
