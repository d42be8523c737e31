#pragma once
// A batch of seeded simulated duels between the combat manager's two participants, as
// the balancing editor's simulator runs it: the fights run and won, the left side's
// attack-event counters summed over the batch, and an estimate of how long the same
// fights would take on screen. The fights run on worker threads (GE_FightBatchJob).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/balancing/GE_UIPropertyInfo.h"

class CombatManager;

struct GE_FightBatchResult {
    // Summed in 64 bits: a large batch's damage totals do not fit in an int.
    using Counters = std::vector<std::pair<std::string, int64_t>>;

    int fights = 0;
    int64_t tickSum = 0;
    int64_t attackSum = 0;
    float seconds = 0;  // the on-screen estimate
    // "total", "win", then the event keys in the order first met.
    Counters keyVals;
    // Each fight's fight time, in fight order.
    std::vector<float> fightSeconds;

    int Wins() const { return keyVals.size() > 1 ? static_cast<int>(keyVals[1].second) : 0; }
    // The median fight time (the mean of the middle two of an even count); 0 for none.
    float MedianSeconds() const;

    // "Total time" first, then one row per key.
    GE_PropertyRows Rows() const;
};

class GE_FightBatch {
public:
    static constexpr int DEFAULT_FIGHTS = 5;
    // A batch never runs more fights than this, whatever was asked.
    static constexpr int MAX_FIGHTS = 100000;
    static constexpr float TIME_LIMIT = 90.0f;

    // The count typed: unparsable, 0 or less gives 5; above the bound gives the bound.
    static int ParseCount(const std::string& text);
    static int Bounded(int count);
    // Runs `count` fights (bounded) between cb's participants with seeds from the
    // platform random source, on `threads` worker threads (0: one a core; see
    // GE_FightBatchJob), and waits for them. progress, when set, is called on the
    // calling thread as fights end, with (done, count), and last with (count, count).
    static GE_FightBatchResult Run(const CombatManager& cb, int count,
                                   const std::function<void(int, int)>& progress = nullptr, int threads = 0);
    // Adds value to key's counter, appending the key when it is new.
    static void AddCounter(GE_FightBatchResult::Counters& counters, const std::string& key, int64_t value);
    // T = ticks x tick length + 0.7 s per attack + 0.5 s per fight, single precision.
    static float EstimateSeconds(int64_t tickSum, int64_t attackSum, int fights);
    // "{hours}:{minutes}:{seconds:F2}", nothing zero-padded (0:4:12.50).
    static std::string TimeText(float seconds);
};
