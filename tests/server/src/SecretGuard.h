#pragma once
// The moderator secret: only its hash is kept, a given secret is compared in constant
// time, and wrong guesses slow down whoever sends them. A sender's attempts go through
// one at a time, each after a pause that grows with the sender's wrong guesses of the
// last kWindow seconds (server clock), so parallel guesses gain nothing. The right
// secret is never refused: at most it waits out its sender's pause, and guesses from
// other senders never delay it.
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

    SecretGuard(const std::string& secret, const Clock& clock);

    // Blocks for the sender's pause; true when the secret is the right one.
    bool Matches(const std::string& secret, const std::string& sender);
    void Forget();

    // The pause before a sender's next attempt after `wrong` recent wrong guesses.
    static std::chrono::milliseconds Pause(size_t wrong);

private:
    struct Sender {
        std::mutex turn;                 // one attempt at a time
        std::vector<long long> wrong;    // server-clock times of recent wrong guesses
    };
    std::shared_ptr<Sender> Find(const std::string& sender);

    std::string hash_;
    const Clock& clock_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Sender>> senders_;
};
