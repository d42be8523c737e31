/*
 * Checks the monster, hero and level tables: choosing a monster by level, reading rows from JSON,
 * bulk edits of monster values and the experience needed for the next level. Most tests fill a
 * dictionary by hand and compare ids or pointers, while the JSON test goes through ReadData. Calls
 * that report through Log are watched by a listener, which has to be removed before the local
 * variables it captures go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/data/MonsterDataDictionary.h"
#include "platform/log/Log.h"

namespace {

// Ids run from 1 in list order, so an expected id is the row's position plus one, and codes follow
// as M1, M2 and so on.
void Fill(MonsterDataDictionary& d, const std::vector<int>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto* m = d.Emplace();
        m->id = static_cast<int>(i) + 1;
        m->codeId = "M" + std::to_string(i + 1);
        m->level = levels[i];
    }
}

}  // namespace

TEST(MonsterDataDictionary, GetMonsterWithLevelTakesTheFirstAtOrAboveElseTheLast) {
    struct Case {
        std::vector<int> levels;
        int ask;
        int wantId;
    };
    // Asking {1, 5, 9} for level 4 gives the row of level 5, id 2. Asking {1, 2, 3} for 10 finds
    // nothing at or above it and falls back to the last row.
    const Case cases[] = {
        {{1, 2, 3}, 0, 1},  {{1, 2, 3}, 1, 1},    {{1, 2, 3}, 2, 2}, {{1, 2, 3}, 3, 3},
        {{1, 2, 3}, 10, 3}, {{1, 2, 2, 3}, 2, 3},  // a tie goes to the last row of the level
        {{5}, 1, 1},        {{5}, 99, 1},         {{1, 5, 9}, 4, 2}, {{1, 5, 9}, 6, 3},
    };
    for (const auto& c : cases) {
        MonsterDataDictionary d;
        Fill(d, c.levels);
        ASSERT_NE(d.GetMonsterWithLevel(c.ask), nullptr);
        EXPECT_EQ(d.GetMonsterWithLevel(c.ask)->Id(), c.wantId) << "ask " << c.ask;
    }
    EXPECT_EQ(MonsterDataDictionary().GetMonsterWithLevel(1), nullptr);
}

TEST(MonsterDataDictionary, NextUnlockedLevelIsTheNextMonstersOrItsOwnAtTheEnd) {
    MonsterDataDictionary d;
    Fill(d, {1, 3, 6});
    // The argument is a monster id, not a level: id 1 leads to id 2, whose level is 3.
    EXPECT_EQ(d.GetNextUnlockedMonsterLevel(1), 3);
    EXPECT_EQ(d.GetNextUnlockedMonsterLevel(2), 6);
    EXPECT_EQ(d.GetNextUnlockedMonsterLevel(3), 6) << "the highest id gives its own level";
    int errors = 0;
    // The comparison adds 1 for an error and 0 for other lines. Listening starts just before the
    // unknown id is asked for, so the count belongs to that call alone.
    int id =
        Log::AddListener([&](LogLevel l, const std::string&, const std::string&) { errors += l == LogLevel::Error; });
    EXPECT_EQ(d.GetNextUnlockedMonsterLevel(40), 0);
    // The lambda holds a reference to the local counter, so it must not stay registered after this
    // test returns.
    Log::RemoveListener(id);
    EXPECT_EQ(errors, 1);
}

TEST(MonsterData, DesignerMaintenanceOperations) {
    MonsterDataDictionary d;
    Fill(d, {1, 2});
    d.At(0)->baseHp = 95;
    d.At(0)->baseMinPhysicalDamage = 7;
    d.At(0)->baseMaxPhysicalDamage = 13;
    d.At(1)->baseHp = 39;
    d.LazySet();
    // Experience is a tenth of the base health with the fraction cut: 95 gives 9 and 39 gives 3.
    EXPECT_EQ(d.At(0)->exp, 9);
    EXPECT_EQ(d.At(0)->gold, 2);
    EXPECT_EQ(d.At(1)->exp, 3);
    EXPECT_EQ(d.At(1)->gold, 0);
    // Each damage bound grows by a quarter of itself, rounded down. The result replaces the old
    // value, so a repeated call would start from 8 and 16.
    d.LazySet2();
    EXPECT_EQ(d.At(0)->baseMinPhysicalDamage, 8);   // 7 + floor(1.75)
    EXPECT_EQ(d.At(0)->baseMaxPhysicalDamage, 16);  // 13 + floor(3.25)
}

TEST(MonsterData, ReadsSkillSlotsAndChestLists) {
    MonsterDataDictionary d;
    DataError err;
    ASSERT_TRUE(d.ReadData("Data/Monsters.json", nlohmann::json::parse(R"([{
        "id": 1, "codeId": "MON_RAT", "name": "Rat", "level": 2, "exp": 10, "gold": 4, "gem": 0, "baseHp": 80,
        "baseStrength": 1.5,
        "skillInfos": {"autoCast": {"codeId": "SK_MON_BITE", "level": 2}, "trigger": {"codeId": "", "level": 1}},
        "normalTreasures": ["CH_MON_RAT"], "mutationTreasures": ["CH_X"]
    }])"),
                           err))
        << err.Message();
    const MonsterData* m = d.Get("MON_RAT");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->SkillInfos().autoCast.codeId, "SK_MON_BITE");
    EXPECT_EQ(m->SkillInfos().autoCast.level, 2);
    // The JSON has no activeLeft entry, and the row still loads with that slot empty. The trigger
    // slot below has level 1, which does not make it filled.
    EXPECT_TRUE(m->SkillInfos().activeLeft.IsEmpty());
    EXPECT_TRUE(m->SkillInfos().trigger.IsEmpty()) << "an empty code id is an empty slot";
    EXPECT_EQ(m->NormalTreasures(), (std::vector<std::string>{"CH_MON_RAT"}));
    EXPECT_EQ(m->MutationTreasures().size(), 1u);
    // A chest list left out of the JSON reads as an empty list and is no load error.
    EXPECT_TRUE(m->EliteTreasures().empty());
    EXPECT_FLOAT_EQ(m->BaseStrength(), 1.5f);
    EXPECT_EQ(m->BaseHp(), 80);
}

TEST(HeroData, LevelDataIsLookedUpOnEveryRead) {
    LevelDataDictionary levels;
    auto* a = levels.Emplace();
    a->id = 1;
    a->codeId = "LV_A";
    auto* b = levels.Emplace();
    b->id = 2;
    b->codeId = "LV_B";
    Datas::AddDict(&levels);

    HeroData hero;
    hero.levelDataId = "LV_A";
    EXPECT_EQ(hero.GetLevelData(), a);
    // Changing the code id after a read must change the result, so the row found first may not be
    // kept.
    hero.levelDataId = "LV_B";
    EXPECT_EQ(hero.GetLevelData(), b);
    hero.levelDataId = "LV_NONE";
    EXPECT_EQ(hero.GetLevelData(), nullptr);
}

TEST(LevelData, NextLevelExpLogsTheLevelAndFallsBackToTheLastRow) {
    LevelData table;
    // The level is the index into this list: level 1 reads 100 and level 3 reads 600. Both 4 and
    // -1 lie outside and get the last entry.
    table.exps = {0, 100, 250, 600};
    std::vector<std::string> lines;
    int id = Log::AddListener([&](LogLevel, const std::string& m, const std::string&) { lines.push_back(m); });
    EXPECT_EQ(table.GetNextLevelExp(1), 100);
    EXPECT_EQ(table.GetNextLevelExp(3), 600);
    EXPECT_EQ(table.GetNextLevelExp(4), 600);
    EXPECT_EQ(table.GetNextLevelExp(-1), 600);
    Log::RemoveListener(id);
    // One line is logged per call, with the level as passed in, even when it is out of range.
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "3", "4", "-1"}));
    // An empty table has no last row to fall back to and gives 0.
    EXPECT_EQ(LevelData().GetNextLevelExp(1), 0);
}
