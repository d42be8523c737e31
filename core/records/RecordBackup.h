#pragma once
// Keeps a stored text that cannot be read under its backup key (key + ".bak") before
// the default record replaces it. A backup is never overwritten: the first damaged
// text stays.
#include <string>

namespace RecordBackup {
constexpr const char* SUFFIX = ".bak";
void Keep(const std::string& key, const std::string& rawText, const std::string& reason);
// The stored text of a record's key ("" when missing). A key that holds no text (an
// integer, or a row the store could not read) is an unreadable record: its raw value
// is kept as above and "" is returned, so the reader starts from the default record.
std::string ReadText(const std::string& key);
}  // namespace RecordBackup
