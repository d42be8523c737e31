/*
 * Checks a secret against a stored hash and makes repeated wrong guesses from one sender wait.
 * Matches looks up the sender's entry under the map's lock, then pauses and compares under that
 * entry's own lock, so a waiting sender does not block the others.
 */
#include "SecretGuard.h"

#include <sodium.h>

#include <algorithm>
#include <thread>

#include "Crypto.h"

SecretGuard::SecretGuard(const std::string& secret, const Clock& clock)
    : hash_(secret.empty() ? "" : Crypto::TokenHash(secret)), clock_(clock) {}

std::chrono::milliseconds SecretGuard::Pause(size_t wrong) {
    if (wrong < static_cast<size_t>(kFreeGuesses)) return std::chrono::milliseconds(0);
    // With 3 free guesses and steps of 100 ms, 3 wrong guesses give 100 ms, 5 give 300 ms, and 12
    // or more give 1000 ms.
    return std::min<std::chrono::milliseconds>(kMaxPause, kPauseStep * static_cast<int>(wrong - kFreeGuesses + 1));
}

std::shared_ptr<SecretGuard::Sender> SecretGuard::Find(const std::string& sender) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = senders_.find(sender);
    if (it != senders_.end()) return it->second;
    if (senders_.size() >= kMaxSenders) {
        // Senders without a recent wrong guess and without an attempt under way go.
        const long long since = clock_.Now() - kWindow;
        for (auto i = senders_.begin(); i != senders_.end();) {
            // A count of 1 means only the map holds the entry; new holders need mutex_, which is
            // held here.
            const bool idle = i->second.use_count() == 1 &&
                              std::none_of(i->second->wrong.begin(), i->second->wrong.end(),
                                           [&](long long t) { return t > since; });
            i = idle ? senders_.erase(i) : std::next(i);
        }
    }
    const std::string key = senders_.size() >= kMaxSenders ? std::string("*") : sender;
    auto& entry = senders_[key];
    if (!entry) entry = std::make_shared<Sender>();
    return entry;
}

bool SecretGuard::Matches(const std::string& secret, const std::string& sender) {
    std::shared_ptr<Sender> entry = Find(sender);
    std::lock_guard<std::mutex> turn(entry->turn);
    const long long since = clock_.Now() - kWindow;
    auto& wrong = entry->wrong;
    wrong.erase(std::remove_if(wrong.begin(), wrong.end(), [&](long long t) { return t <= since; }), wrong.end());
    std::this_thread::sleep_for(Pause(wrong.size()));
    // Hashes of equal length, compared in constant time.
    const std::string given = Crypto::TokenHash(secret);
    // An empty hash_ must be ruled out first, as the comparison reads given.size() bytes from
    // both.
    const bool match = !hash_.empty() && !secret.empty() &&
                       sodium_memcmp(given.data(), hash_.data(), given.size()) == 0;
    if (match)
        wrong.clear();
    else
        wrong.push_back(clock_.Now());
    return match;
}

void SecretGuard::Forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    // An attempt under way keeps its entry through its shared pointer.
    senders_.clear();
}
