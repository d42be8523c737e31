/*
 * Produces random numbers from a xoshiro256** state that is either process-wide or owned by the
 * innermost ThreadScope of the calling thread. The drawing, seeding and scripting calls go through
 * State(), which picks between the two, so inside a scope they act on the scope alone. Integer and
 * float ranges and value() first use up scripted values, clamped to the range, and then turn to
 * the generator. NextU64 ignores the scripts.
 */
#include "platform/random/Random.h"

#include <cmath>
#include <deque>
#include <random>

#include "platform/EngineHooks.h"

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63: with 0 or 64 one of the shifts would be by the full width, which is
// undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Seed must run before the first Next: from four zero words the generator would return 0 forever.
struct RandomState {
    uint64_t s[4] = {};
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
    bool hookRegistered = false;

    void Seed(uint64_t seed) {
        uint64_t x = seed;
        // The four inputs to the mixer differ and the mixing is one-to-one, so at most one word
        // can be zero, whatever the seed. Scripted values stay queued.
        for (auto& word : s) word = SplitMix64(x);
    }
    // xoshiro256**
    uint64_t Next() {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

// The innermost thread scope of this thread, when one lives.
thread_local RandomState* threadState = nullptr;

RandomState& State() {
    if (threadState) return *threadState;
    static RandomState state = [] {
        RandomState r;
        r.Seed(Random::DEFAULT_SEED);
        return r;
    }();
    if (!state.hookRegistered) {
        state.hookRegistered = true;
        EngineHooks::AddResetHook([] {
            state.Seed(Random::DEFAULT_SEED);
            state.scriptedInts.clear();
            state.scriptedFloats.clear();
            // The next draw from the process-wide state then registers the hook again.
            state.hookRegistered = false;
        });
    }
    return state;
}

// Uniform in [0, bound) without modulo bias (Lemire's multiply-and-reject).
uint64_t Below(RandomState& r, uint64_t bound) {
    unsigned __int128 m = static_cast<unsigned __int128>(r.Next()) * bound;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound, the number of low halves that must be redrawn to make all
        // results equally likely. For bound 6 it is 4, so low values 0 to 3 are rejected. The
        // division is skipped when low >= bound, since the threshold is always smaller than bound.
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(r.Next()) * bound;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

float UnitFloat(RandomState& r) {
    // 24 random bits over 2^24 - 1 steps: both 0 and 1 are reachable.
    return static_cast<float>(r.Next() >> 40) / 16777215.0f;
}

}  // namespace

int Random::Range(int a, int b) {
    RandomState& r = State();
    if (!r.scriptedInts.empty()) {
        int v = r.scriptedInts.front();
        r.scriptedInts.pop_front();
        // An empty range still uses up its scripted value, so later draws keep their place in the
        // script. Otherwise, for Range(3, 7), a scripted 9 gives 6 and a scripted 1 gives 3.
        if (a >= b) return a;
        return v < a ? a : (v >= b ? b - 1 : v);
    }
    if (a >= b) return a;
    // Widened first because b - a can exceed an int: the full int range has a width of 4294967295.
    const uint64_t width = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Below(r, width)));
}

float Random::Range(float a, float b) {
    RandomState& r = State();
    // Unlike an empty integer range, a NaN bound returns before the script is touched.
    if (std::isnan(a) || std::isnan(b)) return a;
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    float v;
    if (!r.scriptedFloats.empty()) {
        v = r.scriptedFloats.front();
        r.scriptedFloats.pop_front();
    } else {
        // In double so that a range as wide as the float range does not overflow.
        const double t = static_cast<double>(UnitFloat(r));
        v = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t);
    }
    if (!(v >= lo)) return lo;  // also NaN
    return v > hi ? hi : v;
}

float Random::value() {
    RandomState& r = State();
    if (!r.scriptedFloats.empty()) {
        float v = r.scriptedFloats.front();
        r.scriptedFloats.pop_front();
        return !(v >= 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v);
    }
    return UnitFloat(r);
}

uint64_t Random::NextU64() { return State().Next(); }

void Random::Seed(uint64_t seed) { State().Seed(seed); }

uint64_t Random::EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(device());
}

void Random::ScriptInts(std::vector<int> values) {
    RandomState& r = State();
    r.scriptedInts.assign(values.begin(), values.end());
}

void Random::ScriptFloats(std::vector<float> values) {
    RandomState& r = State();
    r.scriptedFloats.assign(values.begin(), values.end());
}

void Random::ClearScript() {
    RandomState& r = State();
    r.scriptedInts.clear();
    r.scriptedFloats.clear();
}

struct Random::ThreadScope::State : RandomState {};

// The cast back to State* holds because only this constructor puts a new object into threadState.
Random::ThreadScope::ThreadScope(uint64_t seed) : state_(new State), outer_(static_cast<State*>(threadState)) {
    state_->Seed(seed);
    threadState = state_;
}

Random::ThreadScope::~ThreadScope() {
    // Scopes must end on the thread that made them, innermost first, or threadState would point at
    // a deleted state.
    threadState = outer_;
    delete state_;
}

void Random::ThreadScope::Reseed(uint64_t seed) {
    state_->Seed(seed);
    state_->scriptedInts.clear();
    state_->scriptedFloats.clear();
}
