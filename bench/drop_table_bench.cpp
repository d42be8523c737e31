// The drop table of the shipped data: for every monster, 10,000 rolls of its normal
// chests go into a fresh inventory, and a table of what came out is printed so that
// balance can be read (nothing, equipment by extra-property count, item levels, stones,
// props, instance keys). Every generated piece is checked against its chest's rules.
// Then the speed of one chest roll with its item is measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "combat/CombatCatalogue.h"
#include "core/data/Datas.h"
#include "model/data/GameDataTables.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/chests/TreasureChestData.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemCreator.h"
#include "model/items/ItemGenerator.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace {

constexpr int kRolls = 10000;

// Returns false after printing the load error to stderr; main then exits with 1 before any roll is
// made. The resource root is set first because the tables are loaded from under it.
bool LoadData() {
    Resources::SetRoot(GAME_DATA_DIR);
    CombatCatalogue::Register();
    std::string error;
    if (!GameDataTables::Load(&error)) {
        std::fprintf(stderr, "data: %s\n", error.c_str());
        return false;
    }
    return true;
}

// Returns 1 if a table or the generator is absent or any rule was broken, else 0; main passes this
// on as the exit code.
int ReportDropTable() {
    auto* monsters = Datas::GetDict<MonsterDataDictionary>();
    auto* chests = Datas::GetDict<TreasureChestDataDictionary>();
    ItemGenerator* generator = ItemGenerator::Get();
    if (!monsters || !chests || !generator) return 1;
    // A fixed seed repeats the same rolls on each run, so two tables differ only through data or
    // code.
    Random::Seed(20240601);
    int violations = 0;
    std::printf("%-22s %3s %6s %6s | %5s %5s %5s %5s %5s %5s | %7s | %6s %6s %5s\n", "monster", "lvl", "none%", "equip",
                "opt0", "opt1", "opt2", "opt3", "opt4", "opt5", "ilvl", "stones", "props", "keys");
    for (const auto& m : monsters->Datas()) {
        InventoryManager inventory;
        inventory.Init();
        int nothing = 0, equipment = 0, stones = 0, props = 0, keys = 0;
        int byOptions[8] = {};
        // Start values outside the expected levels, so the first piece replaces both; a highLevel
        // still at -1 means no equipment dropped, and the row prints 0-0.
        int lowLevel = 1000, highLevel = -1;
        const auto& list = m->NormalTreasures();
        for (int i = 0; i < kRolls; ++i) {
            // Without chests there is no index to draw; the row then shows 0.0% for nothing, not
            // 100%.
            if (list.empty()) break;
            const std::string& code = list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
            std::unique_ptr<Item> item = generator->GenerateItemFromTreasureChest(code, 0);
            if (!item) {
                ++nothing;
                continue;
            }
            if (auto* e = dynamic_cast<Equipment*>(item.get())) {
                ++equipment;
                const int n = e->ExtraOptionsCount();
                // Seven or more extras share the last slot. Slots 6 and 7 count towards equip but
                // have no column.
                ++byOptions[std::min(n, 7)];
                lowLevel = std::min(lowLevel, e->GetILevel());
                highLevel = std::max(highLevel, e->GetILevel());
                // The grade follows the tens of the item level: level 37 needs grade 37 / 10 + 1 =
                // 4, level 40 needs 5. The null tests stand before the calls that rely on them,
                // and a piece adds at most one violation here.
                if (!e->Rarity() || e->Rarity()->OptionCount() != n || !e->Grade() || e->Level() < 1 ||
                    e->Level() > 10 || e->Grade()->GradeValue() != e->GetILevel() / 10 + 1)
                    ++violations;
            } else if (auto* s = dynamic_cast<Stone*>(item.get())) {
                // Adds the stack size, so one drop of three stones counts 3.
                stones += s->Quantity();
            } else if (auto* p = dynamic_cast<Prop*>(item.get())) {
                props += p->Quantity();
                // Searching from position 0 only makes rfind a prefix test. Keys are counted under
                // props as well.
                if (p->Data() && p->Data()->CodeId().rfind("PROP_KEY", 0) == 0) keys += p->Quantity();
            }
            // A refused item is a violation too, so one roll can add two.
            if (inventory.AddItem(item)) continue;
            ++violations;
        }
        std::printf("%-22s %3d %5.1f%% %6d | %5d %5d %5d %5d %5d %5d | %3d-%-3d | %6d %6d %5d\n", m->CodeId().c_str(),
                    m->Level(), 100.0 * nothing / kRolls, equipment, byOptions[0], byOptions[1], byOptions[2],
                    byOptions[3], byOptions[4], byOptions[5], highLevel < 0 ? 0 : lowLevel,
                    highLevel < 0 ? 0 : highLevel, stones, props, keys);
    }
    std::printf("rule violations: %d\n", violations);
    return violations == 0 ? 0 : 1;
}

// Needs the data main has loaded. The chest is looked up once, outside the loop, so finding it by
// code is not timed.
void BM_ChestRollWithItem(benchmark::State& state) {
    ItemGenerator* generator = ItemGenerator::Get();
    ItemCreator* pool = ItemCreator::Get();
    const auto* chests = Datas::GetDict<TreasureChestDataDictionary>();
    const TreasureChestData* chest = chests->Get("CH_MON_DARK_SOVEREIGN");
    for (auto _ : state) {
        std::unique_ptr<Item> item = generator->GenerateItemFromTreasureChest(*chest, 0);
        benchmark::DoNotOptimize(item.get());
        // Handing the item over is part of the measured time; rolls that give nothing skip it.
        if (item) pool->AddItemToPool(std::move(item));
    }
}
BENCHMARK(BM_ChestRollWithItem);

}  // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    if (!LoadData()) return 1;
    const int report = ReportDropTable();
    // Flags are parsed after the report, so a benchmark filter leaves the table unchanged.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return report;
}
