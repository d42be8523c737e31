/*
 * Compares a given secret with the stored hash and keeps, for each sender, its recent wrong
 * guesses and the earliest time of its next attempt. Check finds the sender's entry, turns back an
 * early attempt, drops expired guesses, and only then compares. The window follows the server
 * clock, the pauses the steady clock.
 */
#include "SecretGuard.h"

#include <sodium.h>

#include <algorithm>

#include "Crypto.h"

// The clock is kept by reference and must outlive the guard.
SecretGuard::SecretGuard(const std::string& secret, const Clock& clock)
    : hash_(secret.empty() ? "" : Crypto::TokenHash(secret)), clock_(clock) {}

std::chrono::milliseconds SecretGuard::Pause(size_t wrong) {
    if (wrong < static_cast<size_t>(kFreeGuesses)) return std::chrono::milliseconds(0);
    // With 3 wrong guesses the pause is 100 ms, with 4 it is 200 ms, and from 12 on it stays at
    // 1000 ms.
    return std::min<std::chrono::milliseconds>(kMaxPause, kPauseStep * static_cast<int>(wrong - kFreeGuesses + 1));
}

// The caller must hold mutex_, also while it uses the returned entry.
SecretGuard::Sender& SecretGuard::Find(const std::string& sender) {
    auto it = senders_.find(sender);
    if (it != senders_.end()) return it->second;
    if (senders_.size() >= kMaxSenders) {
        // Senders without a recent wrong guess go.
        const long long since = clock_.Now() - kWindow;
        for (auto i = senders_.begin(); i != senders_.end();) {
            const bool idle =
                std::none_of(i->second.wrong.begin(), i->second.wrong.end(), [&](long long t) { return t > since; });
            i = idle ? senders_.erase(i) : std::next(i);
        }
    }
    return senders_[senders_.size() >= kMaxSenders ? std::string("*") : sender];
}

SecretGuard::Verdict SecretGuard::Check(const std::string& secret, const std::string& sender) {
    // No secret at all is no guess: never right, and it costs its sender nothing.
    if (secret.empty()) return {};
    // Hashed before the lock: the lock is held only for the bookkeeping.
    const std::string given = Crypto::TokenHash(secret);
    std::lock_guard<std::mutex> lock(mutex_);
    Sender& entry = Find(sender);
    const auto now = Steady::now();
    if (now < entry.nextTurn) {
        Verdict slowed;
        // Rounded up to at least 1 ms, since a wait of zero would read as a compared, wrong guess.
        slowed.wait =
            std::max(std::chrono::milliseconds(1), std::chrono::ceil<std::chrono::milliseconds>(entry.nextTurn - now));
        return slowed;
    }
    const long long since = clock_.Now() - kWindow;
    auto& wrong = entry.wrong;
    wrong.erase(std::remove_if(wrong.begin(), wrong.end(), [&](long long t) { return t <= since; }), wrong.end());
    // Hashes of equal length, compared in constant time.
    Verdict verdict;
    // The check for an empty hash_ comes first: the comparison reads given.size() bytes from both.
    verdict.right = !hash_.empty() && sodium_memcmp(given.data(), hash_.data(), given.size()) == 0;
    if (verdict.right) {
        wrong.clear();
    } else {
        wrong.push_back(clock_.Now());
        entry.nextTurn = now + Pause(wrong.size());
    }
    return verdict;
}

void SecretGuard::Forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    senders_.clear();
}
