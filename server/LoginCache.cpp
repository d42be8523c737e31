/*
 * Remembers for each account the digest of its last verified login, so that a repeat can be
 * recognised without the slow password hash. Remember stores a digest and Knows recomputes it from
 * the same inputs and compares. Both compute it before taking the mutex, which guards only the
 * map; the key does not change after construction. The caller supplies the time, in seconds, and
 * must call Remember only after a real verification, since Knows will then accept that password.
 */
#include "LoginCache.h"

#include <sodium.h>

#include <algorithm>

LoginCache::LoginCache() { randombytes_buf(key_.data(), key_.size()); }

LoginCache::Digest LoginCache::DigestOf(long long uid, const std::string& storedHash,
                                        const std::string& password) const {
    // Lengths first, so that no two (hash, password) pairs run together alike.
    const std::string lengths =
        std::to_string(uid) + ":" + std::to_string(storedHash.size()) + ":" + std::to_string(password.size()) + ":";
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_.data(), key_.size(), sizeof(Digest));
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(lengths.data()), lengths.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(storedHash.data()), storedHash.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()), password.size());
    Digest digest;
    crypto_generichash_final(&state, digest.data(), digest.size());
    return digest;
}

bool LoginCache::Knows(long long uid, const std::string& storedHash, const std::string& password, long long now) {
    const Digest digest = DigestOf(uid, storedHash, password);
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(uid);
    if (it == entries_.end()) return false;
    const Entry& entry = it->second;
    // A login verified at 1000 counts until 1599 and is dropped at 1600. An entry from the future,
    // after the clock was set back, is dropped too.
    if (now < entry.verifiedAt || now - entry.verifiedAt >= kLifetime) {
        entries_.erase(it);
        return false;
    }
    // Compares in constant time. A mismatch leaves the entry in place, so a wrong password does
    // not cost the player the remembered login.
    return sodium_memcmp(entry.digest.data(), digest.data(), digest.size()) == 0;
}

void LoginCache::Remember(long long uid, const std::string& storedHash, const std::string& password, long long now) {
    const Digest digest = DigestOf(uid, storedHash, password);
    std::lock_guard<std::mutex> lock(mutex_);
    // An account already present is overwritten and does not grow the map, so it needs no room
    // made. Otherwise expired entries go first, and the oldest one only if the map is still full.
    if (entries_.size() >= kMostAccounts && !entries_.count(uid)) {
        std::erase_if(entries_, [now](const auto& e) { return now - e.second.verifiedAt >= kLifetime; });
        if (entries_.size() >= kMostAccounts)
            entries_.erase(std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                return a.second.verifiedAt < b.second.verifiedAt;
            }));
    }
    entries_[uid] = Entry{digest, now};
}

void LoginCache::Forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}
