// A seed gives the same fight simulated and timed wherever the two runs follow the same
// rules: the game's own loadouts (both hero classes with their skills, shipped
// monsters), with no regeneration and a limit no fight reaches, so that neither of the
// runs' designed differences can apply. Hit points are compared tick for tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ShippedFightFixture.h"

namespace {

struct Match {
    const char* name;
    FightSide left, right;
};

class CombatAgreementTest : public ShippedFightTest {
protected:
    void Build(CombatParticipant& p, const FightSide& side) {
        ShippedFightTest::Build(p, side, 22);
        // No regeneration: the timed run's regeneration steps change nothing then.
        p.data_Original.hpRecoveryPoint = 0;
    }
    FightRun Simulate(int seed) { return ShippedFightTest::Simulate(seed, kLimit); }
    FightRun Timed(int seed) { return ShippedFightTest::Timed(seed, kLimit); }

    static constexpr float kLimit = 3600;  // an hour: every fight here ends by a death
};

// The first tick at which the two traces differ, or -1.
int FirstDifference(const FightRun& a, const FightRun& b) {
    const size_t n = std::min(a.hp.size(), b.hp.size());
    for (size_t i = 0; i < n; ++i)
        if (a.hp[i] != b.hp[i]) return static_cast<int>(i) + 1;
    return a.hp.size() == b.hp.size() ? -1 : static_cast<int>(n) + 1;
}

}  // namespace

TEST_F(CombatAgreementTest, ShippedLoadoutsFightTheSameFightSimulatedAndTimed) {
    const Match matches[] = {
        {"warrior mirror with bash", {&kWarriorBash, nullptr}, {&kWarriorBash, nullptr}},
        {"warrior smite against warrior faith", {&kWarriorSmite, nullptr}, {&kWarriorFaith, nullptr}},
        {"warrior bash against ranger critical", {&kWarriorBash, nullptr}, {&kRangerCritical, nullptr}},
        {"warrior break against ranger dagger", {&kWarriorBreak, nullptr}, {&kRangerDagger, nullptr}},
        {"ranger rain against warrior holy", {&kRangerRain, nullptr}, {&kWarriorHoly, nullptr}},
        {"ranger tap against warrior smite", {&kRangerTap, nullptr}, {&kWarriorSmite, nullptr}},
        {"warrior bash against a goblin chief", {&kWarriorBash, nullptr}, {nullptr, "MON_GOBLIN_CHIEF"}},
        {"warrior holy against a bog lurker", {&kWarriorHoly, nullptr}, {nullptr, "MON_BOG_LURKER"}},
        {"warrior faith against a swamp hag", {&kWarriorFaith, nullptr}, {nullptr, "MON_SWAMP_HAG"}},
        {"ranger critical against a lizard shaman", {&kRangerCritical, nullptr}, {nullptr, "MON_LIZARD_SHAMAN"}},
        {"ranger dagger against a lizardman", {&kRangerDagger, nullptr}, {nullptr, "MON_LIZARDMAN"}},
        {"ranger rain against a marsh toad", {&kRangerRain, nullptr}, {nullptr, "MON_MARSH_TOAD"}},
    };
    constexpr int kSeedsPerMatch = 50;
    int fights = 0, stunnedTurns = 0;
    for (size_t m = 0; m < std::size(matches); ++m) {
        const Match& match = matches[m];
        SCOPED_TRACE(match.name);
        Build(*left, match.left);
        Build(*right, match.right);
        if (HasFailure()) return;
        for (int i = 0; i < kSeedsPerMatch; ++i) {
            const int seed = static_cast<int>(m) * 7919 + i * 104729 - 1000000 * (i % 3);
            FightRun sim = Simulate(seed);
            ASSERT_NE(sim.result, 0);
            ASSERT_LE(static_cast<int>(sim.hp.size()), manager->combatTimeLimit) << "seed " << seed << ": no death";
            for (const auto* events : {&sim.atk, &sim.def})
                if (auto it = events->find("count_effect_cast_EF_STUN"); it != events->end())
                    stunnedTurns += it->second;
            FightRun timed = Timed(seed);
            ASSERT_NE(timed.result, 0) << "seed " << seed << ": the timed fight did not end";
            EXPECT_EQ(FirstDifference(sim, timed), -1)
                << "seed " << seed << ": " << sim.hp.size() << " ticks simulated, " << timed.hp.size() << " timed";
            EXPECT_EQ(sim.result, timed.result) << "seed " << seed;
            EXPECT_EQ(sim.atk, timed.atk) << "seed " << seed;
            EXPECT_EQ(sim.def, timed.def) << "seed " << seed;
            ++fights;
            if (HasFailure()) return;  // one story is enough to read
        }
    }
    EXPECT_EQ(fights, static_cast<int>(std::size(matches)) * kSeedsPerMatch);
    EXPECT_GT(stunnedTurns, 100) << "the matches should stun often";
}
