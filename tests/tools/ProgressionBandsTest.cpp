// The shipped data make a game in both generations, as the progression report measures
// it on the game's own fights: 600 fights a monster a row, shared by 100 players a class
// (each with chest rolls of its own), on a seed the data were not tuned on. A rate's
// standard error there is about 2 points (1.5 for the fights, the rest the players'
// gear), and the tuned rates sit 8 to 10 points inside their bands, so a band cannot
// hold by luck nor break by it.
//
// The bands, with the gear earned on the way and at the level a player reaches a map:
// regular monsters are won 60-95% of the time and a map's last monster 30-80%; the
// first map is won with no gear at level 1 (each regular monster at least 80%); the
// median fight lasts 10-30 s of fight time; an instance, fought in a row, is won 25-75%
// of the time (harder than any of its fights, yet winnable); the level cap takes
// 3,000-15,000 wins; and the two classes stay within 10 points of each other on every
// map. Each path's bands are one case, each generation's class balance another, so that
// the cases run side by side.
#include <cmath>
#include <map>
#include <sstream>

#include "ProgressionFixture.h"
#include "tools/progression/ProgressionReport.h"

namespace {

constexpr uint64_t kSeed = 20260101;

// The bands need their full counts, which take minutes under the sanitizers; the
// sanitizer build runs the same report code on the small golden run instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

ProgressionResult Report(const std::string& generation, std::vector<std::string> classes) {
    ProgressionOptions options;  // 600 fights, 100 players
    options.seed = kSeed;
    options.threads = 2;  // the cases run side by side
    options.generations = {generation};
    options.classes = std::move(classes);
    return ProgressionReport::Run(options);
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

struct Path {
    const char* generation;
    const char* heroClass;
};

class ProgressionBands : public ProgressionTest, public ::testing::WithParamInterface<Path> {};

TEST_P(ProgressionBands, EveryMapAndInstanceOfThePathIsInItsBands) {
    if (kSanitized) GTEST_SKIP() << "judged in the release build";
    const Path& path = GetParam();
    const ProgressionResult r = Report(path.generation, {path.heroClass});
    ASSERT_EQ(r.runs.size(), 1u);
    const int64_t wins = r.runs[0].winsToMaxLevel;
    EXPECT_GE(wins, 3000) << "the level cap comes too soon";
    EXPECT_LE(wins, 15000) << "the level cap takes too long (-1: never)";

    int maps = 0, instances = 0;
    bool firstMap = true;
    for (const ProgressionRow& row : r.rows) {
        SCOPED_TRACE(row.name + " (" + row.gear + " gear, level " + std::to_string(row.level) + ")");
        ASSERT_FALSE(row.winRates.empty());
        if (!row.instance && row.gear == "none" && firstMap) {
            firstMap = false;
            EXPECT_EQ(row.level, 1) << "a new player meets the first map at level 1";
            for (size_t i = 0; i + 1 < row.winRates.size(); ++i)
                EXPECT_GE(row.winRates[i], 0.80) << row.monsters[i] << ": the first map with no gear";
        }
        if (row.gear != "earned") continue;
        if (row.instance) {
            ++instances;
            EXPECT_GE(row.rowWinRate, 0.25) << "an instance is winnable with gear";
            EXPECT_LE(row.rowWinRate, 0.75) << "an instance is harder than a map";
            continue;
        }
        ++maps;
        for (size_t i = 0; i + 1 < row.winRates.size(); ++i) {
            EXPECT_GE(row.winRates[i], 0.60) << row.monsters[i];
            EXPECT_LE(row.winRates[i], 0.95) << row.monsters[i];
        }
        EXPECT_GE(row.winRates.back(), 0.30) << row.monsters.back() << ", the map's last monster";
        EXPECT_LE(row.winRates.back(), 0.80) << row.monsters.back() << ", the map's last monster";
        EXPECT_GE(row.medianFightSeconds, 10.0) << "the median fight";
        EXPECT_LE(row.medianFightSeconds, 30.0) << "the median fight";
    }
    EXPECT_EQ(maps, 8);
    EXPECT_EQ(instances, 4);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ProgressionBands,
                         ::testing::Values(Path{"current", "warrior"}, Path{"current", "ranger"},
                                           Path{"classic", "warrior"}, Path{"classic", "ranger"}),
                         [](const ::testing::TestParamInfo<Path>& info) {
                             return std::string(info.param.generation) + "_" + info.param.heroClass;
                         });

class ProgressionClassBalance : public ProgressionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProgressionClassBalance, BothClassesStayWithinTenPointsOfEachOtherOnEveryMap) {
    if (kSanitized) GTEST_SKIP() << "judged in the release build";
    const ProgressionResult r = Report(GetParam(), {});
    // The mean win rate of a map's monsters, by map and class.
    std::map<std::string, std::map<std::string, double>> means;
    for (const ProgressionRow& row : r.rows)
        if (!row.instance && row.gear == "earned") means[row.name][row.heroClass] = Mean(row.winRates);
    ASSERT_EQ(means.size(), 8u);
    for (const auto& [map, byClass] : means) {
        ASSERT_EQ(byClass.size(), 2u) << map;
        const double a = byClass.begin()->second, b = byClass.rbegin()->second;
        EXPECT_LE(std::fabs(a - b), 0.10)
            << map << ": " << byClass.begin()->first << " " << a << ", " << byClass.rbegin()->first << " " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ProgressionClassBalance, ::testing::Values("current", "classic"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
