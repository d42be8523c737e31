// The progression report on the shipped data: a small seeded run pinned row by row,
// the player path's stops and gear, and the plan's spending of points.
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "ProgressionFixture.h"
#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "model/data/maps/InstanceNormalMapData.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "platform/random/Random.h"
#include "tools/progression/ProgressionPath.h"
#include "tools/progression/ProgressionPlan.h"
#include "tools/progression/ProgressionReport.h"

namespace {

const ProgressionRow* Row(const ProgressionResult& r, const std::string& generation, const std::string& heroClass,
                          const std::string& map, const std::string& gear) {
    for (const ProgressionRow& row : r.rows)
        if (row.generation == generation && row.heroClass == heroClass && row.map == map && row.gear == gear)
            return &row;
    return nullptr;
}

std::string Wins(const ProgressionRow& row) {
    std::ostringstream s;
    for (size_t i = 0; i < row.winRates.size(); ++i)
        s << (i ? " " : "") << static_cast<int>(row.winRates[i] * row.fights + 0.5);
    return s.str();
}

HeroData* Class(const char* code) { return Datas::GetDict<HeroDataDictionary>()->Get(code); }

}  // namespace

// A few rows of a small run (4 players a class, 24 fights a monster), pinned: wins out
// of the fights, the level, the median; and the runs to the cap. When data or rules are
// changed on purpose, the values to pin are printed by the failure.
TEST_F(ProgressionTest, ASmallSeededRunGivesThePinnedRowsOnAnyNumberOfThreads) {
    ProgressionOptions options;
    options.fights = 24;
    options.players = 4;
    options.seed = 5;
    options.threads = 1;
    const ProgressionResult one = ProgressionReport::Run(options);
    options.threads = 3;
    const ProgressionResult three = ProgressionReport::Run(options);
    ASSERT_EQ(one.rows.size(), three.rows.size());
    for (size_t i = 0; i < one.rows.size(); ++i) {
        EXPECT_EQ(one.rows[i].winRates, three.rows[i].winRates) << one.rows[i].map << " " << one.rows[i].gear;
        EXPECT_EQ(one.rows[i].monsterMedians, three.rows[i].monsterMedians) << one.rows[i].map;
    }

    struct Pinned {
        const char *generation, *heroClass, *map, *gear;
        int level;
        const char* wins;  // of 24, a monster
        double median;
    };
    const Pinned pinned[] = {
        {"current", "warrior", "MAP_MEADOW", "none", 1, "", 0},
        {"current", "ranger", "MAP_GRAVEYARD", "earned", 29, "", 0},
        {"current", "warrior", "INS_TOWER", "earned", 30, "", 0},
        {"classic", "ranger", "MAP_MEADOW", "none", 1, "", 0},
        {"classic", "warrior", "MAP_GLACIER", "earned", 48, "", 0},
        {"classic", "ranger", "INSTANCE_2", "earned", 37, "", 0},
    };
    for (const Pinned& p : pinned) {
        const ProgressionRow* row = Row(one, p.generation, p.heroClass, p.map, p.gear);
        ASSERT_NE(row, nullptr) << p.generation << " " << p.heroClass << " " << p.map;
        EXPECT_EQ(row->fights, 24);
        EXPECT_EQ(row->level, p.level) << p.map;
        EXPECT_EQ(Wins(*row), p.wins) << p.generation << " " << p.heroClass << " " << p.map << " " << p.gear;
        EXPECT_NEAR(row->medianFightSeconds, p.median, 0.005)
            << p.generation << " " << p.heroClass << " " << p.map << " " << p.gear << ": " << row->medianFightSeconds;
    }
    ASSERT_EQ(one.runs.size(), 4u);
    std::ostringstream runs;
    for (const ProgressionRun& run : one.runs) runs << run.generation << "/" << run.heroClass << " " << run.winsToMaxLevel << "; ";
    EXPECT_EQ(runs.str(), "");
}
