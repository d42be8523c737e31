// First-generation unit records: stat sheets from the attribute formulas, the item
// bonus fold, row lines and the editor upkeep operations.
#include <gtest/gtest.h>

#include <set>

#include "legacy/model/ItemStat.h"
#include "legacy/model/TemplateStat.h"
#include "legacy/model/UnitData_Old.h"
#include "legacy/model/UnitDatabases.h"
#include "legacy/profile/GameInventory.h"
#include "tests/legacy/model/LegacyFixture.h"

namespace {

// One gain serves all four attributes. The flat 20 attack rating and 100 hp set here are part of
// the expected sheets, so changing them shifts those columns.
MonsterData_Old Unit(int level, float str, float agi, float vit, float end, float gain) {
    MonsterData_Old u;
    u.level = level;
    u.baseStrength = str;
    u.baseAgility = agi;
    u.baseVitality = vit;
    u.baseEndurance = end;
    u.bonusStrengthPerLevel = u.bonusAgiPerLevel = u.bonusVitPerLevel = u.bonusEndurancePerLevel = gain;
    u.attackRating = 20;
    u.hp = 100;
    return u;
}

// Filled by position, so the field order must match both SheetOf and the number rows in the test.
struct Sheet {
    int ar, minD, maxD, hp, regen, eva, def, crit, as;
};

Sheet SheetOf(const IUnitData& u) {
    return {u.AttackRating(), u.MinDamage(), u.MaxDamage(),      u.Hp(),         u.HpRecoveryPoint(),
            u.Evasion(),      u.Defense(),   u.CriticalChance(), u.AttackSpeed()};
}

TEST(FirstGenerationUnits, StatSheetsFollowTheAttributeFormulas) {
    struct Case {
        int level;
        float str, agi, vit, end, gain;
        Sheet expected;
    };
    // Worked by hand from the factors (single precision, floor toward minus infinity).
    const Case cases[] = {
        // Level 1: totals are the bases.
        {1, 10, 0, 0, 0, 0, {5, 18, 45, 135, 0, 0, 6, -8, -6}},
        {1, 8, 6, 5, 4, 0, {43, 19, 36, 230, 1, 25, 5, 14, 11}},
        // Level 11 with a gain of 1: every total is base + 10.
        {11, 8, 6, 5, 4, 1, {87, 46, 81, 468, 4, 63, 21, 41, 29}},
        // Level 21 with a gain of 0.5: the same totals.
        {21, 8, 6, 5, 4, 0.5f, {87, 46, 81, 468, 4, 63, 21, 41, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A total is base + gain * (level - 1). Level 11 with gain 1 and level 21 with gain 0.5
        // both add 10, making strength 18 and maximum damage 18 * 4.5 = 81. Equal sheets for both
        // show that level acts only through the totals.
        MonsterData_Old u = Unit(c.level, c.str, c.agi, c.vit, c.end, c.gain);
        const Sheet s = SheetOf(u);
        EXPECT_EQ(s.ar, c.expected.ar);
        EXPECT_EQ(s.minD, c.expected.minD);
        EXPECT_EQ(s.maxD, c.expected.maxD);
        EXPECT_EQ(s.hp, c.expected.hp);
        EXPECT_EQ(s.regen, c.expected.regen);
        EXPECT_EQ(s.eva, c.expected.eva);
        EXPECT_EQ(s.def, c.expected.def);
        EXPECT_EQ(s.crit, c.expected.crit);
        EXPECT_EQ(s.as, c.expected.as);
    }
    MonsterData_Old u = Unit(11, 8, 6, 5, 4, 1);
    EXPECT_FLOAT_EQ(u.TotalStrength(), 18);
    EXPECT_FLOAT_EQ(u.TotalEndurance(), 14);
    // A sum of -0.4 floors to -1.
    MonsterData_Old e = Unit(1, 0, 0, 0, 0.5f, 0);
    // Truncating toward zero would give 0 here, so this separates a floor from a plain int cast.
    EXPECT_EQ(e.Evasion(), -1);
    // The attribute part of hp is also a small negative fraction; floored, it takes one whole
    // point off the flat 100.
    EXPECT_EQ(e.Hp(), 100 - 1);
}

TEST(FirstGenerationUnits, ItemBonusesFoldIntoTheHero) {
    HeroData_Old hero;
    hero.level = 1;
    hero.baseStrength = 10;
    hero.minDamage = 2;
    hero.hp = 50;
    hero.expRate = 99;
    GameInventory empty;
    // AddItemBonus changes the hero in place, so the empty inventory is tried on a copy and the
    // original stays unmodified for the second half.
    HeroData_Old bare = hero;
    bare.AddItemBonus(empty);
    EXPECT_EQ(bare.MinDamage(), hero.MinDamage());
    EXPECT_EQ(bare.expRate, 0) << "rates are replaced";

    GameInventory inv;
    ItemEquipmentData sword;
    // Damage and hp percentages are held in tenths, so 500 means 50% and the ring's 100 means 10%.
    sword.basePs =
        ItemEquipmentData::Properties{{ItemStat::ATTRIBUTE_STRENGTH, 10}, {ItemStat::ENHANCED_DAMAGE_PERCENT, 500}};
    sword.extraPs = ItemEquipmentData::Properties{{ItemStat::MIN_DAMAGE_POINT, 3}, {ItemStat::BONUS_EXP_PERCENT, 40}};
    ItemEquipmentData ring;
    ring.basePs = ItemEquipmentData::Properties{{ItemStat::HITPOINT_PERCENT, 100}, {ItemStat::THORN_ARMOR, 4}};
    inv.weapon = sword;
    inv.leftRing = ring;
    hero.AddItemBonus(inv);
    // Strength 20: MinDamage 2 + floor(37) = 39, +50% = +19, then +3 flat.
    EXPECT_FLOAT_EQ(hero.baseStrength, 20);
    // The field holds only the flat part; the getter adds the strength share on top. Strength must
    // be folded in before the percentages: with the old 10, the base would be 2 + 18 = 20 and the
    // percentage only 10 instead of 19.
    EXPECT_EQ(hero.minDamage, 2 + 19 + 3);
    // Hp 50 + floor(70) = 120, +10% = +12.
    EXPECT_EQ(hero.hp, 62);
    EXPECT_EQ(hero.damageReflectPoint, 4);
    // The 40 takes the place of the earlier 99; adding would give 139.
    EXPECT_EQ(hero.expRate, 40);
}

TEST(FirstGenerationUnits, RowLinesAndUpkeep) {
    HeroData_Old::Builder hb;
    // A hero row has 21 columns read by position, the last one landing in doubleturnChance. A
    // missing column or one that is not a number yields an empty result instead of a partly filled
    // hero.
    auto hero = ParseHeroLine(hb, "3,Knight,10,20,30,400,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Id(), 3);
    EXPECT_EQ(hero->Name(), "Knight");
    EXPECT_EQ(hero->luckRate, 30);
    EXPECT_EQ(hero->hp, 400);
    EXPECT_EQ(hero->doubleturnChance, 19);
    EXPECT_FALSE(ParseHeroLine(hb, "3,Knight,10,20"));
    EXPECT_FALSE(ParseHeroLine(hb, "3,Knight,10,20,30,400,5,6,7,8,9,10,11,12,13,14,15,16,17,18,x"));

    MonsterData_Old::Builder mb;
    auto monster = ParseMonsterLine(mb, "9,Rat,4,50,60,1,80,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->level, 4);
    EXPECT_EQ(monster->gem, 1);
    EXPECT_EQ(monster->doubleturnChance, 15);

    LevelDatabase levels;
    levels.levelExp = {100, 100, 100};
    // The third entry is 100 * 1.08 * 1.08 = 116.64, cut to 116. Chaining from the already cut 107
    // would give 115.
    levels.FixExp();
    EXPECT_EQ(levels.levelExp, (std::vector<int>{100, 107, 116})) << "1.08 in single precision is just below";

    MonsterDatabase db;
    // Four separate copies of one row, so any difference after FixStrength comes from the position
    // in the list: index 2 keeps 80 hp, index 3 gets 15% more.
    for (int i = 0; i < 4; ++i) db.monsters.push_back(std::make_unique<MonsterData_Old>(*monster));
    db.FixStrength();
    EXPECT_EQ(db.monsters[2]->hp, 80);
    EXPECT_EQ(db.monsters[3]->hp, 92);
    EXPECT_EQ(db.monsters[3]->gold, 60) << "rewards stay";
}

using ShippedUnits = legacytest::ShippedTables;

TEST_F(ShippedUnits, HeroesMonstersAndTheLevelTable) {
    EXPECT_EQ(heroes->heroes.size(), 2u);
    EXPECT_GE(monsters->Monsters().size(), 60u);
    EXPECT_EQ(heroes->levelDatabase.levelCap(), 75);
    // The lookup hands out the table's own record, not a copy, and null for an unknown id.
    EXPECT_EQ(monsters->GetMonster(1), monsters->Monsters().front().get());
    EXPECT_EQ(monsters->GetMonster(12345), nullptr);
    // Every monster can be fought: positive hit points and damage at its level.
    for (const auto& m : monsters->Monsters()) {
        EXPECT_GT(m->Hp(), 0) << m->Name();
        EXPECT_GT(m->MaxDamage(), 0) << m->Name();
        EXPECT_FALSE(m->TreasureId().empty()) << m->Name();
    }
    const HeroData_Old* warden = heroes->GetHero(1);
    ASSERT_NE(warden, nullptr);
    // Raising the level on a copy leaves the shared table as loaded and keeps the warden available
    // for comparison.
    HeroData_Old at30 = *warden;
    at30.level = 30;
    EXPECT_GT(at30.Hp(), warden->Hp());
    EXPECT_GT(at30.MaxDamage(), warden->MaxDamage());
}

}  // namespace

TEST(FirstGenerationTemplateStats, RangesGrowWithTheLevel) {
    TemplateStat s{0, 2, 5, 1, 3};
    // Growth counts from level 1: 2 + 1 * 9 = 11 for the minimum and 5 + 3 * 9 = 32 for the
    // maximum.
    EXPECT_EQ(s.GetMin(10), 11);
    EXPECT_EQ(s.GetMax(10), 32);
    TemplateStat fixed{0, 4, 4, 0, 0};
    // With equal ends an exclusive upper bound leaves an empty range, so the value itself has to
    // come back.
    EXPECT_EQ(fixed.GetRandomValue(7), 4);
    TemplateStat narrow{0, 3, 5, 0, 0};
    std::set<int> seen;
    // 200 draws make it practically certain that both possible values turn up.
    for (int i = 0; i < 200; ++i) seen.insert(narrow.GetRandomValue(1));
    EXPECT_EQ(seen, (std::set<int>{3, 4})) << "the upper end is never drawn";
}
