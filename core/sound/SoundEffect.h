#pragma once
// The sound-effect player: each clip plays once on a free source of the pool. Its mute
// state is restored from "__SOUNDFX__" (1 muted); only Toggle writes it back. Muting
// stops no sound already playing.
#include <string>

#include "platform/scene/Component.h"

class SoundDictionary;
class SoundInstanceFactory;

class SoundEffect : public Component {
public:
    static constexpr const char* key_soundFx = "__SOUNDFX__";

    const SoundDictionary* dictionary = nullptr;
    SoundInstanceFactory* factory = nullptr;

    void Init(const SoundDictionary* dictionary, SoundInstanceFactory* factory);
    void PlaySoundEffect(const std::string& soundName, float volume);
    void PlaySoundEffectDelay(const std::string& soundName, float delay, float volume);
    void Mute() { m_isMute = true; }
    void Unmute() { m_isMute = false; }
    void Toggle();
    bool isMute() const { return m_isMute; }

private:
    bool m_isMute = false;
};
