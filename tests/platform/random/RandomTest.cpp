/*
 * Pins down the random source: exact generator output, replay from a seed, the limits of both
 * range kinds, scripted values and thread scopes. Seed and script act on a source shared by the
 * process, so tests that compare sequences seed it first and then repeat the same draws in the
 * same order. A ThreadScope diverts the draws of its thread to a separate seed for as long as it
 * lives.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <thread>
#include <vector>

#include "platform/EngineHooks.h"

namespace {

TEST(RandomTest, GeneratorIsXoshiro256StarStarSeededBySplitMix) {
    // Reference values computed independently; a seeded run must replay on every build.
    Random::Seed(1);
    EXPECT_EQ(Random::NextU64(), 0xb3f2af6d0fc710c5ull);
    EXPECT_EQ(Random::NextU64(), 0x853b559647364ceaull);
    EXPECT_EQ(Random::NextU64(), 0x92f89756082a4514ull);
}

TEST(RandomTest, SeededRunsReplayAndResetReseeds) {
    // Mixes the integer, float and unit draws so that a replay covers all three. Integers below
    // 1000 and floats convert to double exactly, so the vectors can be compared with ==.
    auto draw = [] {
        std::vector<double> v;
        for (int i = 0; i < 200; ++i) {
            v.push_back(Random::Range(0, 1000));
            v.push_back(Random::Range(-5.0f, 5.0f));
            v.push_back(Random::value());
        }
        return v;
    };
    Random::Seed(42);
    auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);

    Random::Seed(Random::DEFAULT_SEED);
    auto fromDefault = draw();
    // Moves the source off the default seed, so the match below can only come from ResetAll
    // seeding again.
    Random::Seed(7);
    EngineHooks::ResetAll();
    EXPECT_EQ(draw(), fromDefault);
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndInvertedGivesLowerBound) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        ASSERT_EQ(Random::Range(9, 10), 9);
    }
    // The five values are -2, -1, 0, 1 and 2; with 2000 draws, a missing one points to a wrong
    // range and not to chance.
    EXPECT_EQ(seen.size(), 5u);  // both ends of [a, b) are reached
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(INT_MIN, INT_MAX);  // width does not overflow
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, FloatRangeIsClosedInEitherOrder) {
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    // NaN as either bound gives back the first argument: NaN here, 2.0 on the next line.
    EXPECT_TRUE(std::isnan(Random::Range(NAN, 1.0f)));
    EXPECT_EQ(Random::Range(2.0f, NAN), 2.0f);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(2.0f, 1.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 2.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        // The width, twice FLT_MAX, does not fit a float; a plain max - min would become infinite.
        float w = Random::Range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(std::isfinite(w));
    }
}

TEST(RandomTest, ScriptedDrawsComeFirstClampedIntoTheRange) {
    Random::Seed(3);
    int unscripted = Random::Range(0, 1000000);
    Random::Seed(3);
    Random::ScriptInts({3, 100, -5, 4});
    // The upper bound is excluded, so scripted integers are clamped to 0..9: 3 stays, 100 becomes
    // 9 and -5 becomes 0.
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(6, 6), 6);                 // consumes the 4, still the lower bound
    EXPECT_EQ(Random::Range(0, 1000000), unscripted);  // back to the generator, untouched

    Random::ScriptFloats({5.0f, -1.0f, 0.25f});
    // Floats are clamped to the closed range, so 5 becomes 1 and -1 becomes 0. The 0.25 is taken
    // as the value itself, not as a fraction of the range, which would give 0.5 for 0..2.
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::Range(0.0f, 2.0f), 0.25f);

    Random::ScriptInts({1, 2});
    // Without this the draw below would return the scripted 1.
    Random::ClearScript();
    Random::Seed(3);
    EXPECT_EQ(Random::Range(0, 1000000), unscripted);
}

}  // namespace

// A thread scope draws from its own seed and leaves the shared source where it was;
// on worker threads each scope is independent of the others and of the main thread.
TEST(RandomTest, AThreadScopeReplaysItsSeedAndLeavesTheSharedSourceAlone) {
    auto draws = [] {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(Random::Range(0, 1000000));
        return v;
    };
    Random::Seed(7);
    const std::vector<int> shared = draws();
    // Rewinds the shared source, so the draws after the scope can be compared with `shared` from
    // its first value.
    Random::Seed(7);
    std::vector<int> scoped;
    {
        Random::ThreadScope scope(99);
        scoped = draws();
        scope.Reseed(99);
        EXPECT_EQ(draws(), scoped) << "a reseeded scope replays";
        {
            Random::ThreadScope inner(5);
            EXPECT_NE(draws(), scoped);
        }
        // The outer scope has already given 50 values since its last reseed, so it is rewound
        // before comparing.
        scope.Reseed(99);
        EXPECT_EQ(draws(), scoped) << "the outer scope serves again once the inner one ends";
    }
    EXPECT_EQ(draws(), shared) << "the shared source did not move while the scope lived";

    std::vector<std::vector<int>> fromThreads(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&fromThreads, &draws, t] {
            Random::ThreadScope scope(99);
            for (int round = 0; round < 20; ++round) {
                scope.Reseed(99);
                // Each thread writes only its own element and the outer vector never grows, so no
                // lock is needed.
                fromThreads[static_cast<size_t>(t)] = draws();
            }
        });
    for (auto& th : threads) th.join();
    for (const auto& v : fromThreads) EXPECT_EQ(v, scoped);
}
