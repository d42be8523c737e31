/*
 * Makes random tokens and numbers with libsodium and digests as lowercase hex, and hands password
 * work to PasswordHash. Init has to succeed before the libsodium calls are used.
 */
#include "Crypto.h"

#include <openssl/sha.h>
#include <sodium.h>

#include <stdexcept>

#include "PasswordHash.h"

namespace {

std::string Hex(const unsigned char* bytes, size_t size) {
    // sodium_bin2hex also writes a terminating NUL, hence the extra byte that is dropped again: 32
    // bytes need 65 and leave 64 characters.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, size);
    out.pop_back();
    return out;
}

}  // namespace

// sodium_init returns 1 when the library is already set up, so a repeated call still succeeds.
bool Crypto::Init() { return sodium_init() >= 0; }

std::string Crypto::HashPassword(const std::string& password) { return PasswordHash::Make(password); }

bool Crypto::VerifyPassword(const std::string& hash, const std::string& password) {
    return PasswordHash::Verify(hash, password);
}

void Crypto::VerifyDummy(const std::string& password) {
    // Hashed once, on the first call, and kept for the later ones.
    static const std::string dummy = HashPassword("not-a-password");
    VerifyPassword(dummy, password);
}

std::string Crypto::NewToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

// Unkeyed and unsalted, so the same token gives the same hash each time and hashes can be compared
// directly.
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
    // Uniform over 0 to bound - 1, without the bias of a modulo. The bound is narrowed to 32 bits,
    // so it has to lie between 1 and 4294967295.
    return static_cast<long long>(randombytes_uniform(static_cast<uint32_t>(bound)));
}
