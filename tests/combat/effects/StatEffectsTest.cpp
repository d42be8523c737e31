// Stat effects on a small fighter: what each class changes, that a re-application moves
// a stat by the difference only, and that the end of the effect gives everything back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/effects/Effect_GreatAvatar.h"
#include "combat/effects/Effect_Rage.h"
#include "combat/effects/MonsterStatEffects.h"
#include "combat/effects/PercentOrPointEffects.h"
#include "combat/effects/SkillEffects.h"
#include "combat/effects/StackingEffects.h"

namespace {
using D = CombatParticipantData;

// Related stats differ, so a bonus computed from the wrong one shows: 50 % is 50 of the minimum
// damage but 100 of the maximum, and 50 of the physical defense but 30 of the magical.
D Stats() {
    D d;
    d.level = 1;
    d.hp = 1000;
    d.minPhysicalDamage = 100;
    d.maxPhysicalDamage = 200;
    d.attackSpeed = 1000;
    d.attackRating = 500;
    d.physicalDefense = 100;
    d.magicalDefense = 60;
    d.evasion = 300;
    d.criticalChance = 2000;
    d.criticalDamage = 10;
    d.reducePhysicalDamagePoint = 3;
    d.reduceMagicalDamagePoint = 4;
    return d;
}

// Builds an effect with the settings the table cases share. The callback runs last, so a case may
// replace any of them.
template <class T>
std::unique_ptr<EffectData> Make(std::function<void(T&)> set) {
    auto e = std::make_unique<T>();
    e->effectName = "fx";
    // With this stack type the second application merges into the first instead of adding a second
    // entry, which the level 3 step of the table relies on.
    e->stackType = EffectStackType::Overriden_PreferLevel;
    // Without this condition a stat effect changes nothing when it is applied, as a later test
    // shows.
    e->activateConditions = {EffectActivateCondition::After_Apply};
    set(*e);
    return e;
}

struct StatCase {
    std::string name;
    // A factory and not a finished effect, so each test that walks the table works on its own
    // fresh object.
    std::function<std::unique_ptr<EffectData>()> make;
    // Expected current stats after level 1 and after a merge at level 3.
    std::function<void(D&)> atLevel1;
    // Applied to fresh built stats, so the amounts are totals at level 3 and not additions to the
    // level 1 result.
    std::function<void(D&)> atLevel3;
};

std::vector<StatCase> Cases() {
    return {
        {"Accelerate: percent wins",
         [] {
             // A value at a level is the base plus the growth times (level - 1), so the percentage
             // is 10 at level 1 and 10 + 2 x 5 = 20 at level 3. Of 1000 that gives 99 and 199,
             // each one short because the single-precision product lands just under the whole
             // number and is cut down. Both beat the 50 points.
             return Make<Effect_Accelerate>([](auto& e) {
                 e.baseSpeedMultiply = 10;
                 e.speedMultiplyPerLevel = 5;
                 e.baseSpeedPoint = 50;
                 e.speedPointPerLevel = 0;
             });
         },
         [](D& d) { d.attackSpeed += 99; }, [](D& d) { d.attackSpeed += 199; }},
        {"Accelerate: points win",
         [] {
             // The percentage has no growth and yields at most 10 of 1000, so the points decide:
             // 50 at level 1 and 50 + 2 x 100 = 250 at level 3.
             return Make<Effect_Accelerate>([](auto& e) {
                 e.baseSpeedMultiply = 1;
                 e.baseSpeedPoint = 50;
                 e.speedPointPerLevel = 100;
             });
         },
         [](D& d) { d.attackSpeed += 50; }, [](D& d) { d.attackSpeed += 250; }},
        {"BattleCry",
         [] {
             // 10 % of 100 comes to 9 and 30 % to 29, both more than the 5 points. Only the
             // physical defense is lowered.
             return Make<Effect_BattleCry>([](auto& e) {
                 e.baseArmorReduce = 10;
                 e.armorReducePerLevel = 10;
                 e.baseArmorPoint = 5;
             });
         },
         [](D& d) { d.physicalDefense -= 9; }, [](D& d) { d.physicalDefense -= 29; }},
        {"Faith",
         [] {
             // Each defense picks its own winner. At level 1, 50 % is 50 of the physical 100 but
             // only 30 of the magical 60, so the magical side takes the 40 points. At level 3 the
             // percentage is 100 and wins on both.
             return Make<Effect_Faith>([](auto& e) {
                 e.baseArmorAdd = 50;
                 e.armorAddPerLevel = 25;
                 e.baseArmorPoint = 40;
             });
         },
         [](D& d) {
             d.physicalDefense += 50;
             d.magicalDefense += 40;
         },
         [](D& d) {
             d.physicalDefense += 100;
             d.magicalDefense += 60;
         }},
        {"Focus",
         [] {
             // 20 % of 2000 gives 399 and 30 % gives 599, again one short of the exact value.
             return Make<Effect_Focus>([](auto& e) {
                 e.baseCriticalChance = 20;
                 e.criticalChancePerLevel = 5;
             });
         },
         [](D& d) { d.criticalChance += 399; }, [](D& d) { d.criticalChance += 599; }},
        {"ShineOfLight",
         [] {
             // There is no growth, so the level 3 merge must leave the same 150. Half of 300 is
             // exact in binary and loses nothing to the cut.
             return Make<Effect_ShineOfLight>([](auto& e) {
                 e.baseEvasionReduction = 50;
                 e.baseEvasionPoint = 10;
             });
         },
         [](D& d) { d.evasion -= 150; }, [](D& d) { d.evasion -= 150; }},
        {"Smoke",
         [] {
             // The winner changes between the levels: at level 1, 20 % of 500 gives 99 against 10
             // points; at level 3 the points reach 10 + 2 x 100 = 210 and overtake it.
             return Make<Effect_Smoke>([](auto& e) {
                 e.baseAttackRatingReduction = 20;
                 e.baseAttackRatingPoint = 10;
                 e.attackRatingPointPerLevel = 100;
             });
         },
         [](D& d) { d.attackRating -= 99; }, [](D& d) { d.attackRating -= 210; }},
        {"WarCry",
         [] {
             // The minimum and maximum are decided separately: 50 % of 100 is 50, so the minimum
             // takes the 60 points, while 50 % of 200 is 100 and the maximum keeps the percentage.
             return Make<Effect_WarCry>([](auto& e) {
                 e.basePhysicalDamage = 50;
                 e.basePhysicalDamagePoint = 60;
             });
         },
         [](D& d) {
             d.minPhysicalDamage += 60;
             d.maxPhysicalDamage += 100;
         },
         [](D& d) {
             d.minPhysicalDamage += 60;
             d.maxPhysicalDamage += 100;
         }},
        {"Weaken",
         [] {
             // At level 3 the percentage is 50 + 2 x 25 = 100, which takes both damage values down
             // to exactly zero.
             return Make<Effect_Weaken>([](auto& e) {
                 e.basePhysicalDamage = 50;
                 e.bonusPhysicalDamagePerLevel = 25;
             });
         },
         [](D& d) {
             d.minPhysicalDamage -= 50;
             d.maxPhysicalDamage -= 100;
         },
         [](D& d) {
             d.minPhysicalDamage -= 100;
             d.maxPhysicalDamage -= 200;
         }},
        {"Monster accuracy down",
         [] {
             return Make<Effect_Monster_Accuracy_Down>([](auto& e) {
                 e.baseAttackRatingReduction = 50;
                 e.attackRatingReductionPerLevel = 25;
             });
         },
         [](D& d) { d.attackRating -= 250; }, [](D& d) { d.attackRating -= 500; }},
        {"Monster accuracy up",
         [] {
             // Here baseAttackRatingReduction raises the rating in spite of its name: 50 % of 500
             // adds 250, and 100 % at level 3 adds 500.
             return Make<Effect_Monster_Accuracy_Up>([](auto& e) {
                 e.baseAttackRatingReduction = 50;
                 e.attackRatingIncreasePerLevel = 25;
             });
         },
         [](D& d) { d.attackRating += 250; }, [](D& d) { d.attackRating += 500; }},
        {"Monster attack down",
         [] { return Make<Effect_Monster_Attack_Down>([](auto& e) { e.basePhysicalDamage = 50; }); },
         [](D& d) {
             d.minPhysicalDamage -= 50;
             d.maxPhysicalDamage -= 100;
         },
         [](D& d) {
             d.minPhysicalDamage -= 50;
             d.maxPhysicalDamage -= 100;
         }},
        {"Monster attack up", [] { return Make<Effect_Monster_Attack_Up>([](auto& e) { e.basePhysicalDamage = 50; }); },
         [](D& d) {
             d.minPhysicalDamage += 50;
             d.maxPhysicalDamage += 100;
         },
         [](D& d) {
             d.minPhysicalDamage += 50;
             d.maxPhysicalDamage += 100;
         }},
        {"Monster evasion down",
         [] { return Make<Effect_Monster_Evasion_Down>([](auto& e) { e.baseEvasionReduction = 50; }); },
         [](D& d) { d.evasion -= 150; }, [](D& d) { d.evasion -= 150; }},
        {"Monster evasion up",
         [] { return Make<Effect_Monster_Evasion_Up>([](auto& e) { e.baseEvasionIncrease = 50; }); },
         [](D& d) { d.evasion += 150; }, [](D& d) { d.evasion += 150; }},
        {"Monster slam ground",
         [] {
             // 50 + 2 x 10 = 70 % of 1000 comes out as a full 700. The loss of one seen at 10, 20
             // and 30 % depends on the number, so expected values cannot simply be lowered by one.
             return Make<Effect_Monster_Slam_Ground>([](auto& e) {
                 e.baseSpeedReduction = 50;
                 e.speedReductionPerLevel = 10;
             });
         },
         [](D& d) { d.attackSpeed -= 500; }, [](D& d) { d.attackSpeed -= 700; }},
        {"Monster speed up", [] { return Make<Effect_Monster_Speed_Up>([](auto& e) { e.baseSpeedMultiply = 50; }); },
         [](D& d) { d.attackSpeed += 500; }, [](D& d) { d.attackSpeed += 500; }},
        {"Rage stats",
         [] {
             // One percentage drives two stats, each measured on its own built value: 50 % is 500
             // of the speed and 250 of the rating.
             return Make<Effect_Rage>([](auto& e) {
                 e.baseStat = 50;
                 e.bonusStatPerLevel = 25;
             });
         },
         [](D& d) {
             d.attackSpeed += 500;
             d.attackRating += 250;
         },
         [](D& d) {
             d.attackSpeed += 1000;
             d.attackRating += 500;
         }},
        {"GreatAvatar",
         [] {
             // Percentages for damage and defense are combined with flat reduction points, and
             // only the points grow: 7 at level 1 and 7 + 2 x 1 = 9 at level 3.
             return Make<Effect_GreatAvatar>([](auto& e) {
                 e.basePhysicalDamage = 50;
                 e.baseDefense = 50;
                 e.baseDamageReducePoint = 7;
                 e.damageReducePointPerLevel = 1;
             });
         },
         [](D& d) {
             d.minPhysicalDamage += 50;
             d.maxPhysicalDamage += 100;
             d.physicalDefense += 50;
             d.magicalDefense += 30;
             d.reducePhysicalDamagePoint += 7;
             d.reduceMagicalDamagePoint += 7;
         },
         [](D& d) {
             d.minPhysicalDamage += 50;
             d.maxPhysicalDamage += 100;
             d.physicalDefense += 50;
             d.magicalDefense += 30;
             d.reducePhysicalDamagePoint += 9;
             d.reduceMagicalDamagePoint += 9;
         }},
        {"BattleShout negative",
         [] { return Make<Effect_Skill_BattleShout_Negative>([](auto& e) { e.basePhysicalDamageReduction = 50; }); },
         [](D& d) {
             d.minPhysicalDamage -= 50;
             d.maxPhysicalDamage -= 100;
         },
         [](D& d) {
             d.minPhysicalDamage -= 50;
             d.maxPhysicalDamage -= 100;
         }},
        {"BattleShout positive",
         [] { return Make<Effect_Skill_BattleShout_Positive>([](auto& e) { e.baseArmorAdded = 50; }); },
         [](D& d) {
             d.physicalDefense += 50;
             d.magicalDefense += 30;
         },
         [](D& d) {
             d.physicalDefense += 50;
             d.magicalDefense += 30;
         }},
        {"Physical armour reduction",
         [] {
             // Level 3 reaches 50 + 2 x 25 = 100 %, which takes the physical defense to zero; the
             // magical defense is not touched.
             return Make<Effect_Skill_PhysicalArmorReduction>([](auto& e) {
                 e.basePhysicalArmorReduction = 50;
                 e.physicalArmorReductionPerLevel = 25;
             });
         },
         [](D& d) { d.physicalDefense -= 50; }, [](D& d) { d.physicalDefense -= 100; }},
        {"Pierce", [] { return Make<Effect_Skill_Pierce>([](auto& e) { e.basePhysicalArmorReduction = 50; }); },
         [](D& d) { d.physicalDefense -= 50; }, [](D& d) { d.physicalDefense -= 50; }},
    };
}
}  // namespace

class StatEffectsTest : public CombatTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the lines after it work on the fixture's left
        // fighter.
        CombatTest::SetUp();
        CombatManager::IS_SIMULATE = true;
        left->data_Original = Stats();
        // The current stats are built from data_Original by Init. A test that edits data_Original
        // afterwards has to call Init again before the edit counts.
        left->Init();
    }
};

TEST_F(StatEffectsTest, EachClassChangesItsStatsMovesByTheDifferenceAndGivesEverythingBack) {
    for (const StatCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        left->Init();
        auto effect = c.make();
        D expected = Stats();
        c.atLevel1(expected);
        left->ApplyEffect(effect.get(), 1, 100);
        EXPECT_EQ(left->data_Current, expected);
        // A merge at a higher level recomputes from the built stats.
        expected = Stats();
        c.atLevel3(expected);
        // Adding the level 3 bonus on top of the level 1 bonus would give the first case a speed
        // of 1000 + 99 + 199 = 1298; the merge has to give 1199.
        left->ApplyEffect(effect.get(), 3, 100);
        EXPECT_EQ(left->data_Current, expected);
        EXPECT_EQ(left->effects.effectList().size(), 1u);
        // The fighter's list refers to this effect object, so the entry is taken out before the
        // object is destroyed at the end of the loop body. The comparison of whole stat blocks
        // then catches a leftover of even one point in any compared field.
        left->RemoveEffect(effect.get());
        EXPECT_EQ(left->data_Current, Stats());
        EXPECT_TRUE(left->effects.effectList().empty());
    }
}

TEST_F(StatEffectsTest, ExpiryGivesTheChangeBack) {
    for (const StatCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        left->Init();
        auto effect = c.make();
        left->ApplyEffect(effect.get(), 1, 2);
        // Guards the check at the end: a case that changed nothing would return to the built stats
        // without proving anything.
        EXPECT_NE(left->data_Current, Stats());
        // A duration counts ticks, so an effect applied for 2 must be gone after two updates,
        // without a call to RemoveEffect.
        left->UpdateTick();
        left->UpdateTick();
        EXPECT_TRUE(left->effects.effectList().empty());
        D expected = Stats();
        EXPECT_EQ(left->data_Current, expected);
    }
}

TEST_F(StatEffectsTest, SinglePrecisionPercentagesLandBelowTheExactValue) {
    // 10 % of 20 is 1.9999999 in single precision: the points (5) win; of 100 it is 9.
    Effect_BattleCry cry;
    cry.activateConditions = {EffectActivateCondition::After_Apply};
    cry.baseArmorReduce = 10;
    cry.baseArmorPoint = 5;
    left->data_Original.physicalDefense = 20;
    left->Init();
    left->ApplyEffect(&cry, 1, 50);
    EXPECT_EQ(left->data_Current.physicalDefense, 15);
    left->data_Original.physicalDefense = 100;
    // Init rebuilds the current stats, so the second result is measured from 100: 100 - 9 = 91,
    // with nothing left of the 5 points taken before.
    left->Init();
    left->ApplyEffect(&cry, 1, 50);
    EXPECT_EQ(left->data_Current.physicalDefense, 91);
}

TEST_F(StatEffectsTest, FrenzyGrowsWithStacksUpToItsCap) {
    Effect_Frenzy frenzy;
    frenzy.activateConditions = {EffectActivateCondition::After_Apply};
    // With this stack type a repeated application raises the count on the single entry, and the
    // bonus is worked out for the whole count: 3 stacks x 2 % = 6 %.
    frenzy.stackType = EffectStackType::Increase_Stack_Count;
    frenzy.maxStack = 3;
    frenzy.baseSpeedPerStack = 2;
    frenzy.baseSpeedPointPerStack = 1;
    left->data_Original.attackSpeed = 1000;
    left->Init();
    for (int i = 0; i < 3; ++i) left->ApplyEffect(&frenzy, 1, 100);
    EXPECT_EQ(left->data_Current.attackSpeed, 1060);  // max(floor(0.06 x 1000), 3)
    left->ApplyEffect(&frenzy, 1, 100);               // capped at 3 stacks
    EXPECT_EQ(left->effects.effectList()[0]->stackCount, 3);
    EXPECT_EQ(left->data_Current.attackSpeed, 1060);
    // Points win on a slow fighter: 3 stacks x 1 point.
    left->data_Original.attackSpeed = 10;
    left->Init();
    // 6 % of 10 is 0.6, which is cut to 0, so the 3 points win and the speed becomes 13.
    for (int i = 0; i < 3; ++i) left->ApplyEffect(&frenzy, 1, 100);
    EXPECT_EQ(left->data_Current.attackSpeed, 13);
    // One removal gives back the bonus of the whole stack, not just one application's share.
    left->RemoveEffect(&frenzy);
    EXPECT_EQ(left->data_Current.attackSpeed, 10);
}

TEST_F(StatEffectsTest, CriticalSwipeAddsPerStack) {
    Effect_CriticalSwipe swipe;
    swipe.activateConditions = {EffectActivateCondition::After_Apply};
    swipe.stackType = EffectStackType::Increase_Stack_Count;
    swipe.maxStack = 5;
    // The half shows where the cut happens: 2 stacks x 2.5 = 5, while cutting each stack to a
    // whole number first would give 4.
    swipe.baseCriticalDamageStack = 2.5f;
    swipe.basePhysicalDamage = 25;
    left->ApplyEffect(&swipe, 1, 100);
    left->ApplyEffect(&swipe, 1, 100);
    D expected = Stats();
    expected.criticalDamage += 5;
    // The damage percentage also grows by stack, 2 x 25 = 50 %, which is 50 of the minimum and 100
    // of the maximum.
    expected.minPhysicalDamage += 50;
    expected.maxPhysicalDamage += 100;
    EXPECT_EQ(left->data_Current, expected);
    left->RemoveEffect(&swipe);
    EXPECT_EQ(left->data_Current, Stats());
}

TEST_F(StatEffectsTest, NoStackCopiesEachSubtractAndEachGiveBack) {
    Effect_Monster_Slam_Ground slam;
    slam.activateConditions = {EffectActivateCondition::After_Apply};
    slam.stackType = EffectStackType::No_Stack;
    slam.baseSpeedReduction = 10;
    // Two applications of the same effect live side by side with their own durations. Each takes
    // 99 measured on the built 1000; if the second were measured on the lowered 901 it would take
    // only about 90.
    left->ApplyEffect(&slam, 1, 5);
    left->ApplyEffect(&slam, 1, 10);
    EXPECT_EQ(left->data_Current.attackSpeed, 1000 - 99 - 99);
    // Five ticks end the first copy alone, and the second keeps its own 99 until five more have
    // passed.
    for (int i = 0; i < 5; ++i) left->UpdateTick();
    EXPECT_EQ(left->data_Current.attackSpeed, 1000 - 99);
    for (int i = 0; i < 5; ++i) left->UpdateTick();
    EXPECT_EQ(left->data_Current.attackSpeed, 1000);
}

TEST_F(StatEffectsTest, SlamGroundAppliedTwiceLowersOnceByTheLastApplication) {
    Effect_Monster_Slam_Ground slam;
    slam.activateConditions = {EffectActivateCondition::After_Apply};
    slam.stackType = EffectStackType::Overriden_PreferDuration;
    slam.baseSpeedReduction = 10;
    slam.speedReductionPerLevel = 10;
    left->ApplyEffect(&slam, 1, 50);
    // The longer duration makes this application win, so its level 2 value, 20 % or 199, replaces
    // the first 99 instead of adding to it.
    left->ApplyEffect(&slam, 2, 60);
    EXPECT_EQ(left->data_Current.attackSpeed, 1000 - 199);
    // Level 5 would mean 50 %, so a speed still at 801 shows that the higher level does not count
    // when the duration is shorter.
    left->ApplyEffect(&slam, 5, 10);  // shorter: no change, but the values are recomputed unchanged
    EXPECT_EQ(left->data_Current.attackSpeed, 1000 - 199);
    for (int i = 0; i < 60; ++i) left->UpdateTick();
    EXPECT_EQ(left->data_Current.attackSpeed, 1000);
}

TEST_F(StatEffectsTest, WithoutTheApplyConditionAStatEffectChangesNothing) {
    // No activation condition is set, so the bonus is not added. Removal must then give back
    // nothing: subtracting the configured 50 would leave the fighter below the built stats.
    Effect_Faith faith;
    faith.baseArmorAdd = 50;
    left->ApplyEffect(&faith, 1, 10);
    EXPECT_EQ(left->data_Current, Stats());
    left->RemoveEffect(&faith);
    EXPECT_EQ(left->data_Current, Stats());
}

TEST_F(StatEffectsTest, CleansingEndsDebuffsOnlyAndSkillEffectsSurviveBoth) {
    Effect_Weaken weaken;
    weaken.activateConditions = {EffectActivateCondition::After_Apply};
    weaken.basePhysicalDamage = 50;
    Effect_Faith faith;
    faith.activateConditions = {EffectActivateCondition::After_Apply};
    faith.baseArmorAdd = 50;
    Effect_Skill_Pierce pierce;
    pierce.activateConditions = {EffectActivateCondition::After_Apply};
    pierce.basePhysicalArmorReduction = 10;
    left->ApplyEffect(&weaken, 1, 100);
    left->ApplyEffect(&faith, 1, 100);
    left->ApplyEffect(&pierce, 1, 100);
    // Weaken goes and the minimum damage returns to 100. Faith and Pierce stay, so the defense is
    // 100 + 50 - 9 = 141: Pierce lowers a stat, yet it is not treated as a debuff.
    left->RemoveAllDebuffs();
    EXPECT_EQ(left->data_Current.minPhysicalDamage, 100);
    EXPECT_EQ(left->data_Current.physicalDefense, 100 + 50 - 9);
    left->effects.RemoveAllBuffs();
    EXPECT_EQ(left->data_Current.physicalDefense, 100 - 9);
    // Fatal on failure, because the next line reads the first entry of the list.
    ASSERT_EQ(left->effects.effectList().size(), 1u);
    EXPECT_EQ(left->effects.effectList()[0]->effect, &pierce);
}

TEST_F(StatEffectsTest, PierceAndArmourReductionAreSeparateClasses) {
    Effect_Skill_PhysicalArmorReduction cut;
    cut.activateConditions = {EffectActivateCondition::After_Apply};
    cut.stackType = EffectStackType::Overriden_PreferLevel;
    cut.basePhysicalArmorReduction = 25;
    Effect_Skill_Pierce pierce;
    pierce.activateConditions = cut.activateConditions;
    pierce.stackType = EffectStackType::Overriden_PreferLevel;
    pierce.basePhysicalArmorReduction = 50;
    // Both effects lower the same stat and share a stack type, but they merge by class, so two
    // entries remain. Each is measured on the built 100, giving 25 and 50; taking half of the
    // remaining 75 would give 37.
    left->ApplyEffect(&cut, 1, 100);
    left->ApplyEffect(&pierce, 1, 100);
    EXPECT_EQ(left->effects.effectList().size(), 2u);
    EXPECT_EQ(left->data_Current.physicalDefense, 100 - 25 - 50);
    // Only Pierce's own 50 comes back, which brings the defense from 25 to 75.
    left->RemoveEffect(&pierce);
    EXPECT_EQ(left->data_Current.physicalDefense, 100 - 25);
}

TEST_F(StatEffectsTest, DescriptionsFillTheirValuesAtTheLevel) {
    Effect_WarCry cry;
    cry.effectName = "War Cry";
    cry.descriptionFormat = "{0}: +{1}% (at least {2})";
    cry.basePhysicalDamage = 10;
    cry.bonusPhysicalDamagePerLevel = 2.5f;
    cry.basePhysicalDamagePoint = 3;
    cry.bonusPhysicalDamagePointPerLevel = 1;
    EXPECT_EQ(cry.GetDescription(1), "War Cry: +10% (at least 3)");
    // The level formula applies to the text too: 10 + 2 x 2.5 = 15 % and 3 + 2 x 1 = 5 points.
    EXPECT_EQ(cry.GetDescription(3), "War Cry: +15% (at least 5)");
    Effect_Skill_BattleShout_Positive shout;
    // The meaning of a placeholder depends on the class: {0} is the name for the war cry but the
    // percentage here. The fraction in 12.5 is kept and not cut.
    shout.descriptionFormat = "+{0}% armour";
    shout.baseArmorAdded = 12.5f;
    EXPECT_EQ(shout.GetDescription(1), "+12.5% armour");
    Effect_Rage rage;
    rage.effectName = "Rage";
    rage.descriptionFormat = "{0} {1} [{2}] {3:F1}s";
    rage.baseStat = 10;
    // The linked effect's own description is filled in at the same level and placed at {2}.
    rage.effectData = &cry;
    // The duration is held in ticks and shown in seconds: 60 ticks print as 1.5, which is 40 ticks
    // to a second.
    rage.duration = 60;
    EXPECT_EQ(rage.GetDescription(1), "Rage 10 [War Cry: +10% (at least 3)] 1.5s");
}
