#pragma once
// A batch of simulated fights on worker threads while the caller goes on: the balancing
// editor's window stays responsive, and the command line uses every core.
//
// Every fight's seed is drawn first, in fight order, on the calling thread, and each
// worker fights on its own copy of the two participants (its own manager, counters and
// seeded generator), so the totals are the same whatever the number of threads. The
// workers share nothing that changes: they only read the skill and effect definitions,
// which no one changes while a batch runs, and log through the thread-safe log.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tools/balancing/GE_FightBatch.h"

class CombatManager;
class CombatParticipant;

class GE_FightBatchJob {
public:
    // Starts `count` fights (bounded as GE_FightBatch::Bounded) between cb's two
    // participants as they are bound now, on `threads` workers (0 or less: one a core).
    GE_FightBatchJob(const CombatManager& cb, int count, int threads = 0);
    // Stops the fights not yet begun and waits for the workers.
    ~GE_FightBatchJob();
    GE_FightBatchJob(const GE_FightBatchJob&) = delete;
    GE_FightBatchJob& operator=(const GE_FightBatchJob&) = delete;

    int Count() const { return static_cast<int>(seeds_.size()); }
    int Done() const { return done_.load(std::memory_order_relaxed); }
    int Threads() const { return static_cast<int>(workers_.size()); }
    bool Finished() const;
    // Waits at most `timeout` for the end; true when the batch has ended.
    bool WaitFor(std::chrono::milliseconds timeout);
    // Waits for the end and returns the totals, merged in fight order.
    GE_FightBatchResult Wait();

    // One a core, at least one.
    static int DefaultThreads();

private:
    struct Block {
        int first = 0, count = 0;
        int wins = 0;
        int64_t ticks = 0, attacks = 0;
        GE_FightBatchResult::Counters counters;  // the left side's, in the order first met
    };
    struct Worker {
        std::unique_ptr<CombatManager> manager;
        std::unique_ptr<CombatParticipant> left, right;
        std::thread thread;
    };
    void Run(Worker& worker);
    void Stop();

    std::vector<int> seeds_;
    std::vector<Block> blocks_;
    std::vector<Worker> workers_;
    std::atomic<size_t> nextBlock_{0};
    std::atomic<int> done_{0};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable ended_;
    int running_ = 0;  // workers not yet ended (under mutex_)
};
