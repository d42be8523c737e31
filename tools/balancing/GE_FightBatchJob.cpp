#include "tools/balancing/GE_FightBatchJob.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "combat/CombatManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "tools/balancing/GE_FightCase.h"

int GE_FightBatchJob::DefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(std::min(cores, 256u)) : 1;
}

GE_FightBatchJob::GE_FightBatchJob(const CombatManager& cb, int count, int threads) {
    own_ = std::make_unique<GE_SimulatedCase>(cb.LeftParticipant(), cb.RightParticipant(), count);
    cases_.push_back(own_.get());
    Start(threads);
}

GE_FightBatchJob::GE_FightBatchJob(const std::vector<const GE_FightCase*>& cases, int threads) : cases_(cases) {
    Start(threads);
}

void GE_FightBatchJob::Start(int threads) {
    if (threads <= 0) threads = DefaultThreads();
    // The seeds in fight order, as one thread running the fights one by one draws them.
    std::vector<int> counts;
    int total = 0;
    for (const GE_FightCase* c : cases_) {
        counts.push_back(GE_FightBatch::Bounded(c->count));
        total += counts.back();
    }
    seeds_.reserve(static_cast<size_t>(total));
    for (int n : counts) {
        firstSeed_.push_back(static_cast<int>(seeds_.size()));
        for (int i = 0; i < n; ++i) seeds_.push_back(Random::Range(INT_MIN, INT_MAX));
    }
    // Blocks of one case's fights handed out in turn: small enough to share the work
    // out evenly, large enough that handing out costs nothing.
    const int blockSize = std::clamp(total / (threads * 16), 1, 256);
    for (size_t c = 0; c < cases_.size(); ++c) {
        firstBlock_.push_back(blocks_.size());
        const int end = firstSeed_[c] + counts[c];
        for (int first = firstSeed_[c]; first < end; first += blockSize) {
            Block b;
            b.fightCase = c;
            b.first = first;
            b.count = std::min(blockSize, end - first);
            blocks_.push_back(std::move(b));
        }
    }
    firstBlock_.push_back(blocks_.size());
    threads = std::max(1, std::min(threads, static_cast<int>(blocks_.size())));
    // The workers' arenas are made here, on the calling thread: making engine objects
    // is not for worker threads.
    workers_.resize(static_cast<size_t>(threads));
    for (Worker& w : workers_)
        for (const GE_FightCase* c : cases_)
            if (!w.arenas.count(c->Kind())) w.arenas.emplace(c->Kind(), c->NewArena());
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
    Join();
}

void GE_FightBatchJob::Join() {
    for (Worker& w : workers_)
        if (w.thread.joinable()) w.thread.join();
}

void GE_FightBatchJob::Run(Worker& w) {
    // Rules that draw from the process's random source draw from this thread's own,
    // reseeded for every fight.
    Random::ThreadScope random(0);
    const GE_FightCase* entered = nullptr;
    while (!stop_.load(std::memory_order_relaxed)) {
        const size_t b = nextBlock_.fetch_add(1);
        if (b >= blocks_.size()) break;
        Block& block = blocks_[b];
        const GE_FightCase* fightCase = cases_[block.fightCase];
        GE_FightArena& arena = *w.arenas.at(fightCase->Kind());
        if (fightCase != entered) {
            arena.Enter(*fightCase);
            entered = fightCase;
        }
        block.seconds.reserve(static_cast<size_t>(block.count));
        for (int i = block.first; i < block.first + block.count; ++i) {
            if (stop_.load(std::memory_order_relaxed)) break;
            const int seed = seeds_[static_cast<size_t>(i)];
            random.Reseed(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
            const GE_FightOutcome outcome = arena.Fight(seed);
            block.ticks += outcome.ticks;
            block.attacks += outcome.attacks;
            block.seconds.push_back(outcome.seconds);
            if (outcome.won) block.wins += 1;
            for (const auto& [key, value] : arena.LeftCounters()) GE_FightBatch::AddCounter(block.counters, key, value);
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

GE_FightBatchResult GE_FightBatchJob::Merge(size_t fightCase, bool all) const {
    GE_FightBatchResult r;
    r.keyVals = {{"total", 0}, {"win", 0}};
    // Block by block in fight order: the counters come out in the order one thread
    // running the fights one by one would first meet them.
    const size_t begin = all ? 0 : firstBlock_[fightCase];
    const size_t end = all ? blocks_.size() : firstBlock_[fightCase + 1];
    for (size_t b = begin; b < end; ++b) {
        const Block& block = blocks_[b];
        r.fights += block.count;
        r.tickSum += block.ticks;
        r.attackSum += block.attacks;
        r.keyVals[1].second += block.wins;
        r.keyVals[0].second += block.count;
        r.fightSeconds.insert(r.fightSeconds.end(), block.seconds.begin(), block.seconds.end());
        for (const auto& [key, value] : block.counters) GE_FightBatch::AddCounter(r.keyVals, key, value);
    }
    r.seconds = GE_FightBatch::EstimateSeconds(r.tickSum, r.attackSum, r.fights);
    return r;
}

GE_FightBatchResult GE_FightBatchJob::Wait() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
    }
    Join();
    return Merge(0, true);
}

std::vector<GE_FightBatchResult> GE_FightBatchJob::WaitEach() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
    }
    Join();
    std::vector<GE_FightBatchResult> each;
    for (size_t c = 0; c < cases_.size(); ++c) each.push_back(Merge(c, false));
    return each;
}
