#pragma once
// Sound and animation outlets of a fighter, wired by the fight scene. Neither may draw
// from the fight's generator.
#include <string_view>

class CombatParticipant;

class ICombatSoundPlayer {
public:
    virtual ~ICombatSoundPlayer() = default;
    // Plays the clip the fighter's sound table picks for key, after delay seconds.
    virtual void PlayUnitSound(const CombatParticipant& fighter, std::string_view key, float delay) = 0;
};

class ICombatAnimator {
public:
    virtual ~ICombatAnimator() = default;
    // Plays a named state ("attack", "hit").
    virtual void Play(std::string_view state) = 0;
};
