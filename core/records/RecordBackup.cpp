#include "core/records/RecordBackup.h"

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace RecordBackup {

std::string Keep(const std::string& key, const std::string& rawText, const std::string& reason) {
    bool added = false;
    const std::string backupKey = KeyValueStore::KeepBackup(key, rawText, &added);
    if (added) {
        KeyValueStore::Save();
        Log::Error("The saved record " + key + " cannot be read; it is kept under " + backupKey +
                       " and the game goes on with a new record",
                   reason);
    } else {
        Log::Error("The saved record " + key + " still cannot be read (kept under " + backupKey + ")", reason);
    }
    return backupKey;
}

std::string ReadText(const std::string& key) {
    switch (KeyValueStore::KindOf(key)) {
        case KeyValueStore::Kind::Text: return KeyValueStore::GetString(key, "");
        case KeyValueStore::Kind::Missing: return {};
        case KeyValueStore::Kind::Int:
            // Asking the store for the text keeps the row whole (its text, if another
            // program wrote one beside the number, and the number) under the backup key.
            KeyValueStore::GetString(key, "");
            Log::Error("The saved record " + key + " holds an integer, not a text; the game goes on with a new record");
            return {};
        case KeyValueStore::Kind::Unreadable:
            Keep(key, KeyValueStore::RawValue(key), "the stored value is neither a text nor an integer");
            return {};
    }
    return {};
}

}  // namespace RecordBackup
