#pragma once
// A fighter's sound table: per sound key one or more clip names, one picked at random
// each time.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

struct SkillSoundInstance {
    std::string key;
    std::vector<std::string> values;
};

class UnitSounds : public Component {
public:
    std::vector<SkillSoundInstance> sounds;

    // The first entry with exactly this key, one of its values picked uniformly; the
    // empty text when no entry has the key or the entry has no value.
    std::string GetSound(const std::string& key) const;

    // Copies any list of {key, values} entries (the data's sound tables).
    template <class Entries>
    void Assign(const Entries& entries) {
        sounds.clear();
        for (const auto& e : entries) sounds.push_back({e.key, e.values});
    }
};
