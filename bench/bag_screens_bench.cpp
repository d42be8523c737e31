// Opening the inventory and changing its filter with 2,000 items in the bag, through
// the real screens of the main scene (headless, driven as a player would).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchHub.h"
#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/inventory/PanelInventory.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter.h"
#include "screens/hub/main/PanelMain.h"

namespace {

// The total that Fill must reach exactly; the stone and prop stacks have to fit within it.
constexpr int kItems = 2000;
const char* const kFilter = "UI/Popups/PopupInventoryFilter";

struct Game : BenchHub {
    // The base constructor has already tried to reach the hub by now; when that failed, the short
    // circuit skips Fill.
    Game() : BenchHub("bag-screens-bench") { ready = ready && Fill(); }

    // One stack of every stone and prop, the rest equipment of every definition,
    // rarity and grade in turn: 2,000 items listed.
    static bool Fill() {
        InventoryManager* inventory = HubRecords::Inventory();
        auto* items = Datas::GetDict<ItemDataDictionary>();
        auto* rarities = Datas::GetDict<ItemRarityDictionary>();
        auto* grades = Datas::GetDict<ItemGradeDictionary>();
        if (!inventory || !items || items->equipmentDatas.empty()) return false;
        // Stones and props get one stack per definition and equipment makes up the difference:
        // with 60 stones and 40 props, the loop below would add 1,900 pieces.
        const int stacks = static_cast<int>(items->stoneDatas.size() + items->propDatas.size());
        for (int i = 0; i < kItems - stacks; ++i) {
            auto e = std::make_unique<Equipment>();
            // The indexes wrap round, so the shorter lists repeat while i climbs. With 4 rarities,
            // i = 5 would take rarity 1; the level runs from 1 to 10, and i = 10 starts again at
            // 1.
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
        // Counts what the bag really lists, so stacks that merged or items already there make Fill
        // fail rather than let a different size be measured.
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
        // Going back to the main panel is left off the clock, so the time covers opening the
        // inventory alone.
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
    // The inventory has to be open first, since the loop clicks the Filter button on that panel.
    if (!game.ready || !TestDriver::Click("UI/Panels/PanelMain/ShareContent/Inventory")) {
        state.SkipWithError("the game did not reach the inventory");
        return;
    }
    const std::string toggle = std::string(kFilter) + "/Pages/Rarity/Toggle1";
    std::size_t listed = 0;
    for (auto _ : state) {
        // Opening the popup and turning to its rarity page are untimed; the clock covers the click
        // on the box and Apply.
        state.PauseTiming();
        TestDriver::Click("UI/Panels/PanelInventory/Filter");
        TestDriver::Click(std::string(kFilter) + "/PageButtons/Rarity");
        state.ResumeTiming();
        // The same box is clicked in each iteration, so the state one iteration leaves is where
        // the next one starts.
        TestDriver::Click(toggle);
        TestDriver::Click(std::string(kFilter) + "/Apply");
        listed = UISystem::GetPanel<PanelInventory>()->items.size();
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_ChangeFilter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
