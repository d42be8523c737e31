/*
 * Runs the game for a test: SetUp opens a store in a new folder and loads the start-up scene, and
 * the Reach helpers then step frames and press buttons until the wanted screen is there. They
 * build on each other, from main scene to hub to chosen class, so a test calls just the furthest
 * one it needs. GiveEquipment works on the live inventory and data.
 */
#include "screens/hub/HubFixture.h"

#include <unistd.h>

#include <memory>

#include "core/data/Datas.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "scenes/GameScenes.h"
#include "screens/hub/HubRecords.h"

namespace hubtest {

void HubGame::SetUp() {
    // The process id and the test's name keep tests that run in parallel processes out of each
    // other's folders.
    profile =
        std::filesystem::temp_directory_path() /
        ("hub-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run may have left under the same name, so the player is really new.
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    // The store, the data root and the log listener are in place before the first scene loads, so
    // start-up already runs on them.
    ASSERT_TRUE(KeyValueStore::Open((profile / "store.db").string()));
    Resources::SetRoot(DataRoot());
    logId = Log::AddListener([this](LogLevel, const std::string& m, const std::string&) { logs.push_back(m); });
    RegisterGameScenes();
    Scenes::LoadImmediately(GameScenes::kStartupScene);
}

void HubGame::TearDown() {
    // The listener captures this fixture, so it has to go before the fixture does.
    Log::RemoveListener(logId);
    KeyValueStore::Close();
    std::filesystem::remove_all(profile);
}

std::string HubGame::DataRoot() const { return GAME_DATA_DIR; }

void HubGame::ReachMainScene(float step) {
    // The limit turns a hanging start into a failed test: 2000 frames of 1/32 s are 62.5 s of game
    // time.
    for (int i = 0; i < 2000 && Scenes::ActiveSceneIndex() != GameScenes::kMainScene; ++i) TestDriver::Frame(step);
    ASSERT_EQ(Scenes::ActiveSceneIndex(), GameScenes::kMainScene);
}

bool HubGame::WaitForText(const std::string& text, float seconds, float step) {
    for (float t = 0; t <= seconds; t += step) {
        if (TestDriver::FindByText(text)) return true;
        TestDriver::Frame(step);
    }
    // One last look, because the loop ends on a frame whose result it has not checked.
    return TestDriver::FindByText(text) != nullptr;
}

void HubGame::ReachHub() {
    ReachMainScene();
    ASSERT_TRUE(WaitForText("Tap to continue...", 12));
    TestDriver::Frame();
    ASSERT_TRUE(TestDriver::Tap()) << TestDriver::LastError();
    TestDriver::Frame();
}

void HubGame::ReachHubWithClass(const std::string& entry) {
    ReachHub();
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupChooseClass/" + entry)) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupChooseClass/Accept")) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Options/Confirm")) << TestDriver::LastError();
    TestDriver::Frame();
}

void HubGame::RestartToHub() {
    Scenes::LoadScene(GameScenes::kStartupScene);
    // Lets the scene change happen first; otherwise the old main scene could satisfy ReachHub at
    // once.
    TestDriver::Frame();
    ReachHub();
}

Equipment* HubGame::GiveEquipment(const std::string& codeId, int rarityId, int grade, int level) {
    auto item = std::make_unique<Equipment>();
    item->SetData(Datas::GetDict<ItemDataDictionary>()->GetEquipmentData(codeId));
    item->SetRarity(Datas::GetDict<ItemRarityDictionary>()->Get(rarityId));
    item->SetGrade(Datas::GetDict<ItemGradeDictionary>()->GetGradeWithValue(grade));
    item->SetLevel(level);
    // Taken before the hand-over, since AddItem gets the unique_ptr itself and may empty it. The
    // caller must not delete the result.
    Equipment* raw = item.get();
    EXPECT_NE(raw->Data(), nullptr) << codeId;
    EXPECT_TRUE(HubRecords::Inventory()->AddItem(item));
    return raw;
}

int HubGame::LogCount(const std::string& text) const {
    int n = 0;
    // Counts exact matches only; a message that merely contains the text adds 0.
    for (const auto& l : logs) n += l == text;
    return n;
}

}  // namespace hubtest
