/*
 * Picks a random clip name for a sound key.
 */
#include "core/sound/UnitSounds.h"

#include "platform/random/Random.h"

std::string UnitSounds::GetSound(const std::string& key) const {
    for (const auto& entry : sounds) {
        if (entry.key != key) continue;
        // An entry without values ends the search; later entries with the same key are not tried.
        if (entry.values.empty()) return {};
        return entry.values[Random::Range(0, static_cast<int>(entry.values.size()))];
    }
    return {};
}
