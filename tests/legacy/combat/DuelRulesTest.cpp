// The duel's rules on tables of cases worked out by hand from the formulas, with the
// shared random source scripted so each roll lands where the case needs it.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/Datas.h"

#include "legacy/combat/Calculator.h"
#include "legacy/combat/CombatUnit.h"
#include "legacy/combat/ECombatCalculator.h"
#include "legacy/combat/UnitCombatEffectPool.h"
#include "legacy/combat/UnitCombatElement.h"
#include "legacy/model/DuelMonsterDatabase.h"
#include "legacy/online/LeaderboardCombat.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "platform/random/Random.h"

using LegacyUtils::Calculator;

namespace {

// Drops leftover scripted rolls when the test ends, including an early return from a failed
// ASSERT, so they cannot leak into another test.
struct ScriptGuard {
    ~ScriptGuard() { Random::ClearScript(); }
};

// A fighter whose working copy is set directly.
UnitCombatElement Fighter(int level, int minDmg, int maxDmg, int rating, int evasion, int defence, int crit) {
    // Skips the character sheet and fills in the fields that the fight reads. Hit points are not
    // among them, so use it for rules that do not depend on them.
    UnitCombatElement u;
    u.Init();
    u.level = level;
    u.minPhysicalDamage = minDmg;
    u.maxPhysicalDamage = maxDmg;
    u.attackRating = rating;
    u.evasion = evasion;
    u.physicalDefense = defence;
    u.criticalChance = crit;
    return u;
}

}  // namespace

// Follows one sheet from attributes to base values to totals. Percent bonuses are thousandths of
// the base value, and results are rounded to the nearest whole number at each stage.
TEST(DuelSheet, AttributesAndDerivedStatsFollowTheFormulas) {
    HeroData hero;
    hero.baseStrength = 10;
    hero.strengthPerLevel = 1.5f;
    hero.baseVitality = 4;
    hero.baseAgility = 2;
    hero.baseDexterity = 3;
    hero.baseMinPhysicalDamage = 5;
    hero.baseHp = 100;
    CombatUnit unit;
    unit.Load(hero, 1);
    EXPECT_EQ(unit.Strength(), 10);               // level 1: growth ignored
    // Each point of strength adds 0.8 to the minimum damage: 0.8 x 10 = 8.
    EXPECT_EQ(unit.BaseMinPhysicalDamage(), 13);  // nearest(5 + 8.0)
    // 150 thousandths of the base 13 is 1.95. With the 2 points below that makes 3.95, rounded to
    // 4, and the total is 13 + 4 = 17.
    unit.bonusPercentMinPhysicalDamage = 150;
    unit.bonusPointMinPhysicalDamage = 2;
    EXPECT_EQ(unit.BonusMinPhysicalDamage(), 4);  // nearest(2 + 1.95)
    EXPECT_EQ(unit.MinPhysicalDamage(), 17);
    EXPECT_EQ(unit.BaseHp(), 194);  // nearest(100 + 23.5 x 4)
    unit.bonusPercentHp = 1000;     // doubles the base part
    // 1000 thousandths of 194 is another 194.
    EXPECT_EQ(unit.Hp(), 388);
    EXPECT_EQ(unit.BaseCriticalChance(), 9);  // nearest(1.2 x 2 + 2.2 x 3) = nearest(9.0)

    unit.Load(hero, 3);  // Load starts from zero: the bonus above is gone
    EXPECT_EQ(unit.bonusPercentHp, 0);
    EXPECT_EQ(unit.Strength(), 13);  // nearest(10 + 1.5 x 2)
    unit.hpRecoveryPoint = 3;
    unit.hpRecoveryPercent = 25;
    // The recovery percent is also in thousandths and is taken from the maximum hit points: 25 x
    // 194 / 1000 = 4.85.
    EXPECT_EQ(unit.TotalHpRecovery(), 8);  // nearest(3 + 25 x 194 / 1000 = 7.85)

    // Halves go to the even neighbour: 12.5 -> 12, 13.5 -> 14.
    HeroData halves;
    halves.baseStrength = 2.5f;
    CombatUnit h;
    h.Load(halves, 1);
    EXPECT_EQ(h.Strength(), 2);
    halves.baseStrength = 3.5f;
    h.Load(halves, 1);
    EXPECT_EQ(h.Strength(), 4);
    MonsterData monster;
    monster.level = 7;
    monster.baseMinPhysicalDamage = 11;
    monster.basePhysicalDamageReducePoint = 4;
    monster.baseMagicalDamageReducePoint = 6;
    CombatUnit m;
    m.Load(monster);
    CombatUnit copy;
    copy.CopyDataFrom(m);
    EXPECT_EQ(copy.Level(), 7);
    EXPECT_EQ(copy.ReducePhysicalDamagePoint(), 4);
    EXPECT_EQ(copy.ReduceMagicalDamagePoint(), 6);

    // A monster's definition holds finished values: its attributes are kept on the
    // sheet but not added to its stats again; a hero with the same values adds them.
    MonsterData rat;
    rat.level = 1;
    rat.baseHp = 79;
    rat.baseMinPhysicalDamage = 43;
    rat.baseMaxPhysicalDamage = 65;
    rat.baseVitality = 6;
    rat.baseStrength = 6;
    rat.baseAgility = 5;
    rat.baseDexterity = 5;
    CombatUnit r;
    r.Load(rat);
    EXPECT_EQ(r.Vitality(), 6);
    // Adding the six points of vitality again would give 79 + 141 = 220, which is what the hero
    // below gets.
    EXPECT_EQ(r.Hp(), 79);
    EXPECT_EQ(r.MinPhysicalDamage(), 43);
    EXPECT_EQ(r.MaxPhysicalDamage(), 65);
    // Agility and dexterity of 5 would give a hero 1.2 x 5 + 2.2 x 5 = 17.
    EXPECT_EQ(r.BaseCriticalChance(), 0);
    HeroData same;
    same.baseHp = 79;
    same.baseVitality = 6;
    same.baseStrength = 6;
    same.baseMaxPhysicalDamage = 65;
    CombatUnit asHero;
    asHero.Load(same, 1);
    EXPECT_EQ(asHero.Hp(), 220);                // nearest(79 + 23.5 x 6)
    EXPECT_EQ(asHero.MaxPhysicalDamage(), 92);  // nearest(65 + 4.5 x 6)
    // Whether attributes count belongs to the data last loaded, not to the sheet object, so
    // loading a hero has to undo the monster's setting.
    r.Load(same, 1);                            // a hero loaded over a monster sheet adds them again
    EXPECT_EQ(r.Hp(), 220);
}

TEST(DuelRules, HitChanceTable) {
    // Attacker level and rating, then defender level and evasion. The rating is scaled by the
    // levels, evasion is subtracted, and the difference over 2835 is added to 0.8. With equal
    // levels, 2835 against 0 would give 1.8 and is cut to 0.95; 0 against 5000 would be negative
    // and is raised to 0.05. The last row gives 300 / 2835 + 0.8, about 0.906.
    struct Case {
        int alvl, aar, dlvl, deva;
        float chance;
    } cases[] = {
        {10, 100, 10, 100, 0.8f},                          // rating equals evasion
        {10, 0, 10, 0, 0.8f},                              // nothing on either side
        {10, 2835, 10, 0, 0.95f},                          // above the cap
        {10, 0, 10, 5000, 0.05f},                          // below the floor
        {20, 300, 10, 100, (400.0f - 100) / 2835 + 0.8f},  // 20 x 600 / 30 = 400
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Calculator::HitChance(c.alvl, c.aar, c.dlvl, c.deva), c.chance);
    ScriptGuard guard;
    // Draws are used up in call order, and an attack hits when its draw lies below the chance.
    Random::ScriptFloats({0.94f, 0.96f, 0.04f});
    EXPECT_TRUE(Calculator::IsAttackHit(10, 2835, 10, 0));   // capped: a draw of 0.94 hits
    EXPECT_FALSE(Calculator::IsAttackHit(10, 2835, 10, 0));  // 0.96 still misses
    EXPECT_TRUE(Calculator::IsAttackHit(10, 0, 10, 5000));   // 0.04 still hits
}

TEST(DuelRules, CriticalDefenceAndDoubleTurnTable) {
    EXPECT_FLOAT_EQ(Calculator::CriticalChance(542), 0.1f);
    // The chance grows in proportion, 542 for each tenth, until it stops at 0.6.
    EXPECT_FLOAT_EQ(Calculator::CriticalChance(3252), 0.6f);
    EXPECT_FLOAT_EQ(Calculator::CriticalChance(99999), 0.6f);
    struct Case {
        // Damage is divided by 1 + defence / 1000 and truncated: 77 / 1.25 = 61.6 gives 61, and 1
        // / 1.005 gives 0. Negative defence raises the damage by the share that the same positive
        // defence would remove, so -1000 turns 100 into 150.
        int damage, defence, result;
    } defence[] = {{100, 0, 100}, {100, 1000, 50}, {1, 5, 0}, {100, -1000, 150}, {77, 250, 61}};
    for (const Case& c : defence) EXPECT_EQ(Calculator::CalculateDamage(c.damage, c.defence), c.result) << c.defence;
    ScriptGuard guard;
    // One roll per call, in order. A double turn needs a roll below the chance, so 499 succeeds
    // against 500 and 500 does not; 999, the highest roll scripted, still passes at 1000.
    Random::ScriptInts({999, 0, 499, 500});
    EXPECT_TRUE(Calculator::canTakeDoubleTurn(1000));  // 1000 always
    EXPECT_FALSE(Calculator::canTakeDoubleTurn(0));    // 0 never
    EXPECT_TRUE(Calculator::canTakeDoubleTurn(500));
    EXPECT_FALSE(Calculator::canTakeDoubleTurn(500));
    EXPECT_FLOAT_EQ(Calculator::AttackSpeedToFillBarRate(0), 1.0f);
}

TEST(DuelRules, OneHitCriticalDefenceAndFlatReduction) {
    // One hit goes through the steps in a fixed order: the rolled damage, the critical factor of
    // 1.8, defence, then the flat reduction. The last row shows it: 15 becomes 27, defence halves
    // that to 13.5, and 13 is dealt.
    struct Case {
        int rolled;
        float critDraw;
        int defence, reduce;
        int damage, reduced;
        bool critical;
    } cases[] = {
        {20, 0.9f, 0, 0, 20, 0, false},     {20, 0.0f, 0, 0, 36, 0, true},  // truncate(1.8 x 20)
        {20, 0.9f, 1000, 3, 7, 3, false},    // 10 after defence, 3 taken by the reduction
        {20, 0.9f, 1000, 10, 0, 10, false},  // a reduction as large as the hit absorbs it
        {15, 0.0f, 1000, 0, 13, 0, true},    // 27 halved
    };
    ScriptGuard guard;
    for (const Case& c : cases) {
        // The range 10 to 30 contains the rolled values of the table. Only the defender's defence
        // and reduction change from case to case.
        UnitCombatElement attacker = Fighter(1, 10, 30, 0, 0, 0, 542);  // 10 % critical
        UnitCombatElement defender = Fighter(1, 0, 0, 0, 0, c.defence, 0);
        defender.reducePhysicalDamagePoint = c.reduce;
        // Each case supplies one whole number for the damage roll and one fraction for the
        // critical draw; a draw of 0.0 is below the 10 % chance and 0.9 is not.
        Random::ScriptInts({c.rolled});
        Random::ScriptFloats({c.critDraw});
        // Starting at -1 shows that both results are written even when they are 0.
        int damage = -1, reduced = -1;
        bool critical = false;
        attacker.ProcessAttack(defender, damage, critical, reduced);
        EXPECT_EQ(damage, c.damage) << c.rolled << "/" << c.defence;
        EXPECT_EQ(reduced, c.reduced);
        EXPECT_EQ(critical, c.critical);
    }
}

TEST(DuelRules, RegenerationLifeStealAndSpeed) {
    MonsterData monster;
    monster.baseHp = 1000;
    monster.baseHpRecoveryPoint = 5;
    UnitCombatElement u;
    u.Init();
    u.LoadMonsterData(monster, 1);
    u.hpRecoveryPercent = 20;  // 20 of 1000 base + 5 = 25 a turn
    EXPECT_EQ(u.Regen(), 0);   // full hit points: nothing
    EXPECT_EQ(u.Hp(), 1000);
    u.TakeDamage(100);
    // Regen returns the amount it restored: 900 + 25 = 925.
    EXPECT_EQ(u.Regen(), 25);
    EXPECT_EQ(u.Hp(), 925);
    // Negative damage adds hit points here and brings 925 up to 990.
    u.TakeDamage(-65);         // 10 missing
    EXPECT_EQ(u.Regen(), 10);  // fills exactly to the maximum
    EXPECT_EQ(u.Hp(), 1000);

    u.lifeStealPercent = 150;
    EXPECT_EQ(u.LifeSteal(99), 14);  // truncate(14.85)
    // 150 thousandths of 6 is 0.9, which truncates to nothing.
    EXPECT_EQ(u.LifeSteal(6), 0);
    // 995 + 14 would be 1009 without the limit.
    u.TakeDamage(5);
    u.Heal(14);
    EXPECT_EQ(u.Hp(), 1000);  // life steal stops at the maximum

    UnitCombatElement a = Fighter(1, 1, 1, 0, 0, 0, 0), b = Fighter(1, 1, 1, 0, 0, 0, 0);
    a.attackSpeed = b.attackSpeed = 40;
    // At equal speed each fighter counts as quicker than the other, so in a tie the answer depends
    // on which of them is asked.
    EXPECT_TRUE(a.isQuickerThan(b));
    EXPECT_TRUE(b.isQuickerThan(a));
    b.attackSpeed = 41;
    EXPECT_FALSE(a.isQuickerThan(b));
}

TEST(DuelRules, EffectPoolKeepsOneElementPerId) {
    UnitCombatEffectPool pool;
    pool.AddEffect(EffectElement::PREVENT_HEAL, 2);
    // Adding an id that is already present creates no second element, and this shorter duration
    // leaves the 2 turns as they were.
    pool.AddEffect(EffectElement::PREVENT_HEAL, 1);
    pool.AddEffect(7, 3);
    ASSERT_EQ(pool.effectList.size(), 2u);
    EXPECT_EQ(pool.effectList[0].turn, 2);
    int index = 0;
    EXPECT_TRUE(pool.Contains(7, index));
    EXPECT_EQ(index, 1);
    pool.RemoveEffect(EffectElement::PREVENT_HEAL);
    EXPECT_FALSE(pool.HasEffect(EffectElement::PREVENT_HEAL));
    // A miss also overwrites the index, with -1, so the 1 from the earlier search does not
    // survive.
    EXPECT_FALSE(pool.Contains(99, index));
    EXPECT_EQ(index, -1);
}

// A second, separate set of combat rules with limits of its own. Chances are stored in thousandths
// and capped when read: a double turn at 0.33 and a perfect hit at 0.2.
TEST(SecondCalculator, RulesTable) {
    ECombatCalculator calc;
    UnitData_Old a, d;
    a.level = d.level = 10;
    ECombatUnit attacker(a), defender(d);
    EXPECT_FLOAT_EQ(calc.HitChance(attacker, defender), 0.8f);  // rating 0, evasion 0
    // 500 thousandths would be 0.5 and is cut to the cap, while 100 stays below it and is read as
    // 0.1.
    attacker.unit.doubleturnChance = 500;
    EXPECT_FLOAT_EQ(calc.DoubleTurnChance(attacker), 0.33f);
    attacker.unit.doubleturnChance = 100;
    EXPECT_FLOAT_EQ(calc.DoubleTurnChance(attacker), 0.1f);
    attacker.unit.perfectHitChance = 900;
    EXPECT_FLOAT_EQ(calc.PerfectHitChance(attacker), 0.2f);
    // The flag selects the smaller factor: 1.5 x 10 with it, 1.8 x 10 without.
    EXPECT_FLOAT_EQ(calc.CalculateCriticalHit(10, true), 15.0f);
    EXPECT_FLOAT_EQ(calc.CalculateCriticalHit(10, false), 18.0f);
    EXPECT_TRUE(attacker.isDead());  // nothing sets the hit points of this calculator's units
    ScriptGuard guard;
    // The double-turn chance is still 0.1 from above, so 0.09 succeeds and 0.11 fails.
    Random::ScriptFloats({0.09f, 0.11f});
    EXPECT_TRUE(calc.IsDoubleTurn(attacker));
    EXPECT_FALSE(calc.IsDoubleTurn(attacker));
}

TEST(SecondCalculator, DamageRollNeverReachesTheMaximum) {
    ECombatCalculator calc;
    UnitData_Old a, d;
    a.level = d.level = 1;
    ECombatUnit attacker(a), defender(d);
    attacker.bonus.minDamage = 40;  // the bonus record adds to the unit's
    attacker.bonus.maxDamage = 40;
    // Defence of 1000 halves the damage, so the expected values below are divided by 2.
    defender.bonus.defense = 1000;
    ASSERT_EQ(attacker.MinDamage(), a.MinDamage() + 40);
    const int equal = attacker.MinDamage();
    // The unit's own minimum and maximum may differ, so the bonus is shifted by the gap between
    // the totals until both ends are equal. With an empty range the roll must return the minimum.
    attacker.bonus.maxDamage = 40 + (attacker.MinDamage() - attacker.MaxDamage());  // max == min
    EXPECT_EQ(calc.CalculateDamage(attacker, defender), equal / 2);
    attacker.bonus.maxDamage = attacker.bonus.maxDamage + 5;  // max = min + 5
    int highest = 0;
    // These rolls are unscripted. With only five possible values, 2000 tries are ample to meet the
    // highest one.
    for (int i = 0; i < 2000; ++i) highest = std::max(highest, calc.CalculateDamage(attacker, defender));
    // The upper end is exclusive: with max = min + 5 the best roll is min + 4.
    EXPECT_EQ(highest, (equal + 4) / 2);
}

TEST(LeaderboardRecord, TurnsWinnerAndDamageSums) {
    LeaderboardCombatJSON json;
    // Each fighter has a name, a level and seven numbers; the fourth is read as hit points and the
    // seventh as critical chance.
    json.atk = {"Me", 12, {1, 2, 3, 400, 5, 6, 7}};
    json.def = {"Them", 11, {8, 9, 10, 300, 12, 13, 14}};
    // The log is flat, ten numbers to a turn. Its 32 numbers make three whole turns, and the two
    // left over are ignored.
    json.cb = {1, 2, 0, 0, 0, 1, 0, 10, 0, 0,  //
               2, 1, 1, 0, 3, 1, 1, 7,  0, 0,  //
               1, 2, 2, 1, 0, 1, 0, 5,  0, 2,  //
               1, 2};                          // a broken tail
    LeaderboardCombat lb(json);
    ASSERT_EQ(lb.combatTurns.size(), 3u);
    EXPECT_TRUE(lb.isWin);  // from the last whole turn, not the tail
    EXPECT_TRUE(lb.combatTurns[2].isTurnDouble);
    EXPECT_TRUE(lb.combatTurns[1].isAttackCritical);
    EXPECT_EQ(lb.combatTurns[1].regenRate, 3);
    EXPECT_EQ(lb.attacker.hp, 400);
    EXPECT_EQ(lb.defender.criticalChance, 14);
    int mine = 0, theirs = 0;
    lb.CalculateDamage(mine, theirs);
    // The eighth number of a turn is its damage and the first says whose turn it is: 10 + 5 for
    // the first side, 7 for the second.
    EXPECT_EQ(mine, 15);
    EXPECT_EQ(theirs, 7);
    // Six numbers instead of seven make the whole record incomplete.
    json.def.inf.resize(6);
    EXPECT_FALSE(LeaderboardCombat::IsComplete(json));
}

#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroInventory.h"
#include "model/items/Equipment.h"

TEST(DuelSheet, WornPropertiesFoldIntoTheSheet) {
    namespace P = ItemPropertyEnum;
    // Property values hold a raw pointer to their definition. Keeping each definition in its own
    // allocation leaves those pointers valid while the vector grows.
    std::vector<std::unique_ptr<ItemProperty>> defs;
    auto prop = [&defs](uint16_t id, int value) {
        defs.push_back(std::make_unique<ItemProperty>());
        defs.back()->id = id;
        return ItemPropertyValue(defs.back().get(), value);
    };
    Equipment helm, sword;
    // The helm carries base properties and the sword extra ones, so the checks below fail if
    // either list is skipped.
    helm.BaseProperties() = {prop(P::ATTRIBUTE_STRENGTH, 2), prop(P::ATTRIBUTE_ALL, 1),
                             prop(P::ENHANCED_PHYSICAL_DAMAGE_PERCENT, 100), prop(P::CRITICAL_DAMAGE, 250)};
    sword.ExtraProperties() = {prop(P::MIN_PHYSICAL_DAMAGE_POINT, 4), prop(P::LIFE_STEAL, 50),
                               prop(P::REDUCE_PHYSICAL_DAMAGE_POINT, 3), prop(P::DAMAGE_MELEE_REFLECT_POINT, 9),
                               prop(P::HP_RECOVERY_PERCENT, 20)};
    HeroInventory worn;
    worn.SetHelm(&helm);
    worn.SetPrimaryWeapon(&sword);
    HeroData hero;
    hero.baseStrength = 10;
    hero.baseDexterity = 1;
    hero.baseMinPhysicalDamage = 2;
    CombatUnit unit;
    unit.Load(hero, 1);
    // Must follow Load, which resets the sheet and would wipe out the worn bonuses.
    unit.AddInventory(worn);
    EXPECT_EQ(unit.Strength(), 13);                      // 10 + 2 + 1 (all attributes)
    EXPECT_EQ(unit.Dexterity(), 2);                      // 1 + 1
    // Uses the strength of 13 that already includes the helm, not the hero's own 10.
    EXPECT_EQ(unit.BaseMinPhysicalDamage(), 12);         // nearest(2 + 0.8 x 13 = 12.4)
    EXPECT_EQ(unit.BonusMinPhysicalDamage(), 5);         // nearest(4 + 12 x 100 / 1000 = 5.2)
    EXPECT_EQ(unit.bonusPercentMaxPhysicalDamage, 100);  // one property raises both ends
    EXPECT_EQ(unit.DoubleTurnChance(), 250);             // the duel reads property 15 as its double turn
    EXPECT_EQ(unit.LifeStealPercent(), 50);
    EXPECT_EQ(unit.ReducePhysicalDamagePoint(), 3);
    EXPECT_EQ(unit.HpRecoveryPercent(), 20);
    EXPECT_EQ(unit.MeleeDamageReflectPoint(), 0);  // reflect properties are not read

    // The same hero through the fighter's own route. Its working copy has to include the worn
    // items, giving 12 + 5 = 17, and its hit points start at the sheet's maximum.
    UnitCombatElement fighter;
    fighter.Init();
    fighter.LoadHeroData(hero, 1);
    fighter.AddItemBonus(worn);
    fighter.ReOriginHeroData();
    fighter.Load();
    EXPECT_EQ(fighter.minPhysicalDamage, 17);
    EXPECT_EQ(fighter.Hp(), fighter.GetOriginalData()->Hp());
}

// The classic duel fights a monster at its own row's factors (hit points, damage, attack
// rating, evasion, defence, each rounded to the nearest); a monster without a row fights
// as its definition stands.
TEST(DuelSheet, AMonsterFightsAtTheDuelsOwnFactorsForIt) {
    MonsterData rat;
    rat.codeId = "MON_RAT";
    rat.level = 4;
    rat.baseHp = 200;
    rat.baseMinPhysicalDamage = 10;
    rat.baseMaxPhysicalDamage = 15;
    rat.baseAttackRating = 300;
    rat.baseEvasion = 41;
    rat.basePhysicalDefense = 7;
    rat.baseCriticalChance = 90;
    // A copy that differs only in its code id, so any difference between the two fighters comes
    // from the factor row.
    MonsterData bat = rat;
    bat.codeId = "MON_BAT";

    DuelMonsterDatabase duel;
    auto row = std::make_unique<DuelMonsterRow>();
    row->monster = "MON_RAT";
    row->hp = 1.5f;
    row->damage = 0.5f;
    row->attackRating = 0.9f;
    row->evasion = 1.1f;
    row->defense = 2.0f;
    duel.rows.push_back(std::move(row));
    // Rows are looked up when a monster is loaded, so the table has to be registered before the
    // two LoadMonsterData calls.
    ASSERT_TRUE(Datas::AddDict(&duel));

    UnitCombatElement scaled, standing;
    scaled.Init();
    standing.Init();
    scaled.LoadMonsterData(rat, 1);
    standing.LoadMonsterData(bat, 1);
    // 200 x 1.5; the other values use their own factors, such as 300 x 0.9 = 270 for the attack
    // rating and 7 x 2 = 14 for the defence.
    EXPECT_EQ(scaled.Hp(), 300);
    EXPECT_EQ(scaled.minPhysicalDamage, 5);
    EXPECT_EQ(scaled.maxPhysicalDamage, 8);  // 7.5 to the even neighbour
    EXPECT_EQ(scaled.attackRating, 270);
    EXPECT_EQ(scaled.evasion, 45);  // 45.1
    EXPECT_EQ(scaled.physicalDefense, 14);
    EXPECT_EQ(scaled.criticalChance, 90) << "what the row does not name stays";
    EXPECT_EQ(scaled.Level(), 4);
    // No row names MON_BAT, so its values pass through unscaled.
    EXPECT_EQ(standing.Hp(), 200);
    EXPECT_EQ(standing.maxPhysicalDamage, 15);
    EXPECT_EQ(standing.evasion, 41);
}
