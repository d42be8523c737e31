// The golden fight: one shipped match-up and its seeds, whose whole tick trace (both
// sides' hit points after every tick, the result, the tick and attack counts, every
// event counter of both sides) hashes to a pinned value. Two runs of one build agreeing
// with each other cannot catch a change that alters every fight alike (compiler flags,
// float contraction, a refactor of the loop); this can.
//
// When a change is meant to alter fights, the new values are printed by the failure;
// pin them in the same commit that explains why fights changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>

#include "ShippedFightFixture.h"

namespace {

// FNV-1a, 64 bits, over the trace's numbers and key texts.
class TraceHash {
public:
    void Add(int64_t v) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    void Add(const std::string& s) {
        for (char c : s) Byte(static_cast<uint8_t>(c));
        Byte(0);
    }
    void Add(const FightRun& run) {
        Add(run.result);
        Add(run.ticks);
        Add(run.attacks);
        Add(static_cast<int64_t>(run.hp.size()));
        for (const auto& tick : run.hp) {
            Add(tick[0]);
            Add(tick[1]);
        }
        for (const auto* events : {&run.atk, &run.def}) {
            Add(static_cast<int64_t>(events->size()));
            for (const auto& [key, value] : *events) {
                Add(key);
                Add(value);
            }
        }
    }
    uint64_t value() const { return h_; }

private:
    void Byte(uint8_t b) {
        h_ ^= b;
        h_ *= 0x100000001b3ULL;
    }
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

int Count(const std::map<std::string, int>& events, const std::string& key) {
    auto it = events.find(key);
    return it == events.end() ? 0 : it->second;
}

std::string Hex(uint64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%016llxULL", static_cast<unsigned long long>(v));
    return buf;
}

class GoldenFightTest : public ShippedFightTest {
protected:
    void SetUp() override {
        ShippedFightTest::SetUp();
        if (HasFatalFailure()) return;
        // A level-30 ranger who speeds herself up (the turn meter's gain changes mid-fight)
        // and bleeds her opponent, against a level-30 warrior who stuns, smites and turns
        // into an avatar.
        BuildHero(*left, kRangerRain, 30);
        BuildHero(*right, kWarriorSmite, 30);
    }
    static constexpr int kSeeds[] = {20261229, -7, 0, 1, 424242, -2147483647 - 1, 2147483647, 99991};
};

}  // namespace

TEST_F(GoldenFightTest, TheSimulatedFightsOfTheGoldenMatchUpHashToThePinnedTrace) {
    ASSERT_FALSE(HasFatalFailure());
    TraceHash hash;
    int wins = 0, ticks = 0, stuns = 0, speedUps = 0;
    for (int seed : kSeeds) {
        const FightRun run = Simulate(seed, 60);  // the arena's limit
        ASSERT_EQ(static_cast<int>(run.hp.size()), run.ticks) << "every tick is in the trace";
        hash.Add(seed);
        hash.Add(run);
        wins += run.result == CombatManager::ATTACKER_WIN;
        stuns += Count(run.def, "count_effect_cast_EF_STUN");
        speedUps += Count(run.atk, "count_effect_cast_EF_ACCELERATE");
        ticks += run.ticks;
    }
    EXPECT_EQ(Hex(hash.value()), "0x0a2ba6b189a798f1ULL") << wins << " wins, " << ticks << " ticks";
    // What the golden fights are to go through: both outcomes, stuns and a turn meter
    // whose gain changes mid-fight.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, static_cast<int>(std::size(kSeeds)));
    EXPECT_GT(stuns, 0);
    EXPECT_GT(speedUps, 0);
}

TEST_F(GoldenFightTest, TheTimedFightOfTheGoldenMatchUpHashesToThePinnedTrace) {
    ASSERT_FALSE(HasFatalFailure());
    // The adventure's way: timed, with regeneration every 200 ticks, 90 s.
    const FightRun run = Timed(kSeeds[0], 90);
    ASSERT_NE(run.result, 0) << "the timed fight did not end";
    TraceHash hash;
    hash.Add(kSeeds[0]);
    hash.Add(run);
    EXPECT_EQ(Hex(hash.value()), "0x1916f12e9d3b8805ULL") << run.ticks << " ticks, result " << run.result;
}
