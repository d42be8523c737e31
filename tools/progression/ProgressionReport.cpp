/*
 * Walks every player's path first, gathering the fights to run as one flat list of cases, then
 * runs that list as a single batch and folds the results back into rows. Rows refer to their cases
 * by index, so the case list and the batch results must keep the same order. The shared random
 * generator is seeded before each path and once more before the batch, which keeps each stage
 * independent of how many numbers the earlier ones drew.
 */
#include "tools/progression/ProgressionReport.h"

#include <algorithm>
#include <map>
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

// One seed a path, from the report's seed, the generation and the player. The classes
// share their players' seeds: the n-th player of each class has the same luck with
// the chests (the same rolls as long as the paths run alike), so what differs between
// two classes' rows is the classes, not their luck.
uint64_t PathSeed(uint64_t seed, ProgressionGeneration generation, int player) {
    // Unsigned arithmetic wraps, which is well defined. The player's multiplier is odd, so for one
    // seed and generation no two players get the same value.
    uint64_t x =
        seed * 0x9E3779B97F4A7C15ull + (generation == ProgressionGeneration::Classic ? 0x5851F42D4C957F2Dull : 0);
    x ^= static_cast<uint64_t>(player + 1) * 0x94D049BB133111EBull;
    return x;
}

// Takes its argument by value because it sorts it. An even count yields the upper of the two
// middle values, so 3, 5, 8, 9 gives 8.
template <class T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One row while its fights run: every player's cases for each monster.
struct PendingRow {
    // The levels and wins gain one entry each time a path reaches the stop, while gearScore is a
    // running sum that is divided by that number of entries at the end.
    ProgressionRow row;
    std::vector<std::vector<size_t>> cases;  // a monster, then a player: into the case list
    std::vector<int> levels;
    std::vector<int64_t> winsBefore;
    int64_t gearScore = 0;
};

}  // namespace

ProgressionResult ProgressionReport::Run(const ProgressionOptions& options,
                                         const std::function<void(int, int)>& progress) {
    ProgressionResult result;
    const auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    // Without class data the result is empty and progress is never called.
    if (!classes) return result;
    const DuelPace pace = LegacyDuelPace();
    // No more players than fights, so that each has at least one to take: 50 fights and 100
    // players give 50 paths. The floor of 1 keeps the divisions below valid.
    const int players = std::max(1, std::min(options.players, options.fights));

    // Owns the cases for the whole run; the batch gets plain pointers to them, so this must
    // outlive the job.
    std::vector<std::unique_ptr<GE_FightCase>> cases;
    std::vector<PendingRow> pending;
    auto wanted = [](const std::vector<std::string>& list, const std::string& name) {
        return list.empty() || std::find(list.begin(), list.end(), name) != list.end();
    };
    for (ProgressionGeneration generation : {ProgressionGeneration::Current, ProgressionGeneration::Classic}) {
        if (!wanted(options.generations, ProgressionGenerationName(generation))) continue;
        for (int c = 0; c < classes->Count(); ++c) {
            HeroData* heroClass = classes->At(c);
            if (!wanted(options.classes, heroClass->CodeId())) continue;
            // Used here just to score the earned gear; the walk is given the class itself.
            const ProgressionPlan plan = ProgressionPlan::For(*heroClass);
            ProgressionRun run;
            run.generation = ProgressionGenerationName(generation);
            run.heroClass = heroClass->CodeId();
            std::vector<int64_t> toMax;
            std::vector<std::vector<int64_t>> onMap;
            // The rows of this class, by map or instance and gear, in the order first met.
            std::map<std::string, size_t> rowOf;
            // With 250 fights and 100 players, the first 50 take 3 each and the other 50 take 2,
            // which adds up to 250 again.
            for (int player = 0; player < players; ++player) {
                // The fights of a monster, shared out: the first players take one more.
                const int fights = options.fights / players + (player < options.fights % players ? 1 : 0);
                Random::Seed(PathSeed(options.seed, generation, player));
                const ProgressionPathResult path = ProgressionPath::Walk(generation, *heroClass);
                // A path that never reached the cap sorts after every finished one instead of
                // looking like the fastest.
                toMax.push_back(path.winsToMaxLevel < 0 ? INT64_MAX : path.winsToMaxLevel);
                onMap.resize(path.winsOnMap.size());
                for (size_t m = 0; m < path.winsOnMap.size(); ++m) onMap[m].push_back(path.winsOnMap[m]);
                for (const ProgressionStop& stop : path.stops) {
                    for (bool withGear : {false, true}) {
                        const std::string key = stop.code + (withGear ? "/earned" : "/none");
                        // The index is right for a new row because the push below puts it there;
                        // for a known key emplace changes nothing and returns the existing index.
                        // Indexes are kept rather than references, since pending may reallocate as
                        // it grows.
                        auto [it, isNew] = rowOf.emplace(key, pending.size());
                        if (isNew) {
                            PendingRow p;
                            ProgressionRow& row = p.row;
                            row.generation = ProgressionGenerationName(generation);
                            row.heroClass = heroClass->CodeId();
                            row.instance = stop.instance;
                            row.map = stop.code;
                            row.name = stop.name;
                            row.gear = withGear ? "earned" : "none";
                            row.fights = options.fights;
                            for (const MonsterData* monster : stop.monsters) row.monsters.push_back(monster->CodeId());
                            p.cases.resize(stop.monsters.size());
                            pending.push_back(std::move(p));
                        }
                        PendingRow& p = pending[it->second];
                        p.levels.push_back(stop.hero.level);
                        p.winsBefore.push_back(stop.winsBefore);
                        if (withGear)
                            for (const auto& piece : stop.hero.gear) p.gearScore += plan.GearScore(*piece);
                        // The first player to reach the stop fixed the number of monsters, and the
                        // second bound keeps a later, longer list inside it.
                        for (size_t m = 0; m < stop.monsters.size() && m < p.cases.size(); ++m) {
                            // Stored before the case is added, so the size is the position the
                            // case is about to take.
                            p.cases[m].push_back(cases.size());
                            const MonsterData& monster = *stop.monsters[m];
                            if (generation == ProgressionGeneration::Current)
                                cases.push_back(
                                    std::make_unique<ProgressionAdventureCase>(stop.hero, withGear, monster, fights));
                            else
                                cases.push_back(
                                    std::make_unique<ProgressionDuelCase>(stop.hero, withGear, monster, fights, pace));
                        }
                    }
                }
            }
            // The sentinel comes back as -1 when the middle player never finished. With wins of
            // 900 and 1000 and two unfinished paths, the upper middle is unfinished and the run
            // reports -1.
            const int64_t median = Median(toMax);
            run.winsToMaxLevel = median == INT64_MAX ? -1 : median;
            for (auto& wins : onMap) run.winsOnMap.push_back(Median(wins));
            result.runs.push_back(std::move(run));
        }
    }

    // The fights' seeds come from the report's seed, after the paths.
    Random::Seed(options.seed);
    std::vector<const GE_FightCase*> list;
    for (const auto& c : cases) list.push_back(c.get());
    GE_FightBatchJob job(list, options.threads);
    // Starts at a value Done won't have, so the first poll reports even when no fight has ended.
    int shown = -1;
    while (!job.WaitFor(std::chrono::milliseconds(50)))
        if (progress && job.Done() != shown) progress(shown = job.Done(), job.Count());
    const std::vector<GE_FightBatchResult> each = job.WaitEach();
    // The job may end between two polls, so the caller is told of the full count here.
    if (progress) progress(job.Count(), job.Count());

    for (PendingRow& p : pending) {
        ProgressionRow& row = p.row;
        row.level = Median(p.levels);
        row.winsBefore = Median(p.winsBefore);
        // The mean covers the players who reached the stop, with the fraction dropped: scores of
        // 100, 110 and 121 give 110. Rows without gear keep 0.
        if (row.gear == "earned" && !p.levels.empty())
            row.gearScore = static_cast<int>(p.gearScore / static_cast<int64_t>(p.levels.size()));
        std::vector<float> rowSeconds;
        // The product has to start at 1; a row without monsters gets 0 rather than a certain win.
        row.rowWinRate = p.cases.empty() ? 0 : 1;
        for (const std::vector<size_t>& monster : p.cases) {
            // Pools the fights of all players, so the median is taken over single fights and not
            // over the players' medians.
            GE_FightBatchResult all;
            int wins = 0, fights = 0;
            for (size_t index : monster) {
                const GE_FightBatchResult& r = each[index];
                wins += r.Wins();
                fights += r.fights;
                all.fightSeconds.insert(all.fightSeconds.end(), r.fightSeconds.begin(), r.fightSeconds.end());
            }
            const double rate = fights > 0 ? static_cast<double>(wins) / fights : 0;
            row.winRates.push_back(rate);
            // Rates of 0.9 and 0.8 leave 0.72 for winning both fights.
            row.rowWinRate *= rate;
            // Replaces the requested number by what was fought, which is lower when some players
            // never reached the stop.
            row.fights = fights;
            row.monsterMedians.push_back(all.MedianSeconds());
            rowSeconds.insert(rowSeconds.end(), all.fightSeconds.begin(), all.fightSeconds.end());
        }
        // Borrows the batch result type so that the row's median follows the same rule as each
        // monster's.
        GE_FightBatchResult all;
        all.fightSeconds = std::move(rowSeconds);
        row.medianFightSeconds = all.MedianSeconds();
        result.rows.push_back(std::move(row));
    }
    return result;
}
