// The fight generator against a reference written here from the generator's rules,
// with 64-bit arithmetic reduced modulo 2^32 (so it shares no code with the engine).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "combat/CombatHelper.h"
#include "combat/CombatRandom.h"

namespace {

// Wraps a 64-bit value into the signed 32-bit range without signed overflow: the low 32 bits are
// kept, and from 2^31 upwards 2^32 is taken off. So 2147483648 becomes -2147483648, and -1 stays
// -1.
int32_t To32(int64_t v) {
    uint64_t m = static_cast<uint64_t>(v) & 0xFFFFFFFFull;
    return m >= 0x80000000ull ? static_cast<int32_t>(static_cast<int64_t>(m) - 0x100000000ll) : static_cast<int32_t>(m);
}

// A subtractive generator over slots 1 to 55; slot 0 is not used. The two positions move together
// and keep their distance of 31, wrapping from 55 to 1.
struct Reference {
    int64_t t[56] = {};
    int a = 0, b = 31;

    explicit Reference(int32_t seed) {
        const int64_t big = 2147483647, mseed = 161803398;
        // The negation of INT_MIN does not fit and wraps back to INT_MIN, so that seed goes on as
        // a negative number.
        int64_t absSeed = To32(-static_cast<int64_t>(seed));
        if (seed >= 0) absSeed = seed;
        // May be negative, as for seed INT_MAX, and is stored in slot 55 without being lifted.
        int64_t mj = To32(mseed - absSeed);
        t[55] = mj;
        int64_t mk = 1;
        for (int i = 1; i <= 54; ++i) {
            // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once:
            // 21, 42, 8 and so on.
            int ii = (21 * i) % 55;
            t[ii] = mk;
            mk = To32(mj - mk);
            if (mk < 0) mk = To32(mk + big);
            // Must follow the new mk, which still needs the old mj.
            mj = t[ii];
        }
        for (int round = 0; round < 4; ++round)
            for (int i = 1; i <= 55; ++i) {
                // Works in place, so order matters: i from 1 to 24 reads slots 32 to 55 before
                // they change, and i from 25 on reads slots already changed in this round.
                t[i] = To32(t[i] - t[1 + (i + 30) % 55]);
                if (t[i] < 0) t[i] = To32(t[i] + big);
            }
    }
    double Sample() {
        a = a + 1 == 56 ? 1 : a + 1;
        b = b + 1 == 56 ? 1 : b + 1;
        int64_t v = To32(t[a] - t[b]);
        if (v < 0) v = To32(v + 2147483647);
        // The result goes back into the table, so each draw alters later ones.
        t[a] = v;
        return static_cast<double>(v) * (1.0 / 2147483647.0);  // times the reciprocal, as the rules say
    }
    int32_t Next(int32_t lo, int32_t hi) {
        // The span can exceed INT_MAX, as from -500 to INT_MAX, so it is kept unsigned.
        uint64_t span = (static_cast<uint64_t>(static_cast<int64_t>(hi) - lo)) & 0xFFFFFFFFull;
        // A span of 0 or 1 leaves one possible value and must not use up a draw.
        if (span <= 1) return lo;
        uint64_t step = static_cast<uint64_t>(Sample() * static_cast<double>(span));
        return To32(static_cast<int64_t>(lo) + static_cast<int64_t>(step));
    }
};

}  // namespace

TEST(CombatRandom, MatchesReferenceForManySeeds) {
    const int32_t seeds[] = {0, 1, 7, 42, 161803398, 2147483646, INT_MAX, -1, -42, -161803398, INT_MIN, INT_MIN + 1};
    for (int32_t seed : seeds) {
        CombatRandom engine(seed);
        Reference ref(seed);
        for (int i = 0; i < 300; ++i) {
            // Mix ranges so the table wraps around many times and every step is compared.
            int32_t lo = (i % 3 == 0) ? 0 : -500;
            // The two choices combine into four ranges, one of them wider than a signed 32-bit
            // span.
            int32_t hi = (i % 5 == 0) ? 10000 : INT_MAX;
            ASSERT_EQ(engine.Next(lo, hi), ref.Next(lo, hi)) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(CombatRandom, SampleStaysInUnitInterval) {
    CombatRandom r(INT_MIN);
    for (int i = 0; i < 2000; ++i) {
        double s = r.Sample();
        ASSERT_GE(s, 0.0);
        // Staying below 1 keeps Next from returning its upper bound.
        ASSERT_LT(s, 1.0);
    }
}

TEST(CombatRandom, NegativeSeedEqualsItsAbsoluteValue) {
    CombatRandom pos(12345), neg(-12345);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(pos.Next(0, 10000), neg.Next(0, 10000));
}

// Draws are part of the replay: one extra draw for a settled result would shift every later roll.
TEST(CombatRandom, NarrowRangesDoNotDraw) {
    CombatRandom r(3);
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(10, 11), 10);
    EXPECT_EQ(r.DrawCount(), 0u);
    r.Next(0, 2);
    EXPECT_EQ(r.DrawCount(), 1u);
}

TEST(CombatHelperRandom, GetRandomValueReturnsWithoutDrawing) {
    struct Case {
        int min, max, expected;
    };
    // Equal bounds give that value, a minimum above the maximum gives the maximum, and 10 to 11
    // gives 10 because the upper bound is excluded.
    const Case cases[] = {{5, 5, 5}, {7, 3, 3}, {10, 11, 10}};
    for (const auto& c : cases) {
        // Seeding also sets the draw count back to 0, so each case is judged by itself.
        CombatHelper::SetCombatRandomSeed(99);
        EXPECT_EQ(CombatHelper::GetRandomValue(c.min, c.max), c.expected) << c.min << ".." << c.max;
        EXPECT_EQ(CombatHelper::CombatRandomize().DrawCount(), 0u) << c.min << ".." << c.max;
    }
    CombatHelper::SetCombatRandomSeed(99);
    Reference ref(99);
    EXPECT_EQ(CombatHelper::GetRandomValue(0, 10000), ref.Next(0, 10000));
}

TEST(CombatHelperRandom, SeedingRestartsTheSequence) {
    CombatHelper::SetCombatRandomSeed(2024);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(CombatHelper::GetRandomValue(0, 10000));
    CombatHelper::SetCombatRandomSeed(2024);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CombatHelper::GetRandomValue(0, 10000), first[i]);
}
