/*
 * Keeps the play history in one process-wide list that sources append to and tests read back; the
 * first record also registers the hook that empties it.
 */
#include "platform/audio/AudioLog.h"

#include "platform/EngineHooks.h"

namespace {

std::vector<AudioPlayRecord> entries;
bool resetRegistered = false;

}  // namespace

const std::vector<AudioPlayRecord>& AudioLog::Entries() { return entries; }

std::vector<std::string> AudioLog::Clips() {
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.clip);
    return names;
}

void AudioLog::Clear() { entries.clear(); }

void AudioLog::Record(AudioPlayRecord record) {
    if (!resetRegistered) {
        resetRegistered = true;
        EngineHooks::AddResetHook([] {
            entries.clear();
            resetRegistered = false;
        });
    }
    // A bounded history: a long session must not grow it without end.
    constexpr std::size_t kMax = 4096;
    // Dropping the oldest 2048 in one go means the costly shift happens once per 2048 further
    // records, not on each one.
    if (entries.size() >= kMax) entries.erase(entries.begin(), entries.begin() + kMax / 2);
    entries.push_back(std::move(record));
}
