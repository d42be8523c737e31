// Opening the inventory and changing its filter with 2,000 items in the bag, through
// the real screens of the main scene (headless, driven as a player would).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "core/utils/UtilsTimer.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "scenes/GameScenes.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/inventory/PanelInventory.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter.h"
#include "screens/hub/main/PanelMain.h"

namespace {

constexpr int kItems = 2000;
const char* const kFilter = "UI/Popups/PopupInventoryFilter";

struct Game {
    std::filesystem::path dir;
    bool ready = false;

    Game() {
        Log::SetEcho(false);
        dir = std::filesystem::temp_directory_path() / ("bag-screens-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        KeyValueStore::Open((dir / "store.db").string());
        Resources::SetRoot(GAME_DATA_DIR);
        UtilsTimer::SetServerTimeRequestForTests([](UtilsTimer::ServerTimeAnswer) {});
        RegisterGameScenes();
        Scenes::LoadImmediately(GameScenes::kStartupScene);
        for (int i = 0; i < 4000 && !TestDriver::FindByText("Tap to continue..."); ++i) TestDriver::Frame();
        TestDriver::Frame();
        ready = TestDriver::Tap() && TestDriver::Click("UI/Popups/PopupChooseClass/Class1") &&
                TestDriver::Click("UI/Popups/PopupChooseClass/Accept") &&
                TestDriver::Click("UI/Popups/PopupDialog/Options/Confirm");
        TestDriver::Frame();
        ready = ready && Fill();
    }
    ~Game() {
        KeyValueStore::Close();
        EngineHooks::ResetAll();
        std::filesystem::remove_all(dir);
    }

    // One stack of every stone and prop, the rest equipment of every definition,
    // rarity and grade in turn: 2,000 items listed.
    static bool Fill() {
        InventoryManager* inventory = HubRecords::Inventory();
        auto* items = Datas::GetDict<ItemDataDictionary>();
        auto* rarities = Datas::GetDict<ItemRarityDictionary>();
        auto* grades = Datas::GetDict<ItemGradeDictionary>();
        if (!inventory || !items || items->equipmentDatas.empty()) return false;
        const int stacks = static_cast<int>(items->stoneDatas.size() + items->propDatas.size());
        for (int i = 0; i < kItems - stacks; ++i) {
            auto e = std::make_unique<Equipment>();
            e->SetData(items->equipmentDatas[i % items->equipmentDatas.size()].get());
            e->SetRarity(rarities->At(i % rarities->Count()));
            e->SetGrade(grades->At(i % grades->Count()));
            e->SetLevel(1 + i % 10);
            if (!inventory->AddItem(e)) return false;
        }
        for (const auto& data : items->stoneDatas) {
            auto s = std::make_unique<Stone>();
            s->SetData(data.get());
            s->SetQuantity(1);
            if (!inventory->AddItem(s)) return false;
        }
        for (const auto& data : items->propDatas) {
            auto p = std::make_unique<Prop>();
            p->SetData(data.get());
            p->SetQuantity(1);
            if (!inventory->AddItem(p)) return false;
        }
        std::vector<Item*> all;
        inventory->FetchListItems(all, 0);
        return static_cast<int>(all.size()) == kItems;
    }
};

void BM_OpenInventory(benchmark::State& state) {
    Game game;
    if (!game.ready) {
        state.SkipWithError("the game did not reach the hub with the items");
        return;
    }
    std::size_t listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UISystem::OpenPanel<PanelMain>();
        state.ResumeTiming();
        PanelInventory* panel = UISystem::OpenPanel<PanelInventory>();
        listed = panel ? panel->items.size() : 0;
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_OpenInventory)->Unit(benchmark::kMillisecond);

// One rarity box ticked or unticked and the filter applied, as the player does it.
void BM_ChangeFilter(benchmark::State& state) {
    Game game;
    if (!game.ready || !TestDriver::Click("UI/Panels/PanelMain/ShareContent/Inventory")) {
        state.SkipWithError("the game did not reach the inventory");
        return;
    }
    const std::string toggle = std::string(kFilter) + "/Pages/Rarity/Toggle1";
    std::size_t listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TestDriver::Click("UI/Panels/PanelInventory/Filter");
        TestDriver::Click(std::string(kFilter) + "/PageButtons/Rarity");
        state.ResumeTiming();
        TestDriver::Click(toggle);
        TestDriver::Click(std::string(kFilter) + "/Apply");
        listed = UISystem::GetPanel<PanelInventory>()->items.size();
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_ChangeFilter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
