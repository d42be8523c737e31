/*
 * Runs the fight engine on one thread and lets other threads use it as if by a plain call. Loop
 * loads the game data, reports the outcome through loaded_ and loadError_, then takes jobs from
 * the queue in order. Refusal and Fight first wait in Ready, then pass a job to Run, which blocks
 * until it is done. One mutex and one condition variable guard the flags and the queue.
 */
#include "ArenaReferee.h"

#include <future>
#include <memory>

#include "combat/CombatCatalogue.h"
#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "model/data/GameDataTables.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "tools/moderator/HeroValidation.h"

namespace {
// The engine objects of the referee's thread: made on it, used only there.
struct Ring {
    std::unique_ptr<CombatManager> manager = std::make_unique<CombatManager>();
    std::unique_ptr<CombatParticipant> attacker = std::make_unique<CombatParticipant>();
    std::unique_ptr<CombatParticipant> defender = std::make_unique<CombatParticipant>();
    Ring() { manager->SetParticipants(attacker.get(), defender.get()); }
};
// Filled only on the referee's thread; on another thread this pointer is null, so it has to be
// reached from inside a job.
thread_local std::unique_ptr<Ring> t_ring;
}  // namespace

// thread_ is the last member declared, so the mutex, queue and flags exist before Loop touches
// them.
ArenaReferee::ArenaReferee(std::string dataDir) : dataDir_(std::move(dataDir)), thread_([this] { Loop(); }) {}

ArenaReferee::~ArenaReferee() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ArenaReferee::Loop() {
    // The game's start-up, as far as a fight needs it: the fight's classes plugged into
    // the skill catalogue, then the data folder.
    Log::SetEchoInfo(false);
    Resources::SetRoot(dataDir_);
    CombatCatalogue::Register();
    std::string why;
    const bool loaded = GameDataTables::Load(&why);
    if (loaded) t_ring = std::make_unique<Ring>();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Means that loading is over, not that it worked: success is an empty loadError_, so a
        // failure without a message gets a text of its own.
        loaded_ = true;
        loadError_ = loaded ? "" : (why.empty() ? std::string("the game data do not load") : why);
    }
    wake_.notify_all();
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Released while the job runs, so that other callers can queue theirs meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
    t_ring.reset();
}

bool ArenaReferee::Ready(std::string* why) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return loaded_; });
    if (why) *why = loadError_;
    return loadError_.empty();
}

void ArenaReferee::Run(std::function<void()> job) {
    std::promise<void> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Captures job and done from the caller's stack by reference, which holds because Run
        // returns only after the signal. A job must not call Run itself: the thread would wait for
        // its own queue.
        jobs_.push_back([&] {
            job();
            done.set_value();
        });
    }
    wake_.notify_all();
    done.get_future().wait();
}

std::optional<std::string> ArenaReferee::Refusal(const Hero& hero) {
    if (!Ready()) return std::nullopt;  // nothing to check against: the fight refuses later
    std::optional<std::string> why;
    Run([&] {
        const HeroVerdict verdict = HeroValidation().Check(hero.level, hero.name, hero.hclass, hero.data);
        // Findings under other rules are ignored, so a caller may leave the name empty.
        if (verdict.rule == "attributes") why = verdict.reason;
    });
    return why;
}

int ArenaReferee::Fight(const Hero& attacker, const Hero& defender, int seed) {
    if (!Ready()) return 0;
    int winner = 0;
    Run([&] { winner = t_ring ? ArenaRefight::Fight(*t_ring->manager, attacker, defender, seed) : 0; });
    return winner;
}
