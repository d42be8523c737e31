#pragma once
// argon2id password hashes in the usual encoded form
// ("$argon2id$v=19$m=16384,t=2,p=1$<salt>$<hash>", as libsodium writes and reads them).
//
// Hashed on the reference argon2 library into work areas that are kept and reused: a
// fresh 16 MiB mapping per hash (libsodium's way) serialises every concurrent hash on
// the process's memory map, and eight at once ran no faster than four.
#include <string>

namespace PasswordHash {
// Throws std::runtime_error when the hash cannot be computed.
std::string Make(const std::string& password);
// False for a wrong password and for a hash text that cannot be read (argon2id and
// argon2i are read).
bool Verify(const std::string& encoded, const std::string& password);
}  // namespace PasswordHash
