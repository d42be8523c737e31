#pragma once
// The fight's seeded generator: Knuth's subtractive generator (the ran3 variant).
// Fights are identified by their seed, so the sequence must never change.
#include <array>
#include <cstdint>

class CombatRandom {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    explicit CombatRandom(int32_t seed);
    // Starts over as a new generator seeded with seed.
    void Seed(int32_t seed);

    // A value in [0, 1).
    double Sample();
    // min + a value below (max - min); min itself without drawing when the span is 0 or 1.
    int32_t Next(int32_t min, int32_t max);

    // Number of samples drawn since seeding (tests check what draws and what does not).
    uint64_t DrawCount() const { return draws_; }

private:
    std::array<int32_t, 56> table_{};
    int inext_ = 0;
    int inextp_ = 0;
    uint64_t draws_ = 0;
};
