#pragma once
// The sound set of a hero class or a monster as the data give it: per sound key
// ("attack", "miss", ...) the clip names one of which plays. The sound code turns it
// into the fighter's UnitSounds.
#include <string>
#include <vector>

#include "core/data/DataReader.h"

struct UnitSoundEntry {
    std::string key;
    std::vector<std::string> values;

    void Read(DataReader& r) {
        r.Field("key", key);
        r.Field("values", values);
    }
};

struct UnitSoundTable {
    std::vector<UnitSoundEntry> sounds;

    // The entry of the key, null when none (the clip pick is the sound code's).
    const UnitSoundEntry* Find(const std::string& key) const {
        for (const auto& e : sounds)
            if (e.key == key) return &e;
        return nullptr;
    }

    void Read(DataReader& r) { r.Field("sounds", sounds); }
};
