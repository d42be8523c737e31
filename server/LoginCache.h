#pragma once
// Logins verified lately, so that a player who logs in again with the same password
// does not pay for another argon2id hash (tens of milliseconds of a core: at a few
// logins a second per player the hashes alone filled the processor).
//
// Only a keyed BLAKE2b digest of (stored hash, password) is kept, in memory, under a
// key drawn at start, for kLifetime seconds of the server clock. A wrong password
// never matches and is hashed as before, so guessing costs what it did; a changed
// password hash matches nothing kept for the old one.
#include <array>
#include <mutex>
#include <string>
#include <unordered_map>

class LoginCache {
public:
    static constexpr long long kLifetime = 10 * 60;
    static constexpr size_t kMostAccounts = 10000;

    LoginCache();
    // Whether this password was verified against `storedHash` for `uid` lately.
    bool Knows(long long uid, const std::string& storedHash, const std::string& password, long long now);
    void Remember(long long uid, const std::string& storedHash, const std::string& password, long long now);
    void Forget();

private:
    using Digest = std::array<unsigned char, 32>;
    struct Entry {
        Digest digest;
        long long verifiedAt;
    };
    Digest DigestOf(long long uid, const std::string& storedHash, const std::string& password) const;

    std::array<unsigned char, 32> key_;
    std::mutex mutex_;
    std::unordered_map<long long, Entry> entries_;
};
