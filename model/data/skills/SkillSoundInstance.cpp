/*
 * Picks a clip by random index, so repeated calls can return different clips.
 */
#include "model/data/skills/SkillSoundInstance.h"

#include "platform/random/Random.h"

std::string SkillSoundInstance::GetValue() const {
    if (values.empty()) return {};
    return values[static_cast<size_t>(Random::Range(0, static_cast<int>(values.size())))];
}
