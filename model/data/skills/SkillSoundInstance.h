#pragma once
// One entry of a unit's sound set: a sound key and the clips it may play.
#include <string>
#include <vector>

class SkillSoundInstance {
public:
    std::string key;
    std::vector<std::string> values;

    // One of the values, picked uniformly with the engine's random source; the empty
    // text when there is none.
    std::string GetValue() const;
};
