// Saving and loading a large inventory (10,000 item lines) and the whole cloud text;
// loading also at 1,000 and 50,000 lines, to show that it grows as the bag does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/managers/Managers.h"
#include "core/utils/UtilsTimer.h"
#include "model/items/InventoryManager.h"
#include "model/records/PlayerManagers.h"
#include "model/records/UserManager.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"
#include "tests/model/items/fixture/RecordsData.h"

namespace {

// A bag of `items` lines: four in five equipment, one in ten stones, one in ten props.
struct BagSize {
    int equipment, stones, props;
    explicit BagSize(int items)
        : equipment(items * 8 / 10), stones(items / 10), props(items - items * 8 / 10 - items / 10) {}
    int Total() const { return equipment + stones + props; }
};
constexpr int kItems = 10000;

// Equipment lines with two base, one enchant and three extra properties each, stone
// and prop stacks, every id distinct.
void Texts(const BagSize& size, std::string& equip, std::string& stones, std::string& props) {
    int id = 1;
    for (int i = 0; i < size.equipment; ++i, ++id) {
        if (i) equip += '|';
        const int def = 12 + i % 4;
        equip += std::to_string(def) + "," + std::to_string(id) + ",0," + (i % 50 == 0 ? "2" : "1") + "," +
                 std::to_string(1 + i % 10) + "," + std::to_string(1 + i % 3) + "," + std::to_string(1 + i % 6) +
                 ",1,40,1;0," + std::to_string(10 + i % 90) + ",1,5;3,2;" + std::to_string(i % 20) + ",7,21,3,25,9";
    }
    for (int i = 0; i < size.stones; ++i, ++id) {
        if (i) stones += '|';
        stones += std::to_string(7 + i % 2) + "," + std::to_string(id) + ",0,1," + std::to_string(1 + i % 99) + ",1";
    }
    for (int i = 0; i < size.props; ++i, ++id) {
        if (i) props += '|';
        props += "30," + std::to_string(id) + ",1,1," + std::to_string(1 + i % 50) + ",0";
    }
}

struct Game {
    std::unique_ptr<RecordsData> data;
    std::unique_ptr<Managers> managers;
    std::string path;

    BagSize size;

    explicit Game(int items = kItems) : size(items) {
        Log::SetEcho(false);
        Resources::SetRoot(GAME_DATA_DIR);
        UtilsTimer::SetServerTimeRequestForTests([](UtilsTimer::ServerTimeAnswer) {});
        data = std::make_unique<RecordsData>();
        path = (std::filesystem::temp_directory_path() / "inventory-bench" / "store.db").string();
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
        KeyValueStore::Open(path);
        std::string e, s, p;
        Texts(size, e, s, p);
        KeyValueStore::SetString(InventoryManager::KEY_EQUIP, e);
        KeyValueStore::SetString(InventoryManager::KEY_STONE, s);
        KeyValueStore::SetString(InventoryManager::KEY_PROP, p);
        KeyValueStore::Save();
        PlayerManagers::Register();
        managers = std::make_unique<Managers>();
        managers->LoadData();
    }
    ~Game() {
        managers.reset();
        KeyValueStore::Close();
        EngineHooks::ResetAll();
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    }
    InventoryManager* Inventory() const { return managers->Get<InventoryManager>(ManagerId::INVENTORY_MANAGER); }
};

void CheckHeld(benchmark::State& state, const Game& game) {
    const auto held =
        game.Inventory()->Equipments().size() + game.Inventory()->Stones().size() + game.Inventory()->Props().size();
    if (held != static_cast<size_t>(game.size.Total())) state.SkipWithError("the inventory did not hold every item");
}

void BM_InventorySave(benchmark::State& state) {
    Game game;
    CheckHeld(state, game);
    for (auto _ : state) {
        game.Inventory()->Save();
        benchmark::DoNotOptimize(KeyValueStore::GetString(InventoryManager::KEY_EQUIP).size());
    }
    state.SetItemsProcessed(state.iterations() * game.size.Total());
}
BENCHMARK(BM_InventorySave)->Unit(benchmark::kMillisecond);

// Per bag size; items_per_second stays level when loading grows as the bag does.
void BM_InventoryLoad(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    for (auto _ : state) game.Inventory()->Load();
    CheckHeld(state, game);
    state.SetItemsProcessed(state.iterations() * game.size.Total());
}
BENCHMARK(BM_InventoryLoad)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Every manager saved and the store flushed to its file.
void BM_SaveDataToFile(benchmark::State& state) {
    Game game;
    int round = 0;
    for (auto _ : state) {
        // A change, so that the flush really writes.
        game.managers->Get<UserManager>(ManagerId::USER_MANAGER)->Wallet()->SetGold(++round);
        game.Inventory()->Equipments()[0]->SetLevel(1 + round % 10);
        game.managers->SaveData();
    }
}
BENCHMARK(BM_SaveDataToFile)->Unit(benchmark::kMillisecond);

void BM_CloudCollect(benchmark::State& state) {
    Game game;
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = game.managers->CollectUploadData();
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_CloudCollect)->Unit(benchmark::kMillisecond);

// Parse, replace, set up and save everything (flushed to the file).
void BM_CloudDownload(benchmark::State& state) {
    Game game;
    const std::string text = game.managers->CollectUploadData();
    for (auto _ : state) {
        auto result = game.managers->PopulateDownloadData(text);
        if (!result.success) state.SkipWithError(result.error.c_str());
    }
    CheckHeld(state, game);
}
BENCHMARK(BM_CloudDownload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
