#pragma once
// Password hashes (argon2id, PasswordHash.h), access tokens (256 random bits, hex) and
// digests. Only hashes of passwords and tokens are stored.
#include <string>

namespace Crypto {
bool Init();
std::string HashPassword(const std::string& password);
bool VerifyPassword(const std::string& hash, const std::string& password);
// Burns the time of one verification (unknown user names cost the same as wrong
// passwords).
void VerifyDummy(const std::string& password);
std::string NewToken();
std::string TokenHash(const std::string& token);
std::string Sha256Hex(const std::string& data);
long long RandomBelow(long long bound);
}  // namespace Crypto
