#include "Crypto.h"

#include <openssl/sha.h>
#include <sodium.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// Moderate argon2id limits: this server runs on developer machines and in tests
// beside many other processes.
constexpr unsigned long long kOps = 2;
constexpr size_t kMem = 16u * 1024u * 1024u;

// A few password hashes at a time: each takes 16 MiB and a core for tens of
// milliseconds, and thirty at once starve every other request of the processor.
class HashSlots {
public:
    HashSlots() : free_(std::max(2u, std::thread::hardware_concurrency() / 2)) {}
    template <class F>
    auto Run(F work) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return free_ > 0; });
            --free_;
        }
        struct Give {
            HashSlots* slots;
            ~Give() {
                {
                    std::lock_guard<std::mutex> lock(slots->mutex_);
                    ++slots->free_;
                }
                slots->wake_.notify_one();
            }
        } give{this};
        return work();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    unsigned free_;
};

HashSlots& Slots() {
    static HashSlots slots;
    return slots;
}

std::string Hex(const unsigned char* bytes, size_t size) {
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, size);
    out.pop_back();
    return out;
}

}  // namespace

bool Crypto::Init() { return sodium_init() >= 0; }

std::string Crypto::HashPassword(const std::string& password) {
    char out[crypto_pwhash_STRBYTES];
    const int result = Slots().Run([&] {
        return crypto_pwhash_str_alg(out, password.data(), password.size(), kOps, kMem, crypto_pwhash_ALG_ARGON2ID13);
    });
    if (result != 0) throw std::runtime_error("password hashing ran out of memory");
    return out;
}

bool Crypto::VerifyPassword(const std::string& hash, const std::string& password) {
    return Slots().Run([&] { return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()); }) == 0;
}

void Crypto::VerifyDummy(const std::string& password) {
    static const std::string dummy = HashPassword("not-a-password");
    VerifyPassword(dummy, password);
}

std::string Crypto::NewToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

std::string Crypto::TokenHash(const std::string& token) {
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
    return Hex(out, sizeof out);
}

std::string Crypto::Sha256Hex(const std::string& data) {
    // OpenSSL's, which uses the processor's SHA instructions: a cloud save is
    // megabytes, and libsodium's portable code took a third of an upload.
    unsigned char out[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), out);
    return Hex(out, sizeof out);
}

long long Crypto::RandomBelow(long long bound) {
    return static_cast<long long>(randombytes_uniform(static_cast<uint32_t>(bound)));
}
