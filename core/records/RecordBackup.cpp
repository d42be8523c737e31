#include "core/records/RecordBackup.h"

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace RecordBackup {

void Keep(const std::string& key, const std::string& rawText, const std::string& reason) {
    const std::string backupKey = key + SUFFIX;
    if (!KeyValueStore::HasKey(backupKey)) {
        KeyValueStore::SetString(backupKey, rawText);
        KeyValueStore::Save();
        Log::Error("The saved record " + key + " cannot be read; it is kept under " + backupKey +
                       " and the game goes on with a new record",
                   reason);
    } else if (KeyValueStore::GetString(backupKey) != rawText) {
        Log::Error("The saved record " + key + " cannot be read; " + backupKey +
                       " already keeps an earlier one, so this text is only logged",
                   reason + "; text: " + rawText);
    } else {
        Log::Error("The saved record " + key + " still cannot be read (kept under " + backupKey + ")", reason);
    }
}

}  // namespace RecordBackup
