#pragma once
// Keeps a stored text that cannot be read under its backup key (key + ".bak") before
// the default record replaces it. A backup is never overwritten: the first damaged
// text stays.
#include <string>

namespace RecordBackup {
constexpr const char* SUFFIX = ".bak";
void Keep(const std::string& key, const std::string& rawText, const std::string& reason);
}  // namespace RecordBackup
