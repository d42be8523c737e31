// Basic attacks on two plain fighters: side effects after a hit, replaced gatherings,
// and what each does on a miss.
#include <gtest/gtest.h>

#include "combat/effects/HitReactionEffects.h"
#include "combat/effects/StackingEffects.h"
#include "combat/skills/AutocastSkills.h"
#include "combat/skills/SkillTestFixture.h"

// Fixture for basic attacks: a test equips the left fighter, lets it attack, and reads the outcome
// from its last attack.
class AutocastSkillsTest : public SkillTest {
protected:
    // Passes on the address of the caller's skill, so the skill has to outlive the attacks made
    // with it. The tests keep it as a local for that reason.
    void Equip(const AutocastSkillData& s, int level = 1) { left->skill_AutoCast.SetSkillData(&s, level); }
    // Reflects the latest delivered blow only. For an attack of two swings that is the one
    // delivered last.
    bool Hit() { return left->lastAttack.isHit; }
};

// The defence of 100 separates raw from dealt damage, which tells the two possible sources of the
// heal apart: 30 % of 28 is 8, while 30 % of the raw 100 would be 30.
TEST_F(AutocastSkillsTest, LifeStealerHealsFromTheDamageDealtAndNothingOnAMiss) {
    Skill_Autocast_LifeStealer drain;
    drain.baseDamage = 100;
    drain.regenDamagePercentage = 30;
    Equip(drain);
    right->data_Original.physicalDefense = 100;  // 100 raw deals 28
    // Starting from 500 hit points keeps the heal clear of the maximum.
    ASSERT_TRUE(Until([&] { left->data_Current.hp = 500; },
                      [&] {
                          left->StartingAutocast();
                          return Hit();
                      }));
    EXPECT_EQ(right->data_Current.hp, 1000 - 28);
    EXPECT_EQ(left->data_Current.hp, 500 + 8);  // 30 % of 28, not of 100
    EXPECT_EQ(LeftKey(CombatEvents::TOTAL_HEALING), 8);
    ASSERT_TRUE(Until(
        [&] {
            left->data_Current.hp = 500;
            Evasive(*right);
        },
        [&] {
            left->StartingAutocast();
            return !Hit();
        }));
    EXPECT_EQ(left->data_Current.hp, 500);
}

// The total of 150 would be the same in either order, so the order is read from the last attack's
// amount and from the sequence of loss texts.
TEST_F(AutocastSkillsTest, DoubleSwingDeliversTheSecondSwingBeforeTheFirst) {
    Skill_Autocast_DoubleSwing swing;
    swing.baseDamage = 100;
    swing.secondAttackBaseDamage = 50;
    Equip(swing);
    CombatManager::IS_SIMULATE = false;
    // Texts are cleared before each try, so a try in which a swing missed leaves nothing behind in
    // the list compared below.
    ASSERT_TRUE(Until([&] { text.texts.clear(); },
                      [&] {
                          left->StartingAutocast();
                          return LeftKey(CombatEvents::COUNT_HIT) == 2;
                      }));
    EXPECT_EQ(right->data_Current.hp, 1000 - 150);
    EXPECT_EQ(left->lastAttack.amount, 100);  // the first swing is delivered last
    std::vector<std::string> losses;
    for (auto& t : text.texts)
        if (t.style == 2) losses.push_back(t.text);
    EXPECT_EQ(losses, (std::vector<std::string>{"-50", "-100"}));
}

// Repeats the attack over 29 seeds against an evasive opponent. The first swing is delivered last,
// so the last attack is the swing under test, whatever became of the other one.
TEST_F(AutocastSkillsTest, DoubleSwingFirstSwingNeverMisses) {
    Skill_Autocast_DoubleSwing swing;
    swing.baseDamage = 100;
    Equip(swing);
    Evasive(*right);
    for (int seed = 1; seed < 30; ++seed) {
        Fresh(seed);
        left->StartingAutocast();
        EXPECT_TRUE(left->lastAttack.isHit);
    }
}

// Builds up stacks with landed blows, then provokes a miss and expects the stacks and their speed
// bonus to be gone.
TEST_F(AutocastSkillsTest, FrenzyStacksOnHitsAndAMissEndsEveryStack) {
    Effect_Frenzy frenzy;
    frenzy.codeId = "EF_FRENZY";
    frenzy.stackType = EffectStackType::Increase_Stack_Count;
    frenzy.maxStack = 5;
    frenzy.activateConditions = {EffectActivateCondition::After_Apply};
    frenzy.baseSpeedPointPerStack = 10;
    Skill_Autocast_Frenzy skill;
    skill.baseDamage = 100;
    skill.effect = &frenzy;
    skill.duration = 200;
    Equip(skill);
    Fresh(9);
    int hits = 0;
    // Ends at three hits, which stays below the limit of five stacks, or at the first miss, since
    // a miss clears what is being counted.
    for (int i = 0; i < 60 && hits < 3; ++i) {
        left->StartingAutocast();
        if (Hit())
            ++hits;
        else
            break;
    }
    ASSERT_GE(hits, 1);
    EXPECT_EQ(left->effects.effectList()[0]->stackCount, hits);
    // Each hit adds one stack worth 10 speed and 200 of effect time, so three hits give 1030 and
    // 600.
    EXPECT_EQ(left->data_Current.attackSpeed, 1000 + 10 * hits);
    EXPECT_EQ(Left(CombatEvents::TOTAL_EFFECT_TIME, "EF_FRENZY"), 200 * hits);
    Evasive(*right);
    // Attacks until the first miss, at most 100 times. Further hits on the way do no harm, because
    // the miss removes all stacks however many there are.
    for (int i = 0; i < 100 && Hit(); ++i) left->StartingAutocast();
    ASSERT_FALSE(Hit());
    EXPECT_TRUE(left->effects.effectList().empty());
    EXPECT_EQ(left->data_Current.attackSpeed, 1000);
}

// Half of the attacker's own missing hit points is added: 100 with none missing, 100 + 200 = 300
// with 400 missing.
TEST_F(AutocastSkillsTest, RageAddsAShareOfTheMissingHitPoints) {
    Skill_Autocast_Rage rage;
    rage.basePhysicalDamage = 100;
    rage.baseHpLossIntoDamage = 50;
    Equip(rage);
    for (int missing : {0, 400}) {
        SCOPED_TRACE(missing);
        ASSERT_TRUE(Until([&] { left->data_Current.hp = 1000 - missing; },
                          [&] {
                              left->StartingAutocast();
                              return Hit();
                          }));
        EXPECT_EQ(left->lastAttack.amount, 100 + missing / 2);
    }
}

// The payment of 100 leaves the attacker at 900 and is added to the blow of 100, so the opponent
// loses 200. On a miss nothing is paid.
TEST_F(AutocastSkillsTest, SacrificePaysOnAHitAndDealsThePaymentOnTop) {
    Skill_Autocast_Sacrifice sac;
    sac.baseDamage = 100;
    sac.baseHPToDamagePercent = 50;
    sac.hpLoss = 20;  // (0.5 x (1000 x 20)) x 0.01 = 100
    Equip(sac);
    ASSERT_TRUE(Until([] {},
                      [&] {
                          left->StartingAutocast();
                          return Hit();
                      }));
    EXPECT_EQ(left->data_Current.hp, 900);
    EXPECT_EQ(right->data_Current.hp, 1000 - 200);
    ASSERT_TRUE(Until([&] { Evasive(*right); },
                      [&] {
                          left->StartingAutocast();
                          return !Hit();
                      }));
    EXPECT_EQ(left->data_Current.hp, 1000);
}

// Unlike the plain sacrifice, the payment is taken on a miss too. The heal is worked out from blow
// plus payment, even though none of it reached the opponent: 1000 - 100 + 50 = 950.
TEST_F(AutocastSkillsTest, HolySacrificePaysAndMayHealEvenWhenTheBlowMisses) {
    Skill_Autocast_HolySarcifice holy;
    holy.basePhysicalDamage = 100;
    holy.hpLoss = 10;  // 100 of 1000
    holy.baseChanceToRegen = 100;
    holy.regenDamagePercentage = 25;  // 25 % of (100 + 100)
    Equip(holy);
    ASSERT_TRUE(Until([&] { Evasive(*right); },
                      [&] {
                          left->StartingAutocast();
                          return !Hit();
                      }));
    EXPECT_EQ(left->data_Current.hp, 1000 - 100 + 50);
    EXPECT_EQ(right->data_Current.hp, 1000);
    EXPECT_EQ(LeftKey(CombatEvents::TOTAL_HEALING), 50);
}

// With a certain bleeding chance and a missed blow, the effect found on the opponent can only come
// from a roll made independently of the hit.
TEST_F(AutocastSkillsTest, SlashMayStartABleedingWhetherOrNotItHits) {
    Effect_Bleeding bleed;
    bleed.codeId = "EF_BLEED";
    Skill_Autocast_Slash slash;
    slash.effect = &bleed;
    slash.basePhysicalDamage = 100;
    slash.baseChanceBleeding = 100;
    slash.bleedingDuration = 80;
    Equip(slash);
    ASSERT_TRUE(Until([&] { Evasive(*right); },
                      [&] {
                          left->StartingAutocast();
                          return !Hit();
                      }));
    ASSERT_EQ(right->effects.effectList().size(), 1u);
    EXPECT_EQ(right->effects.effectList()[0]->currentDuration, 80);
    EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "EF_BLEED"), 1);
}

TEST_F(AutocastSkillsTest, BleedingCostsItsShareBeforeEachHitLands) {
    // 2 stacks of 5 % on 300 maximum hit points: 30 per hit taken.
    Effect_Bleeding bleed;
    bleed.effectName = "Bleeding";
    bleed.stackType = EffectStackType::Increase_Stack_Count;
    bleed.maxStack = 5;
    bleed.activateConditions = {EffectActivateCondition::After_Attack_Landed};
    bleed.hpLostPercent = 5;
    // A smaller maximum makes the share easy to tell from the blow: 2 x 5 % of 300 is 30, and the
    // blow takes 9.
    right->data_Original.hp = 300;
    Skill_Autocast_PhysicalAttack plain;
    plain.baseDamage = 10;
    Equip(plain);
    CombatManager::IS_SIMULATE = false;
    ASSERT_TRUE(Until(
        [&] {
            // Two stacks are put on before each try. Clearing the texts afterwards leaves only
            // those of the attack itself.
            right->effects.AddEffectWithData(&bleed, 1, 100, 2);
            text.texts.clear();
        },
        [&] {
            left->StartingAutocast();
            return Hit();
        }));
    EXPECT_EQ(right->data_Current.hp, 300 - 30 - 9);  // the blow: 10 % of 100 is 9
    std::vector<std::string> shown = text.Plain();
    auto at = std::find(shown.begin(), shown.end(), "Bleeding -30");
    ASSERT_NE(at, shown.end());
    // Compares positions in the list of texts, so the bleeding must have been shown ahead of the
    // blow and not merely alongside it.
    EXPECT_LT(at - shown.begin(), std::find(shown.begin(), shown.end(), "-9") - shown.begin());
}
