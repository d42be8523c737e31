// Attack resolution: the formulas in 32-bit floats and the order of the draws.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "CombatFixture.h"
#include "combat/CombatAttack.h"
#include "combat/CombatHelper.h"
#include "combat/CombatRandom.h"

namespace {
// Seeding through SetCombatRandomSeed starts the count at 0 again, so this gives the draws since
// the last seeding. Tests that check it therefore seed right before the calls they measure.
uint64_t Draws() { return CombatHelper::CombatRandomize().DrawCount(); }
}  // namespace

TEST(CombatHelperFormula, CriticalDamage) {
    // The two results for 100 fix the factor: 1.8 with no bonus, and 0.2 more for a bonus of 40.
    EXPECT_EQ(CombatHelper::CalculateCriticalDamage(100, 0), 180);
    EXPECT_EQ(CombatHelper::CalculateCriticalDamage(100, 40), 200);
    EXPECT_EQ(CombatHelper::CalculateCriticalDamage(0, 40), 0);
    // Saturates instead of overflowing.
    EXPECT_EQ(CombatHelper::CalculateCriticalDamage(INT_MAX, 1000), INT_MAX);
}

TEST(CombatHelperFormula, CriticalPercent) {
    // ValuesFollowTheDrawOrder relies on this pair: a chance of 16000 becomes 0.5 there, that is a
    // critical for every draw below 5000 out of 10000.
    EXPECT_FLOAT_EQ(CombatHelper::GetCriticalHitPercent(16000), 0.5f);
    EXPECT_FLOAT_EQ(CombatHelper::GetCriticalHitPercent(0), 0.0f);
}

TEST(CombatHelperFormula, DamageFormulaAndBlock) {
    struct Case {
        int damage, defense, reduce, block, expected;
        const char* what;
    };
    // With a = damage - reduce, times 0.7 when blocked, the result is a*a / (defense*2.5 + a), cut
    // to a whole number and raised to at least 1. The row {10, 8, 30} gives a = -20 and 8*2.5 =
    // 20, so the divisor is 0; with defence 0 the same a gives 400 / -20 = -20. A block chance of
    // 0 never blocks and 10000 always does, so no expected value depends on the seed.
    const Case cases[] = {
        {100, 0, 0, 0, 100, "defence 0 leaves the damage"},
        {100, 0, 0, 10000, 70, "a blocked hit of 100 against defence 0 deals 70"},
        {100, 40, 0, 0, 50, "100*100/(100+100)"},
        {100, 40, 20, 0, 35, "reduction first: 80*80/(100+80) = 35.5"},
        {1, 1000, 0, 0, 1, "below 1 gives 1"},
        {10, 0, 30, 0, 1, "reduction above the damage: negative quotient gives 1"},
        {10, 8, 30, 0, 1, "zero divisor (infinite quotient) gives 1"},
        {0, 0, 0, 0, 1, "0/0 is not a number and gives 1"},
    };
    for (const auto& c : cases) {
        CombatHelper::SetCombatRandomSeed(5);
        EXPECT_EQ(CombatHelper::CalculateDamage(c.damage, c.defense, c.reduce, c.block), c.expected) << c.what;
        // The roll is spent even when the chance is 0. Skipping it would shift every later draw of
        // a seeded fight.
        EXPECT_EQ(Draws(), 1u) << "the block roll is always drawn: " << c.what;
    }
}

TEST(CombatHelperFormula, HitChanceBoundsAndZeroStats) {
    // Rating 0 against evasion: ratio 0, floor of 5 percent; huge rating: cap of 95 percent.
    int hitsLow = 0, hitsHigh = 0;
    CombatHelper::SetCombatRandomSeed(11);
    // With 4000 rolls the spread at 5 percent is about 0.0035, so the tolerance of 0.015 leaves
    // wide room, while a missing floor (0 hits) or a missing cap (4000 hits) would still fail.
    for (int i = 0; i < 4000; ++i) hitsLow += CombatHelper::IsAttackHit(0, 1000);
    for (int i = 0; i < 4000; ++i) hitsHigh += CombatHelper::IsAttackHit(1000000, 1);
    EXPECT_NEAR(hitsLow / 4000.0, 0.05, 0.015);
    EXPECT_NEAR(hitsHigh / 4000.0, 0.95, 0.015);

    // Both 0: always a miss, and still exactly one draw each.
    CombatHelper::SetCombatRandomSeed(11);
    // The 5 percent floor does not rescue this case: with it, about 10 of the 200 rolls would hit.
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(CombatHelper::IsAttackHit(0, 0));
    EXPECT_EQ(Draws(), 200u);
}

TEST(CombatHelperFormula, HitRollUsesTheDrawAgainstTheRatio) {
    // Rating 100 vs evasion 0: x = 1 > 0.95, threshold 9500.
    for (int seed = 0; seed < 50; ++seed) {
        // A second generator with the same seed foretells the draw that IsAttackHit is about to
        // use.
        CombatRandom ref(seed);
        int r = ref.Next(0, 10000);
        CombatHelper::SetCombatRandomSeed(seed);
        // The comparison is strict: a draw of 9499 hits and 9500 misses.
        EXPECT_EQ(CombatHelper::IsAttackHit(100, 0), r < 9500) << seed;
    }
}

class CombatAttackTest : public CombatTest {
protected:
    void SetUp() override {
        // The base SetUp has to come first, since it creates the participants behind left and
        // right. The stats go straight into data_Current, where Calculate reads them, so each test
        // can change single fields afterwards.
        CombatTest::SetUp();
        left->data_Current = Fighter(1000, 0, 10, 20);
        right->data_Current = Fighter(1000, 0, 10, 20);
    }
};

TEST_F(CombatAttackTest, DrawsByTypeAndFlags) {
    struct Case {
        DamageType type;
        bool neverMiss, alwaysCrit;
        int defenderEvasion;  // huge evasion forces the 5 percent hit floor
        uint64_t drawsIfHit;
        const char* what;
    };
    // Physical and magical attacks roll for hit, critical and block, in that order. Each flag
    // removes its own roll, and pure and neutral attacks have neither a hit roll nor a block roll.
    const Case cases[] = {
        {DamageType::PHYSICAL, false, false, 0, 3, "hit, critical, block"},
        {DamageType::MAGICAL, false, false, 0, 3, "hit, critical, block"},
        {DamageType::PHYSICAL, true, false, 0, 2, "never miss: critical, block"},
        {DamageType::PHYSICAL, false, true, 0, 2, "forced critical: hit, block"},
        {DamageType::PURE, false, false, 0, 1, "pure: critical only"},
        {DamageType::NEUTRAL, false, false, 0, 1, "neutral: critical only"},
        {DamageType::PURE, false, true, 0, 0, "forced critical pure: nothing"},
    };
    for (const auto& c : cases) {
        right->data_Current.evasion = c.defenderEvasion;
        // Against evasion 0 the ratio is 1, yet the cap keeps it at 95 percent, so an attack
        // without neverMiss can still miss.
        left->data_Current.attackRating = 100000;
        CombatHelper::SetCombatRandomSeed(1);
        CombatAttack a;
        a.type = c.type;
        a.amount = 100;
        a.Calculate(*left, *right, c.neverMiss, c.alwaysCrit);
        // A miss ends after one draw, so the full count is compared for hits alone.
        if (a.isHit) {
            EXPECT_EQ(Draws(), c.drawsIfHit) << c.what;
        }
        EXPECT_GE(a.hpDeal, 1) << c.what;
    }
}

TEST_F(CombatAttackTest, MissStopsAfterTheHitRoll) {
    left->data_Current.attackRating = 0;
    right->data_Current.evasion = 0;  // both 0: always a miss
    CombatHelper::SetCombatRandomSeed(3);
    CombatAttack a;
    a.type = DamageType::PHYSICAL;
    a.amount = 55;
    // A marker value: a miss must leave both hpDeal and amount as they were. Code that reads
    // hpDeal has to look at isHit first, or it may see the number of an earlier attack.
    a.hpDeal = 7;
    a.Calculate(*left, *right, false, false);
    EXPECT_FALSE(a.isHit);
    EXPECT_EQ(a.amount, 55);
    EXPECT_EQ(a.hpDeal, 7);
    EXPECT_EQ(Draws(), 1u);
}

TEST_F(CombatAttackTest, ValuesFollowTheDrawOrder) {
    left->data_Current.attackRating = 1000;
    left->data_Current.criticalChance = 16000;  // one half
    left->data_Current.criticalDamage = 40;     // x2.0
    right->data_Current.evasion = 500;
    right->data_Current.physicalDefense = 40;
    right->data_Current.blockPhysicalDamageChance = 5000;
    for (int seed = 100; seed < 160; ++seed) {
        CombatRandom ref(seed);
        int hitRoll = ref.Next(0, 10000);
        // The ratio is 1000 / (1000 + 900) = 0.526, so draws up to 5263 hit. It is worked out in
        // float, because a double could put the threshold elsewhere than the attack does.
        float x = 1000.0f / (1000.0f + 500.0f * 1.8f);
        bool hit = static_cast<float>(hitRoll) < x * 10000.0f;
        CombatHelper::SetCombatRandomSeed(seed);
        CombatAttack a;
        a.type = DamageType::PHYSICAL;
        a.amount = 100;
        a.Calculate(*left, *right, false, false);
        ASSERT_EQ(a.isHit, hit) << seed;
        // After a miss there are no critical and block draws to foretell.
        if (!hit) continue;
        // The critical draw must be taken before the block draw. Both thresholds are 5000, so
        // swapping them would give each roll the other's outcome.
        bool crit = ref.Next(0, 10000) < 5000;
        int amount = crit ? 200 : 100;
        float blocked = ref.Next(0, 10000) < 5000 ? 0.7f : 1.0f;
        float fa = static_cast<float>(amount);
        if (blocked < 1.0f) fa = fa * 0.7f;
        // Defence 40 adds 100 to the divisor. The four outcomes are 100*100/200 = 50 for a plain
        // hit, 28 when blocked (70*70/170), 133 for a critical (200*200/300) and 81 for a blocked
        // critical (140*140/240).
        int expected = static_cast<int>(std::trunc(fa * fa / (40 * 2.5f + fa)));
        EXPECT_EQ(a.isCritical, crit) << seed;
        // The attack's amount includes the critical factor but neither block nor defence; those
        // show up in hpDeal alone.
        EXPECT_EQ(a.amount, amount) << seed;
        EXPECT_EQ(a.hpDeal, expected) << seed;
    }
}

TEST_F(CombatAttackTest, PureAndNeutralDamage) {
    left->data_Current.criticalChance = 0;  // never critical unless forced
    CombatHelper::SetCombatRandomSeed(8);
    CombatAttack pure;
    pure.type = DamageType::PURE;
    pure.amount = 0;
    pure.Calculate(*left, *right, false, false);
    // Even an amount of 0 costs 1 point once the attack lands.
    EXPECT_EQ(pure.hpDeal, 1);
    CombatAttack forced;
    forced.type = DamageType::PURE;
    forced.amount = 50;
    forced.Calculate(*left, *right, false, true);
    EXPECT_TRUE(forced.isCritical);
    // 50 * 1.8 = 90: defence 10 takes nothing from pure damage.
    EXPECT_EQ(forced.hpDeal, 90);
    CombatAttack neutral;
    neutral.type = DamageType::NEUTRAL;
    neutral.amount = 5000;
    neutral.Calculate(*left, *right, false, false);
    EXPECT_TRUE(neutral.isHit);
    // Neutral damage is 1 however large the amount is.
    EXPECT_EQ(neutral.hpDeal, 1);
}

TEST(CombatAttackReset, KeepsHpDeal) {
    CombatAttack a;
    EXPECT_TRUE(a.useLikeATrigger);
    a.type = DamageType::MAGICAL;
    a.amount = 4;
    a.isHit = a.isCritical = true;
    a.useLikeATrigger = false;
    a.hpDeal = 9;
    // An attack object that is used again still carries the old hpDeal after Reset, until the next
    // hit overwrites it.
    a.Reset();
    EXPECT_EQ(a.type, DamageType::NONE);
    EXPECT_EQ(a.amount, 0);
    EXPECT_TRUE(a.useLikeATrigger);
    EXPECT_FALSE(a.isHit || a.isCritical);
    EXPECT_EQ(a.hpDeal, 9);
}
