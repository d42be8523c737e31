// The progression report on the shipped data: a small seeded run pinned row by row,
// the player path's stops and gear, and the plan's spending of points.
#include <algorithm>
#include <cstdio>
#include <map>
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
        {"current", "warrior", "MAP_MEADOW", "none", 1, "20 16 20 19 21 18", 19.5},
        {"current", "ranger", "MAP_GRAVEYARD", "earned", 29, "20 18 16 17 15 13", 18.5625},
        {"current", "warrior", "INS_TOWER", "earned", 30, "23 22 22 21 23 19", 16.775},
        {"classic", "ranger", "MAP_MEADOW", "none", 1, "22 20 21 18 20 14", 17.6667},
        {"classic", "warrior", "MAP_GLACIER", "earned", 48, "18 20 19 18 18 14", 19.8667},
        {"classic", "ranger", "INSTANCE_2", "earned", 37, "24 17 11", 16.1333},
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
    for (const ProgressionRun& run : one.runs)
        runs << run.generation << "/" << run.heroClass << " " << run.winsToMaxLevel << "; ";
    EXPECT_EQ(runs.str(), "current/warrior 4573; current/ranger 4395; classic/warrior 4402; classic/ranger 4496; ");
}

// The path reaches each map at its first monster's level (it stays on a monster until
// the next one's level), each instance at its level, and counts every win once; the
// gear it wears only ever gets better, slot by slot.
TEST_F(ProgressionTest, ThePathReachesEachMapAtItsFirstMonstersLevelAndKeepsTheBetterPiece) {
    const auto* maps = Datas::GetDict<MapDataDictionary>();
    for (ProgressionGeneration generation : {ProgressionGeneration::Current, ProgressionGeneration::Classic}) {
        SCOPED_TRACE(ProgressionGenerationName(generation));
        Random::Seed(3);
        const ProgressionPathResult path = ProgressionPath::Walk(generation, *Class("ranger"));
        size_t map = 0;
        int64_t before = -1;
        const ProgressionPlan plan = ProgressionPlan::For(*Class("ranger"));
        std::map<int, int> bestScore;  // by equipment type
        for (const ProgressionStop& stop : path.stops) {
            SCOPED_TRACE(stop.name);
            EXPECT_GE(stop.winsBefore, before) << "stops come in the order they are reached";
            before = stop.winsBefore;
            if (stop.instance) {
                ASSERT_FALSE(stop.monsters.empty());
                const InstanceNormalMapData* current =
                    generation == ProgressionGeneration::Current ? maps->GetInstanceNormalMap(stop.code) : nullptr;
                const int level = current ? current->LevelRequire() : stop.monsters.front()->Level();
                EXPECT_EQ(stop.hero.level, level);
            } else {
                ASSERT_LT(map, maps->AdventureMaps().size());
                EXPECT_EQ(stop.code, maps->AdventureMaps()[map]->CodeId());
                EXPECT_EQ(stop.hero.level, stop.monsters.front()->Level());
                ++map;
            }
            for (const auto& piece : stop.hero.gear) {
                int& best = bestScore[piece->TypeId()];
                EXPECT_GE(plan.GearScore(*piece), best) << "type " << piece->TypeId();
                best = plan.GearScore(*piece);
            }
            // The classic duel's hero has no points to spend; the current one spends all.
            const int spent = stop.hero.attributes[0] + stop.hero.attributes[1] + stop.hero.attributes[2] +
                              stop.hero.attributes[3] + stop.hero.attributes[4];
            EXPECT_EQ(spent, generation == ProgressionGeneration::Current ? 5 * (stop.hero.level - 1) : 0);
        }
        EXPECT_EQ(map, maps->AdventureMaps().size());
        EXPECT_TRUE(path.stops.front().hero.gear.empty()) << "a new player has no gear";
        int64_t sum = 0;
        for (int64_t w : path.winsOnMap) sum += w;
        EXPECT_EQ(path.winsToMaxLevel, sum);
        EXPECT_GT(path.winsToMaxLevel, 0);
    }
}

// Points go to the attribute furthest below its share; skills are raised lowest first
// among those the hero may raise now and the gold pays for, and worn in the build's order.
TEST_F(ProgressionTest, ThePlanSharesOutPointsAndRaisesTheBuildsSkillsAsGoldAllows) {
    HeroData* warrior = Class("warrior");
    const ProgressionPlan plan = ProgressionPlan::For(*warrior);
    HeroStats stats;
    stats.SetHeroData(warrior);
    stats.heroLevel = 11;
    stats.Attributes().undistributedPoint = 27;
    plan.SpendAttributePoints(stats);
    const HeroStatsAttribute& a = stats.Attributes();
    EXPECT_EQ(a.UndistributedPoint(), 0);
    // Shares 2 strength, 2 vitality, 1 dexterity: 27 points as 11, 11 and 5.
    EXPECT_EQ(std::vector<int>({a.distributedStrength, a.distributedAgility, a.distributedVitality,
                                a.distributedDexterity, a.distributedIntelligent}),
              std::vector<int>({11, 0, 11, 5, 0}));

    const auto* catalogue = Datas::GetDict<SkillDataDictionary>();
    stats.Skills().LoadDefaultSkill();
    stats.Skills().undistributePoint = 3;
    HeroWallet broke;
    plan.SpendSkillPoints(stats, broke);
    EXPECT_EQ(stats.Skills().UndistributePoint(), 3) << "no gold, no upgrade";

    HeroWallet wallet;
    wallet.SetGold(1000000);
    plan.SpendSkillPoints(stats, wallet);
    EXPECT_EQ(stats.Skills().UndistributePoint(), 0);
    const SkillData* swing = catalogue->GetSkill("SK_WAR_DOUBLE_SWING");
    const SkillData* slash = catalogue->GetSkill("SK_WAR_ADDITIONAL_SLASH");
    ASSERT_NE(swing, nullptr);
    ASSERT_NE(slash, nullptr);
    // Level 11: the double swing (level 8) is learned and worn in place of the strike; the
    // additional slash (level 16) is not yet.
    EXPECT_NE(stats.Skills().GetSkill(swing->Id()), nullptr);
    EXPECT_EQ(stats.Skills().skill_autoCast, swing->Id());
    EXPECT_EQ(stats.Skills().GetSkill(slash->Id()), nullptr);
    for (const auto& learned : stats.Skills().DistributedSkills()) {
        const SkillData* skill = catalogue->GetSkill(learned.Id());
        ASSERT_NE(skill, nullptr);
        EXPECT_LE(skill->GetHeroLevelRequire(learned.DistributedLevel()), 11) << skill->CodeId();
    }
    EXPECT_LT(wallet.Gold(), 1000000) << "upgrades cost gold";
}

// A class without a plan of its own shares its points as it grows.
TEST_F(ProgressionTest, AClassWithoutAPlanSharesPointsAsItsGains) {
    HeroData unknown = *Class("ranger");
    unknown.codeId = "scout";
    const ProgressionPlan plan = ProgressionPlan::For(unknown);
    EXPECT_EQ(plan.classCode, "scout");
    EXPECT_EQ(plan.attributeShares[0], static_cast<int>(unknown.StrengthPerLevel() * 10));
    EXPECT_EQ(plan.attributeShares[2], static_cast<int>(unknown.VitalityPerLevel() * 10));
    EXPECT_EQ(plan.attributeShares[4], 0) << "no intelligence";
    EXPECT_FALSE(plan.build.empty());
}
