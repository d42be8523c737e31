// The fight simulator's speed: batches between two level-75 test heroes in full
// equipment (very rare, every slot) with every skill slot filled, on the shipped data.
// Reports fights per second, on one thread and on one a core.
#include <benchmark/benchmark.h>

#include <string>

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "tools/balancing/GE_FightBatch.h"
#include "tools/balancing/GE_PanelMain_Combat_HeroEdit.h"
#include "tools/balancing/GE_Workbench.h"

namespace {

// Builds the two heroes on the first call and keeps them for the whole process, so the argument
// sets below share one workbench and its set-up is not timed. A failed load is remembered as null
// and not tried again.
GE_Workbench* Bench() {
    static GE_Workbench* bench = [] {
        Log::SetEcho(false);
        Resources::SetRoot(GAME_DATA_DIR);
        auto* b = new GE_Workbench;
        std::string error;
        if (!b->Open(&error)) return static_cast<GE_Workbench*>(nullptr);
        // Seeded before the items and skills are chosen, so whatever those steps draw from Random
        // repeats from run to run.
        Random::Seed(75);
        const char* classes[] = {"warrior", "ranger"};
        GE_PanelMain_Combat_HeroEdit* editors[] = {b->owner, b->opponent};
        for (int i = 0; i < 2; ++i) {
            editors[i]->hero_class = classes[i];
            editors[i]->Init();
            editors[i]->SetLevel("75");
            editors[i]->quality = 5;
            editors[i]->AddAttribute(GE_Attribute_Add::Vitality, 1);
            editors[i]->RandomItem();
            editors[i]->AutoSkill();
        }
        // Runs after both editors are filled in, so the fighters get the finished heroes: the
        // warrior on the left, the ranger on the right.
        b->owner->Builder()->BindDataToCombatParticipant(*b->combat->LeftParticipant());
        b->opponent->Builder()->BindDataToCombatParticipant(*b->combat->RightParticipant());
        return b;
    }();
    return bench;
}

void BM_SimulatorBatchLevel75(benchmark::State& state) {
    GE_Workbench* bench = Bench();
    if (!bench) {
        state.SkipWithError("the game's data did not load");
        return;
    }
    const int fights = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));  // 0: one a core
    for (auto _ : state) {
        GE_FightBatchResult r = GE_FightBatch::Run(*bench->combat, fights, nullptr, threads);
        benchmark::DoNotOptimize(r.tickSum);
    }
    // The rate divides by elapsed time: 5 iterations of 1,000 fights in 2 s give 2,500.
    state.counters["fights_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * fights, benchmark::Counter::kIsRate);
}
// The pairs are fights and threads. Wall-clock time is used because the main thread's CPU time
// would miss work done on other threads.
BENCHMARK(BM_SimulatorBatchLevel75)
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
