// The first-generation balancing operations on small hand-made tables: the list
// bounds they check before indexing, and what each writes into the tables.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "legacy/model/UnitDatabases.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "tools/dev/PowerfulScript.h"

namespace {

// Collects the info lines of the platform log.
class InfoLines {
public:
    // The listener captures this object's address, so the object must stay where it was built for
    // as long as it listens.
    InfoLines() {
        id_ = Log::AddListener([this](LogLevel level, const std::string& message, const std::string&) {
            if (level == LogLevel::Info) lines.push_back(message);
        });
    }
    // Runs before `lines` is destroyed, so no later message can be pushed into a dead vector.
    ~InfoLines() { Log::RemoveListener(id_); }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

// Owns the two tables the script works on. The script is handed their addresses and edits them in
// place, so the tests read results straight from `heroes` and `monsters`.
class PowerfulScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoInfo(false);
        AddHero(1);
        script.heroes = &heroes;
        script.monsters = &monsters;
    }
    // Appends a hero and never replaces one; a test that wants another id must clear the list
    // first. Only the id varies, the figures stay the same.
    void AddHero(int id) {
        auto hero = std::make_unique<HeroData_Old>();
        hero->id = id;
        hero->level = 1;
        hero->hp = 120;
        hero->minDamage = 4;
        hero->maxDamage = 8;
        hero->attackSpeed = 40;
        hero->attackRating = 30;
        hero->evasion = 20;
        hero->defense = 10;
        hero->criticalChance = 20;
        hero->blockChance = 5;
        hero->doubleturnChance = 2;
        hero->hpRecoveryPoint = 2;
        hero->baseStrength = 9;
        hero->bonusStrengthPerLevel = 1.4f;
        hero->baseAgility = 5;
        hero->bonusAgiPerLevel = 0.7f;
        hero->baseVitality = 8;
        hero->bonusVitPerLevel = 1.2f;
        hero->baseEndurance = 6;
        hero->bonusEndurancePerLevel = 0.5f;
        heroes.heroes.push_back(std::move(hero));
    }
    // Monsters at positions 0 .. count - 1: id = position + 1, hp 100 x (position + 1),
    // exp 10 x (position + 1), treasure list {position}.
    void FillMonsters(int count) {
        monsters.monsters.clear();
        for (int p = 0; p < count; ++p) {
            auto m = std::make_unique<MonsterData_Old>();
            m->id = p + 1;
            m->level = p + 1;
            m->hp = 100 * (p + 1);
            m->exp = 10 * (p + 1);
            m->treasureId = {p};
            monsters.monsters.push_back(std::move(m));
        }
    }
    // Gives the expected figures: a copy of the first hero set to the wanted level. The table's
    // own hero keeps its level, so this works before or after an operation has changed it.
    HeroData_Old Hero(int level) const {
        HeroData_Old hero = *heroes.heroes[0];
        hero.level = level;
        return hero;
    }
    std::vector<int> Treasures() const {
        std::vector<int> out;
        // Only the first treasure is taken; -1 marks an empty list.
        for (const auto& m : monsters.monsters) out.push_back(m->treasureId.empty() ? -1 : m->treasureId[0]);
        return out;
    }

    HeroDatabase heroes;
    MonsterDatabase monsters;
    PowerfulScript script;
};

TEST_F(PowerfulScriptTest, ListsTooShortOrAMissingHeroAreRefusedAndChangeNothing) {
    enum Op { Swap, Change, Rebuild, Exp, Stat };
    // With `hero` false the table holds hero 2 instead of hero 1, so the lookup by id is what
    // fails. Swap and Exp still succeed then, as they need no hero, and Rebuild succeeds with no
    // monsters at all.
    struct Case {
        Op op;
        int monsterCount;
        bool hero;
        bool ok;
        const char* message;
    } cases[] = {
        {Swap, 0, true, false, "SwapItem needs 60 monsters, the list has 0"},
        {Swap, 59, true, false, "SwapItem needs 60 monsters, the list has 59"},
        {Swap, 60, false, true, ""},
        {Change, 0, true, false, "GODMode_ChangeMonsterData needs 60 monsters, the list has 0"},
        {Change, 59, true, false, "GODMode_ChangeMonsterData needs 60 monsters, the list has 59"},
        {Change, 60, false, false, "the first-generation hero table has no hero 1"},
        {Change, 60, true, true, ""},
        {Exp, 0, true, false, "GodMode_ExpData needs at least one monster, the list is empty"},
        {Exp, 1, false, true, ""},
        {Rebuild, 0, false, false, "the first-generation hero table has no hero 1"},
        {Rebuild, 0, true, true, ""},
        {Stat, 0, false, false, "the first-generation hero table has no hero 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.op) + " with " + std::to_string(c.monsterCount) + " monsters");
        FillMonsters(c.monsterCount);
        heroes.heroes.clear();
        if (c.hero)
            AddHero(1);
        else
            AddHero(2);
        // A recognisable level table: a refused operation must leave exactly these two entries.
        heroes.levelDatabase.levelExp = {0, 5};
        const std::vector<int> before = Treasures();
        std::string error;
        bool ok = false;
        switch (c.op) {
            case Swap: ok = script.SwapItem(&error); break;
            case Change: ok = script.GODMode_ChangeMonsterData(&error); break;
            case Rebuild: ok = script.GODMode_MonsterData(&error); break;
            case Exp: ok = script.GodMode_ExpData(&error); break;
            case Stat: ok = script.TestStat(&error); break;
        }
        EXPECT_EQ(ok, c.ok) << error;
        EXPECT_EQ(error, c.message);
        if (!c.ok) {
            EXPECT_EQ(Treasures(), before);
            EXPECT_EQ(monsters.monsters.size(), static_cast<size_t>(c.monsterCount));
            EXPECT_EQ(heroes.levelDatabase.levelExp, (std::vector<int>{0, 5}));
        }
    }
}

TEST_F(PowerfulScriptTest, SwapItemGivesBothMonstersOfEachPairTheSourcesTreasures) {
    // Four more monsters than the 60 required, to show that positions 60 to 63 keep their
    // treasures.
    FillMonsters(64);
    ASSERT_TRUE(script.SwapItem());
    std::vector<int> expected(64);
    for (int p = 0; p < 64; ++p) expected[p] = p;
    // Each triple is two receiving positions and their source: 49 and 55 both end with treasure
    // 42. The sources are 42 to 47 and the receivers 48 to 59, so no receiver is also a source and
    // the order of the pairs does not matter.
    for (auto [a, b, source] :
         {std::array<int, 3>{49, 55, 42}, {51, 54, 43}, {50, 57, 44}, {52, 56, 45}, {48, 58, 46}, {53, 59, 47}})
        expected[a] = expected[b] = source;
    EXPECT_EQ(Treasures(), expected);
}

TEST_F(PowerfulScriptTest, TestStatWritesTheHerosRatingsAtFiveLevelsAndKeepsTheLast) {
    InfoLines log;
    ASSERT_TRUE(script.TestStat());
    std::vector<std::string> expected;
    for (int level : {1, 20, 50, 75, 99}) {
        const HeroData_Old hero = Hero(level);
        expected.push_back("AR " + std::to_string(hero.AttackRating()) + ", EVA " + std::to_string(hero.Evasion()));
    }
    EXPECT_EQ(log.lines, expected);
    // Guards the comparison above: if levels 1 and 99 gave the same text, it could pass without
    // the level being applied.
    EXPECT_NE(expected[0], expected[4]);
    EXPECT_EQ(heroes.GetHero(1)->level, 99);
}

TEST_F(PowerfulScriptTest, MonsterDataRebuildsFortyTwoMonstersFromTheHeroAtScaledLevels) {
    FillMonsters(64);
    InfoLines log;
    ASSERT_TRUE(script.GODMode_MonsterData());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Enable God Mode"}));
    ASSERT_EQ(monsters.monsters.size(), 42u);
    // Level 5 takes the hero at 5 x 1.6 = 8, level 6 the hero at 6 x 3.2 = 19.2 -> 19.
    for (auto [position, heroLevel] : {std::pair{4, 8}, std::pair{5, 19}, std::pair{0, 1}, std::pair{41, 134}}) {
        // The other two pairs: level 1 takes 1 x 1.6 = 1.6, cut to 1, and level 42 takes 42 x 3.2
        // = 134.4, cut to 134.
        SCOPED_TRACE(position);
        const MonsterData_Old& m = *monsters.monsters[position];
        const HeroData_Old hero = Hero(heroLevel);
        EXPECT_EQ(m.level, position + 1);
        EXPECT_EQ(m.id, position + 1);
        EXPECT_EQ(m.hp, hero.Hp());
        EXPECT_EQ(m.minDamage, hero.MinDamage());
        EXPECT_EQ(m.maxDamage, hero.MaxDamage());
        EXPECT_EQ(m.attackSpeed, hero.AttackSpeed());
        EXPECT_EQ(m.attackRating, hero.AttackRating());
        EXPECT_EQ(m.evasion, hero.Evasion());
        EXPECT_EQ(m.defense, hero.Defense());
        EXPECT_EQ(m.criticalChance, hero.CriticalChance());
        EXPECT_EQ(m.blockChance, hero.BlockChance());
        EXPECT_EQ(m.hpRecoveryPoint, hero.HpRecoveryPoint());
        // Integer division drops the remainder, here and for the gold.
        EXPECT_EQ(m.exp, hero.Hp() / 100);
        EXPECT_EQ(m.gold, hero.Hp() / 150);
        // The filled monsters each had a treasure, so an empty list shows that the old entries
        // were not carried over.
        EXPECT_TRUE(m.treasureId.empty());
    }
    // The operation moves the table's own hero through the levels and leaves it at the last one
    // used.
    EXPECT_EQ(heroes.GetHero(1)->level, 134);
}

TEST_F(PowerfulScriptTest, ChangeMonsterDataScalesTheHeroAtEachLevelAndTheMonstersOwnExp) {
    FillMonsters(61);
    InfoLines log;
    ASSERT_TRUE(script.GODMode_ChangeMonsterData());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Im the GOD"}));
    // k = 1: d = 0.6, a = 1.52; k = 6: d = (0.6 + 5 x 0.027) x 1.93, a = 1.52 - 5 x 0.015.
    float a = 1.52f, b = 0.6f;
    for (int k = 1; k <= 6; ++k) {
        const MonsterData_Old& m = *monsters.monsters[k - 1];
        const HeroData_Old hero = Hero(k);
        // The factor 1.93 applies to level 6's `d` alone; `b` goes on without it. Level 6 gets
        // 0.735 x 1.93, about 1.419.
        const float d = k == 6 ? b * 1.93f : b;
        SCOPED_TRACE(k);
        EXPECT_EQ(m.level, k);
        EXPECT_EQ(m.hp, static_cast<int>(d * static_cast<float>(hero.Hp())));
        EXPECT_EQ(m.maxDamage, static_cast<int>(d * static_cast<float>(hero.MaxDamage())));
        // Ratings are taken from the hero unscaled, unlike hit points and damage.
        EXPECT_EQ(m.attackRating, hero.AttackRating());
        EXPECT_EQ(m.evasion, hero.Evasion());
        // 10 x k is the experience FillMonsters gave this monster. For k = 6 that is 1.445 x 60 =
        // 86.7, cut to 86.
        EXPECT_EQ(m.exp, static_cast<int>(a * static_cast<float>(10 * k)));
        // Both factors are stepped in float once per level, because a closed formula could round
        // differently and change a truncated result.
        a -= 0.015f;
        b += 0.027f;
    }
    EXPECT_EQ(monsters.monsters[0]->hp, static_cast<int>(0.6f * Hero(1).Hp()));
    EXPECT_EQ(monsters.monsters[0]->exp, 15);  // 1.52 x 10
    // Only the first 60 are reworked.
    EXPECT_EQ(monsters.monsters[60]->hp, 6100);
    EXPECT_EQ(monsters.monsters[60]->exp, 610);
    EXPECT_EQ(heroes.GetHero(1)->level, 60);
}

TEST_F(PowerfulScriptTest, ExpDataWithOneMonsterAndNoLuckyDrawUsesItsHitPointsAtEveryLevel) {
    FillMonsters(1);  // hp 100
    // One scripted draw for each of levels 1 to 59, all 0, so `b` grows by 1 each time.
    Random::ScriptInts(std::vector<int>(59, 0));
    InfoLines log;
    ASSERT_TRUE(script.GodMode_ExpData());
    Random::ClearScript();
    // b runs 3, 4, ..., 61; p stays at 0, so no level is halved.
    std::vector<int> expected{0};
    // At level n, `b` is n + 2 and is multiplied by a tenth of the 100 hit points: 30 at level 1,
    // 610 at level 59.
    for (int level = 1; level <= 59; ++level) expected.push_back((level + 2) * 10);
    EXPECT_EQ(heroes.levelDatabase.levelExp, expected);
    // 1888 is the sum of `b` from 3 to 61: 59 values averaging 32.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"total loop times : 1888 - estimate : 10 hours"}));
}

TEST_F(PowerfulScriptTest, ExpDataWalksTheMonstersHalvesEverySixthAndGrowsOnADrawOfOne) {
    FillMonsters(7);  // hp 100 .. 700
    // The first draw gives 1: a becomes 2 after level 1.
    std::vector<int> draws(59, 0);
    draws[0] = 1;
    Random::ScriptInts(draws);
    ASSERT_TRUE(script.GodMode_ExpData());
    // The script belongs to the shared generator, so it is removed before another test can draw
    // from it.
    Random::ClearScript();
    const auto& table = heroes.levelDatabase.levelExp;
    ASSERT_EQ(table.size(), 60u);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], 3 * 10);       // monster 0, b = 3
    // The drawn growth counts from level 2 on: `b` is 5, then 7, 9 and so on.
    EXPECT_EQ(table[2], 5 * 20);       // monster 1, b = 3 + a(2)
    EXPECT_EQ(table[5], 11 * 50 / 2);  // monster 4, then p = 5: p + 1 = 6 halves
    EXPECT_EQ(table[6], 13 * 60);      // monster 5, p stops at 6
    EXPECT_EQ(table[7], 15 * 70);      // the last monster from here on
    // `b` reaches 119 here, giving 8330. With `p` held at 6, p + 1 stays 7, so no level after the
    // fifth is halved.
    EXPECT_EQ(table[59], (3 + 2 * 58) * 70);
}

}  // namespace
