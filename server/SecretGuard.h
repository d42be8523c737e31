#pragma once
// The moderator secret: only its hash is kept, a given secret is compared in constant
// time, and wrong guesses slow down whoever sends them. After a sender's wrong guess
// its next attempt may come only after a pause that grows with the sender's wrong
// guesses of the last kWindow seconds (server clock); an attempt that comes sooner is
// not compared at all: it is answered at once with the time left to wait, so parallel
// guesses gain nothing and no attempt holds a worker. The right secret is never
// answered wrong and never locked out: at worst it is told to come back within
// kMaxPause, and guesses from other senders never delay it.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Clock.h"

class SecretGuard {
public:
    static constexpr long long kWindow = 60;  // seconds a wrong guess counts
    static constexpr int kFreeGuesses = 3;    // wrong guesses before the pauses start
    static constexpr std::chrono::milliseconds kPauseStep{100};
    static constexpr std::chrono::milliseconds kMaxPause{1000};
    static constexpr size_t kMaxSenders = 4096;  // beyond: the newcomers share one entry

    struct Verdict {
        bool right = false;
        // Not compared: the sender must wait this long before its next attempt.
        std::chrono::milliseconds wait{0};
        bool Slowed() const { return wait.count() > 0; }
    };

    SecretGuard(const std::string& secret, const Clock& clock);

    // Never blocks.
    Verdict Check(const std::string& secret, const std::string& sender);
    void Forget();

    // The pause before a sender's next attempt after `wrong` recent wrong guesses.
    static std::chrono::milliseconds Pause(size_t wrong);

private:
    using Steady = std::chrono::steady_clock;
    struct Sender {
        std::vector<long long> wrong;   // server-clock times of recent wrong guesses
        Steady::time_point nextTurn{};  // no attempt is compared before it
    };
    Sender& Find(const std::string& sender);

    std::string hash_;
    const Clock& clock_;
    std::mutex mutex_;
    std::map<std::string, Sender> senders_;
};
