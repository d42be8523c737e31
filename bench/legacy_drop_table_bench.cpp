// The first-generation drop table of the shipped data: for every monster, 10,000 rolls
// of its treasure chests, equipment rolled by the first-generation item generator at
// the drop's item level (magic find 0). A table of what came out is printed so that
// balance can be read (nothing, equipment by extra-property count, item levels,
// stones, coins), and every rolled item is checked against its template and the
// generator's tables. Then the speed of one chest roll with its item is measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "combat/CombatCatalogue.h"
#include "core/data/Datas.h"
#include "legacy/model/ItemDatabase.h"
#include "legacy/model/LegacyDataTables.h"
#include "legacy/model/RewardDatabase.h"
#include "legacy/model/UnitDatabases.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace {

constexpr int kRolls = 10000;

bool LoadData() {
    Resources::SetRoot(GAME_DATA_DIR);
    // The tables name the fight's skill and effect classes.
    CombatCatalogue::Register();
    std::string error;
    if (!LegacyDataTables::Load(&error)) {
        std::fprintf(stderr, "data: %s\n", error.c_str());
        return false;
    }
    return true;
}

// Rule breaks of one rolled item: base stats in their template ranges, extras within
// the level's bracket, unlocked, never twice, within their stat's brackets.
int Violations(const ItemEquipmentData& item, const ItemTemplate& t, int iLevel, const ItemGenerator_Old& gen,
               const ItemDatabase& db) {
    int bad = 0;
    if (!item.basePs || item.basePs->size() != t.baseStats.size()) return 1;
    for (std::size_t i = 0; i < t.baseStats.size(); ++i) {
        const TemplateStat& s = t.baseStats[i];
        const int lo = s.min + (iLevel - 1) * s.minPerLevel,
                  hi = std::max(s.max + (iLevel - 1) * s.maxPerLevel, lo + 1);
        const int v = (*item.basePs)[i].value;
        bad += v < lo || v >= hi;
    }
    if (item.ilevel != iLevel % 11) ++bad;
    if (!item.extraPs) return bad;
    if (item.extraOptionCount() > gen.GetMaxOptionChanceWithLevel(iLevel)) ++bad;
    std::set<int> seen;
    for (const auto& p : *item.extraPs) {
        if (!seen.insert(p.propertyId).second) ++bad;
        bool unlocked = false;
        for (const auto& f : gen.statForceValues)
            unlocked |= f.itemStatId == p.propertyId && f.minILevelUnlock <= iLevel;
        const ItemStatInfo* stat = db.statDatabase().GetStat(p.propertyId);
        if (!unlocked || !stat || p.value < stat->minValue() || p.value > stat->maxValue()) ++bad;
    }
    return bad;
}

int ReportDropTable() {
    auto* monsters = Datas::GetDict<MonsterDatabase>();
    auto* rewards = Datas::GetDict<RewardDatabase>();
    auto* items = Datas::GetDict<ItemDatabase>();
    if (!monsters || !rewards || !items) return 1;
    ItemGenerator_Old& gen = rewards->ItemGenerator();
    Random::Seed(20240601);
    int violations = 0;
    std::printf("%-22s %3s %6s %6s | %5s %5s %5s %5s %5s %5s | %7s | %6s %5s\n", "monster", "lvl", "none%", "equip",
                "opt0", "opt1", "opt2", "opt3", "opt4", "opt5", "ilvl", "stones", "coins");
    for (const auto& m : monsters->Monsters()) {
        int nothing = 0, equipment = 0, stones = 0, coins = 0;
        int byOptions[8] = {};
        int lowLevel = 1000, highLevel = -1;
        const auto& chests = m->TreasureId();
        for (int i = 0; i < kRolls; ++i) {
            if (chests.empty()) break;
            const int id = chests[static_cast<std::size_t>(Random::Range(0, static_cast<int>(chests.size())))];
            const TreasureChestData_Old* chest = rewards->Treasures().GetTreasureChest(id);
            const TreasureItemChance* drop = chest ? chest->GetRandomItem() : nullptr;
            if (!drop) {
                ++nothing;
                continue;
            }
            const ItemTemplate* t = items->templateDatabase().GetTemplate(drop->itemId);
            const ItemType_Old* type = t ? items->typeDatabase().GetType(t->typeId) : nullptr;
            if (!type) {
                ++violations;
                continue;
            }
            if (type->stackable) {
                (drop->itemId == 1029 ? coins : stones) += drop->quantity();
                continue;
            }
            const int iLevel = drop->level();
            auto item = gen.ForgeItemFromMonster(drop->itemId, iLevel, 0);
            if (!item) {
                ++violations;
                continue;
            }
            ++equipment;
            ++byOptions[std::min(item->extraOptionCount(), 7)];
            lowLevel = std::min(lowLevel, iLevel);
            highLevel = std::max(highLevel, iLevel);
            violations += Violations(*item, *t, iLevel, gen, *items);
        }
        std::printf("%-22s %3d %5.1f%% %6d | %5d %5d %5d %5d %5d %5d | %3d-%-3d | %6d %5d\n", m->Name().c_str(),
                    m->Level(), 100.0 * nothing / kRolls, equipment, byOptions[0], byOptions[1], byOptions[2],
                    byOptions[3], byOptions[4], byOptions[5], highLevel < 0 ? 0 : lowLevel,
                    highLevel < 0 ? 0 : highLevel, stones, coins);
    }
    std::printf("rule violations: %d\n", violations);
    return violations == 0 ? 0 : 1;
}

void BM_LegacyChestRollWithItem(benchmark::State& state) {
    auto* rewards = Datas::GetDict<RewardDatabase>();
    const TreasureChestData_Old* chest = rewards->Treasures().GetTreasureChest(64);
    ItemGenerator_Old& gen = rewards->ItemGenerator();
    for (auto _ : state) {
        const TreasureItemChance* drop = chest->GetRandomItem();
        if (drop && drop->itemId > 5000) {
            auto item = gen.ForgeItemFromMonster(drop->itemId, drop->level(), 0);
            benchmark::DoNotOptimize(item);
        }
        benchmark::DoNotOptimize(drop);
    }
}
BENCHMARK(BM_LegacyChestRollWithItem);

}  // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    if (!LoadData()) return 1;
    const int report = ReportDropTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return report;
}
