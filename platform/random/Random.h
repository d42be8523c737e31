#pragma once
// The process-wide random source for everything except fights (which own a seeded
// generator of their own). xoshiro256** seeded through splitmix64, so a seeded run
// replays exactly. A run of the game seeds it from the system's entropy at start-up,
// unless it names a seed; reset between tests reseeds with DEFAULT_SEED.
#include <cstdint>
#include <vector>

class Random {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x4B45535452ull;

    // [a, b); a when a >= b.
    static int Range(int a, int b);
    // [min(a,b), max(a,b)], both ends possible; a when either is NaN.
    static float Range(float a, float b);
    // [0, 1], both ends possible.
    static float value();
    static uint64_t NextU64();

    static void Seed(uint64_t seed);
    // 64 bits from the system's entropy (not from this source).
    static uint64_t EntropySeed();

    // Tests: the next integer (or float) draws return these values in order, still
    // clamped into the asked range; then draws go back to the generator.
    static void ScriptInts(std::vector<int> values);
    static void ScriptFloats(std::vector<float> values);
    static void ClearScript();

    // While one lives, every draw made on the thread that made it comes from a
    // generator of its own, seeded here, and the process-wide source is left alone:
    // code that draws from the shared source (the first-generation duel) can then run
    // on worker threads, each fight replaying from its own seed. Scopes nest; the
    // innermost serves.
    class ThreadScope {
    public:
        explicit ThreadScope(uint64_t seed);
        ~ThreadScope();
        ThreadScope(const ThreadScope&) = delete;
        ThreadScope& operator=(const ThreadScope&) = delete;
        // Starts the scope's generator again from seed.
        void Reseed(uint64_t seed);

    private:
        struct State;
        State* state_;
        State* outer_;
    };
};
