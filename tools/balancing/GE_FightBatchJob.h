#pragma once
// A batch of simulated fights on worker threads while the caller goes on: the balancing
// editor's window stays responsive, and the command line uses every core. A batch is
// one match-up (the simulator's two test heroes) or several (GE_FightCase: the
// progression report's heroes against each monster), each fought its own number of
// times.
//
// Every fight's seed is drawn first, case by case in fight order, on the calling
// thread, and each worker fights in arenas of its own (its own manager, counters and
// seeded generator, its own random source reseeded from each fight's seed), so the
// totals are the same whatever the number of threads. The workers share nothing that
// changes: they only read the cases and the static definitions, which no one changes
// while a batch runs, and log through the thread-safe log.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tools/balancing/GE_FightBatch.h"

class CombatManager;
class GE_FightArena;
class GE_FightCase;

class GE_FightBatchJob {
public:
    // Starts `count` fights (bounded as GE_FightBatch::Bounded) between cb's two
    // participants as they are bound now, on `threads` workers (0 or less: one a core).
    GE_FightBatchJob(const CombatManager& cb, int count, int threads = 0);
    // Starts every case's fights (each count bounded the same way); the cases must
    // outlive the job.
    explicit GE_FightBatchJob(const std::vector<const GE_FightCase*>& cases, int threads = 0);
    // Stops the fights not yet begun and waits for the workers.
    ~GE_FightBatchJob();
    GE_FightBatchJob(const GE_FightBatchJob&) = delete;
    GE_FightBatchJob& operator=(const GE_FightBatchJob&) = delete;

    // Fights of the whole batch.
    int Count() const { return static_cast<int>(seeds_.size()); }
    int Done() const { return done_.load(std::memory_order_relaxed); }
    int Threads() const { return static_cast<int>(workers_.size()); }
    bool Finished() const;
    // Waits at most `timeout` for the end; true when the batch has ended.
    bool WaitFor(std::chrono::milliseconds timeout);
    // Waits for the end and returns the totals of every fight, merged in fight order.
    GE_FightBatchResult Wait();
    // Waits for the end and returns each case's totals, in the order of the cases.
    std::vector<GE_FightBatchResult> WaitEach();

    // One a core, at least one.
    static int DefaultThreads();

private:
    struct Block {
        size_t fightCase = 0;
        int first = 0, count = 0;  // into seeds_
        int wins = 0;
        int64_t ticks = 0, attacks = 0;
        std::vector<float> seconds;              // one a fight, in fight order
        GE_FightBatchResult::Counters counters;  // the left side's, in the order first met
    };
    struct Worker {
        std::map<std::string, std::unique_ptr<GE_FightArena>> arenas;  // one a kind
        std::thread thread;
    };
    void Start(int threads);
    void Run(Worker& worker);
    void Stop();
    void Join();
    GE_FightBatchResult Merge(size_t fightCase, bool all) const;

    std::unique_ptr<GE_FightCase> own_;  // the one case of the first constructor
    std::vector<const GE_FightCase*> cases_;
    std::vector<int> firstSeed_;      // where each case's seeds begin
    std::vector<size_t> firstBlock_;  // where each case's blocks begin (and one past the last)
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
