#include "tools/balancing/GE_FightBatchJob.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

int GE_FightBatchJob::DefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(std::min(cores, 256u)) : 1;
}

GE_FightBatchJob::GE_FightBatchJob(const CombatManager& cb, int count, int threads) {
    const int n = GE_FightBatch::Bounded(count);
    // The seeds in fight order, as one thread running the fights one by one draws them.
    seeds_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) seeds_.push_back(Random::Range(INT_MIN, INT_MAX));
    if (threads <= 0) threads = DefaultThreads();
    // Blocks of fights handed out in turn: small enough to share the work out evenly,
    // large enough that handing out costs nothing.
    const int blockSize = std::clamp(n / (threads * 16), 1, 256);
    for (int first = 0; first < n; first += blockSize) {
        Block b;
        b.first = first;
        b.count = std::min(blockSize, n - first);
        blocks_.push_back(std::move(b));
    }
    threads = std::min(threads, static_cast<int>(blocks_.size()));
    // The workers' fighters are made here, on the calling thread: making engine objects
    // is not for worker threads.
    const CombatParticipant* left = cb.LeftParticipant();
    const CombatParticipant* right = cb.RightParticipant();
    workers_.resize(static_cast<size_t>(threads));
    for (Worker& w : workers_) {
        w.manager = std::make_unique<CombatManager>();
        w.left = std::make_unique<CombatParticipant>();
        w.right = std::make_unique<CombatParticipant>();
        if (left) w.left->CopyBuildOf(*left);
        if (right) w.right->CopyBuildOf(*right);
        w.manager->SetParticipants(w.left.get(), w.right.get());
    }
    running_ = threads;
    for (Worker& w : workers_) {
        try {
            w.thread = std::thread([this, &w] { Run(w); });
        } catch (const std::system_error& e) {
            // Fewer threads than asked: the ones running take the rest of the blocks.
            Log::Warning(std::string("Fight batch: a worker thread cannot start: ") + e.what());
            std::lock_guard<std::mutex> lock(mutex_);
            --running_;
        }
    }
    if (running_ == 0 && !workers_.empty()) {
        // Not one thread: the batch runs here and now.
        running_ = 1;
        Run(workers_.front());
    }
}

GE_FightBatchJob::~GE_FightBatchJob() { Stop(); }

void GE_FightBatchJob::Stop() {
    stop_ = true;
    for (Worker& w : workers_)
        if (w.thread.joinable()) w.thread.join();
}

void GE_FightBatchJob::Run(Worker& w) {
    CombatManager& manager = *w.manager;
    while (!stop_.load(std::memory_order_relaxed)) {
        const size_t b = nextBlock_.fetch_add(1);
        if (b >= blocks_.size()) break;
        Block& block = blocks_[b];
        for (int i = block.first; i < block.first + block.count; ++i) {
            if (stop_.load(std::memory_order_relaxed)) break;
            const int result = manager.SimulateCombat(seeds_[static_cast<size_t>(i)], GE_FightBatch::TIME_LIMIT);
            block.ticks += manager.GetCombatTimeTick();
            block.attacks += manager.waitAttack;
            if (result == CombatManager::ATTACKER_WIN) block.wins += 1;
            for (const auto& [key, value] : manager.AtkEvents()) GE_FightBatch::AddCounter(block.counters, key, value);
            done_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --running_;
    }
    ended_.notify_all();
}

bool GE_FightBatchJob::Finished() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ == 0;
}

bool GE_FightBatchJob::WaitFor(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return ended_.wait_for(lock, timeout, [this] { return running_ == 0; });
}

GE_FightBatchResult GE_FightBatchJob::Wait() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
    }
    for (Worker& w : workers_)
        if (w.thread.joinable()) w.thread.join();
    GE_FightBatchResult r;
    r.fights = Count();
    r.keyVals = {{"total", 0}, {"win", 0}};
    // Block by block in fight order: the counters come out in the order one thread
    // running the fights one by one would first meet them.
    for (const Block& block : blocks_) {
        r.tickSum += block.ticks;
        r.attackSum += block.attacks;
        r.keyVals[1].second += block.wins;
        r.keyVals[0].second += block.count;
        for (const auto& [key, value] : block.counters) GE_FightBatch::AddCounter(r.keyVals, key, value);
    }
    r.seconds = GE_FightBatch::EstimateSeconds(r.tickSum, r.attackSum, r.fights);
    return r;
}
