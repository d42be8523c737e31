#include "tools/progression/ProgressionReport.h"

#include <algorithm>
#include <memory>

#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "platform/random/Random.h"
#include "scenes/legacy/LegacyScreens.h"
#include "tools/balancing/GE_FightBatchJob.h"
#include "tools/progression/ProgressionCases.h"
#include "tools/progression/ProgressionPath.h"
#include "tools/progression/ProgressionPlan.h"

namespace {

// One seed a path, from the report's seed, the generation and the class.
uint64_t PathSeed(uint64_t seed, ProgressionGeneration generation, int heroClass) {
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + (generation == ProgressionGeneration::Classic ? 0x5851F42D4C957F2Dull : 0);
    x ^= static_cast<uint64_t>(heroClass + 1) * 0xBF58476D1CE4E5B9ull;
    return x;
}

struct PendingRow {
    ProgressionRow row;
    std::vector<size_t> cases;  // one a monster, into the case list
};

}  // namespace

ProgressionResult ProgressionReport::Run(const ProgressionOptions& options,
                                        const std::function<void(int, int)>& progress) {
    ProgressionResult result;
    const auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    if (!classes) return result;
    const DuelPace pace = LegacyDuelPace();

    std::vector<std::unique_ptr<GE_FightCase>> cases;
    std::vector<PendingRow> pending;
    for (ProgressionGeneration generation : {ProgressionGeneration::Current, ProgressionGeneration::Classic}) {
        for (int c = 0; c < classes->Count(); ++c) {
            HeroData* heroClass = classes->At(c);
            Random::Seed(PathSeed(options.seed, generation, c));
            const ProgressionPathResult path = ProgressionPath::Walk(generation, *heroClass);
            ProgressionRun run;
            run.generation = ProgressionGenerationName(generation);
            run.heroClass = heroClass->CodeId();
            run.winsToMaxLevel = path.winsToMaxLevel;
            run.winsOnMap = path.winsOnMap;
            result.runs.push_back(std::move(run));
            for (const ProgressionStop& stop : path.stops) {
                for (bool withGear : {false, true}) {
                    PendingRow p;
                    ProgressionRow& row = p.row;
                    row.generation = ProgressionGenerationName(generation);
                    row.heroClass = heroClass->CodeId();
                    row.instance = stop.instance;
                    row.map = stop.code;
                    row.name = stop.name;
                    row.gear = withGear ? "earned" : "none";
                    row.level = stop.hero.level;
                    row.fights = options.fights;
                    row.winsBefore = stop.winsBefore;
                    if (withGear)
                        for (const auto& piece : stop.hero.gear) row.gearScore += ProgressionGear::Score(*piece);
                    for (const MonsterData* monster : stop.monsters) {
                        row.monsters.push_back(monster->CodeId());
                        p.cases.push_back(cases.size());
                        if (generation == ProgressionGeneration::Current)
                            cases.push_back(std::make_unique<ProgressionAdventureCase>(stop.hero, withGear, *monster,
                                                                                       options.fights));
                        else
                            cases.push_back(std::make_unique<ProgressionDuelCase>(stop.hero, withGear, *monster,
                                                                                  options.fights, pace));
                    }
                    pending.push_back(std::move(p));
                }
            }
        }
    }

    // The fights' seeds come from the report's seed, after the paths.
    Random::Seed(options.seed);
    std::vector<const GE_FightCase*> list;
    for (const auto& c : cases) list.push_back(c.get());
    GE_FightBatchJob job(list, options.threads);
    int shown = -1;
    while (!job.WaitFor(std::chrono::milliseconds(50)))
        if (progress && job.Done() != shown) progress(shown = job.Done(), job.Count());
    const std::vector<GE_FightBatchResult> each = job.WaitEach();
    if (progress) progress(job.Count(), job.Count());

    for (PendingRow& p : pending) {
        ProgressionRow& row = p.row;
        std::vector<float> seconds;
        row.rowWinRate = p.cases.empty() ? 0 : 1;
        for (size_t index : p.cases) {
            const GE_FightBatchResult& r = each[index];
            const double rate = r.fights > 0 ? static_cast<double>(r.Wins()) / r.fights : 0;
            row.winRates.push_back(rate);
            row.rowWinRate *= rate;
            row.fights = r.fights;
            seconds.insert(seconds.end(), r.fightSeconds.begin(), r.fightSeconds.end());
        }
        GE_FightBatchResult all;
        all.fightSeconds = std::move(seconds);
        row.medianFightSeconds = all.MedianSeconds();
        result.rows.push_back(std::move(row));
    }
    return result;
}
