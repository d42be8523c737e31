// The fight simulator's batch: its count, its totals and its time estimate.
#include "BalancingFixture.h"
#include "combat/CombatManager.h"
#include "tools/balancing/GE_FightBatch.h"
#include "tools/balancing/GE_FightBatchJob.h"
#include "tools/balancing/GE_FightCase.h"

#include <algorithm>
#include <climits>

TEST(FightBatchText, CountsThatDoNotParseOrAreNotPositiveRunFiveAndBigOnesAreBounded) {
    const std::pair<const char*, int> cases[] = {
        {"", 5},
        {"abc", 5},
        {"0", 5},
        {"-3", 5},
        {"12x", 5},
        {"1.5", 5},
        {"1", 1},
        {" 12 ", 12},
        {"100000", 100000},
        {"100001", 100000},
        {"200000", 100000},
        // More digits than an int holds are still above the bound, not unparsable.
        {"99999999999", 100000},
        {"+2147483648", 100000},
        {"123456789012345678901234567890", 100000},
        {"00000000000000000000", 5},
        {"-99999999999", 5},
    };
    for (const auto& [text, fights] : cases) EXPECT_EQ(GE_FightBatch::ParseCount(text), fights) << text;
}

TEST(FightBatchText, TheTimeEstimateAndItsText) {
    // One fight of 2400 ticks with 40 attacks: 60 + 28 + 0.5 s.
    const float t = GE_FightBatch::EstimateSeconds(2400, 40, 1);
    EXPECT_FLOAT_EQ(t, 88.5f);
    EXPECT_EQ(GE_FightBatch::TimeText(t), "0:1:28.50");
    EXPECT_EQ(GE_FightBatch::TimeText(4 * 60 + 12.5f), "0:4:12.50");
    EXPECT_EQ(GE_FightBatch::TimeText(2 * 3600 + 5 * 60 + 7.25f), "2:5:7.25");
    EXPECT_EQ(GE_FightBatch::TimeText(0), "0:0:0.00");
}

TEST_F(BalancingTest, ABatchSumsTheLeftSidesCountersAndRepeatsWithTheSameSeeds) {
    owner().SetLevel("20");
    opponent().SetLevel("20");
    owner().RandomItem();
    BindBoth();
    Random::Seed(42);
    const GE_FightBatchResult first = GE_FightBatch::Run(*bench.combat, 30);
    ASSERT_GE(first.keyVals.size(), 3u);
    EXPECT_EQ(first.keyVals[0], (std::pair<std::string, int64_t>{"total", 30}));
    EXPECT_EQ(first.keyVals[1].first, "win");
    EXPECT_GE(first.keyVals[1].second, 0);
    EXPECT_LE(first.keyVals[1].second, 30);
    EXPECT_FLOAT_EQ(first.seconds, GE_FightBatch::EstimateSeconds(first.tickSum, first.attackSum, 30));
    const GE_PropertyRows rows = first.Rows();
    ASSERT_EQ(rows.size(), first.keyVals.size() + 1);
    EXPECT_EQ(rows[0].key, "Total time");
    EXPECT_EQ(rows[0].value, GE_FightBatch::TimeText(first.seconds));

    // Recomputed fight by fight from the same seeds.
    Random::Seed(42);
    int wins = 0;
    int64_t ticks = 0;
    std::map<std::string, int64_t> counters;
    for (int i = 0; i < 30; ++i) {
        wins += bench.combat->SimulateCombat(Random::Range(INT_MIN, INT_MAX), 90.0f) == CombatManager::ATTACKER_WIN;
        ticks += bench.combat->GetCombatTimeTick();
        for (const auto& [k, v] : bench.combat->AtkEvents()) counters[k] += v;
    }
    EXPECT_EQ(first.keyVals[1].second, wins);
    EXPECT_EQ(first.tickSum, ticks);
    for (size_t i = 2; i < first.keyVals.size(); ++i)
        EXPECT_EQ(first.keyVals[i].second, counters[first.keyVals[i].first]) << first.keyVals[i].first;
    EXPECT_EQ(first.keyVals.size(), counters.size() + 2);

    // A second batch shows only its own totals; the same seed gives the same rows.
    Random::Seed(42);
    const GE_FightBatchResult again = GE_FightBatch::Run(*bench.combat, 30);
    EXPECT_EQ(again.Rows(), rows);
    const GE_FightBatchResult small = GE_FightBatch::Run(*bench.combat, 0);
    EXPECT_EQ(small.keyVals[0].second, 5);
}

TEST_F(BalancingTest, FightsThatAllReachTheLimitWinNothing) {
    // Two heroes without a basic attack never hurt each other.
    for (auto* e : {&owner(), &opponent()}) {
        e->Stats().Skills().DistributedSkills().clear();
        e->AutoSkill();
    }
    BindBoth();
    const GE_FightBatchResult r = GE_FightBatch::Run(*bench.combat, 3);
    EXPECT_EQ(r.keyVals[0].second, 3);
    EXPECT_EQ(r.keyVals[1].second, 0);
    EXPECT_GE(r.tickSum, 3 * static_cast<int64_t>(90.0f / CombatManager::TICK_DELTA));
}

TEST_F(BalancingTest, ABatchOnOneThreadAndOnFourGivesTheSameTotals) {
    owner().SetLevel("40");
    opponent().SetLevel("40");
    owner().quality = opponent().quality = 5;
    owner().RandomItem();
    opponent().RandomItem();
    opponent().AutoSkill();
    BindBoth();
    Random::Seed(7);
    const GE_FightBatchResult one = GE_FightBatch::Run(*bench.combat, 500, nullptr, 1);
    Random::Seed(7);
    std::vector<std::pair<int, int>> progress;
    const GE_FightBatchResult four = GE_FightBatch::Run(
        *bench.combat, 500, [&](int done, int count) { progress.emplace_back(done, count); }, 4);
    EXPECT_EQ(four.keyVals, one.keyVals);
    EXPECT_EQ(four.tickSum, one.tickSum);
    EXPECT_EQ(four.attackSum, one.attackSum);
    EXPECT_EQ(four.Rows(), one.Rows());
    EXPECT_GT(one.keyVals.size(), 5u);
    // Progress comes in order and ends with the whole batch.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), (std::pair<int, int>{500, 500}));
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1].first, progress[i].first);
}

TEST_F(BalancingTest, AStoppedBatchLeavesTheParticipantsAndTheNextBatchAlone) {
    BindBoth();
    Random::Seed(3);
    const GE_FightBatchResult expected = GE_FightBatch::Run(*bench.combat, 40, nullptr, 2);
    {
        // Dropped while it runs: its workers stop and are waited for.
        GE_FightBatchJob running(*bench.combat, GE_FightBatch::MAX_FIGHTS, 4);
        EXPECT_EQ(running.Count(), GE_FightBatch::MAX_FIGHTS);
    }
    Random::Seed(3);
    EXPECT_EQ(GE_FightBatch::Run(*bench.combat, 40, nullptr, 3).Rows(), expected.Rows());
}

// Several match-ups in one batch: each case's fights take the next seeds in case order,
// so a case's totals are those it has on its own with the same seeds, on any number of
// threads, each fight's time kept in fight order.
TEST_F(BalancingTest, ABatchOfSeveralMatchUpsGivesEachTheTotalsItHasOnItsOwn) {
    owner().SetLevel("12");
    opponent().SetLevel("18");
    owner().RandomItem();
    CombatParticipant warrior, ranger;
    owner().Builder()->BindDataToCombatParticipant(warrior);
    opponent().Builder()->BindDataToCombatParticipant(ranger);
    const GE_SimulatedCase first(&warrior, &ranger, 70), second(&ranger, &warrior, 50);

    Random::Seed(9);
    const std::vector<GE_FightBatchResult> one = GE_FightBatchJob({&first, &second}, 1).WaitEach();
    Random::Seed(9);
    const std::vector<GE_FightBatchResult> four = GE_FightBatchJob({&first, &second}, 4).WaitEach();
    ASSERT_EQ(one.size(), 2u);
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(one[0].fights, 70);
    EXPECT_EQ(one[1].fights, 50);
    for (size_t c = 0; c < 2; ++c) {
        EXPECT_EQ(four[c].Rows(), one[c].Rows()) << "case " << c;
        EXPECT_EQ(four[c].fightSeconds, one[c].fightSeconds) << "case " << c;
        ASSERT_EQ(one[c].fightSeconds.size(), static_cast<size_t>(one[c].fights));
    }
    EXPECT_GT(one[0].Wins(), one[1].Wins()) << "the better-armed hero wins more on either side";

    Random::Seed(9);
    const GE_FightBatchResult alone = GE_FightBatchJob({&first}, 3).Wait();
    EXPECT_EQ(alone.Rows(), one[0].Rows());
    Random::Seed(9);
    for (int i = 0; i < 70; ++i) Random::Range(INT_MIN, INT_MAX);  // the first case's seeds
    const GE_FightBatchResult next = GE_FightBatchJob({&second}, 2).Wait();
    EXPECT_EQ(next.Rows(), one[1].Rows());
    EXPECT_EQ(next.fightSeconds, one[1].fightSeconds);
    // The median of the fight times, the mean of the middle two of an even count.
    std::vector<float> sorted = one[1].fightSeconds;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_FLOAT_EQ(one[1].MedianSeconds(), (sorted[24] + sorted[25]) / 2);
    EXPECT_EQ(GE_FightBatchResult().MedianSeconds(), 0.0f);
}
