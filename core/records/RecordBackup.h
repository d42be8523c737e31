#pragma once
// Keeps a stored text that cannot be read before the default record replaces it, by
// the store's one backup rule: under key + ".bak", or when that holds an earlier copy
// under the first free ".bak-2", ".bak-3"... A backup is never overwritten and the same
// copy is never kept twice. The log line names the keys, never the text.
#include <string>

namespace RecordBackup {
constexpr const char* SUFFIX = ".bak";
// Keeps rawText and flushes the store; the key it lies under.
std::string Keep(const std::string& key, const std::string& rawText, const std::string& reason);
// The stored text of a record's key ("" when missing). A key that holds no text (an
// integer, or a row the store could not read) is an unreadable record: its raw value
// is kept as above and "" is returned, so the reader starts from the default record.
std::string ReadText(const std::string& key);
}  // namespace RecordBackup
