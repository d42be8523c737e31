/*
 * Loads the counters from one JSON text at construction, answers from memory, and writes the whole
 * map back on Save.
 */
#include "legacy/GameTracking.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

GameTracking::GameTracking() {
    const std::string text = KeyValueStore::GetString(KEY, "");
    if (text.empty()) return;
    // With exceptions turned off, broken text gives a discarded value that is not an object, so it
    // takes the same path as JSON of the wrong kind.
    auto json = nlohmann::json::parse(text, nullptr, false);
    bool readable = json.is_object();
    // Fields gather in a local map first, so one bad value, such as 1.5, rejects the whole record
    // instead of leaving it half loaded.
    std::map<std::string, std::int64_t> parsed;
    if (readable) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (!it->is_number_integer()) {
                readable = false;
                break;
            }
            parsed[it.key()] = it->get<std::int64_t>();
        }
    }
    if (!readable) {
        const std::string backup = std::string(KEY) + ".bak";
        // A later Save overwrites the unreadable text, so a copy is kept; an earlier copy is not
        // replaced.
        if (!KeyValueStore::HasKey(backup)) KeyValueStore::SetString(backup, text);
        Log::Error("The stored statistics record could not be read; it starts at zero");
        return;
    }
    record_ = std::move(parsed);
}

std::int64_t GameTracking::Get(const std::string& field) const {
    // A lookup with find adds no entry, so reading an unknown field does not put it into the saved
    // record.
    auto it = record_.find(field);
    return it == record_.end() ? 0 : it->second;
}

void GameTracking::Save() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [field, value] : record_) json[field] = value;
    KeyValueStore::SetString(KEY, json.dump());
    KeyValueStore::Save();
}
