#pragma once
// The music player: one reserved source that loops one clip at a time. Its mute state
// is kept in the store under "__SOUNDBG__" (1 muted).
#include <string>

#include "platform/scene/Component.h"

class SoundDictionary;
class SoundInstance;
class SoundInstanceFactory;

class SoundBG : public Component {
public:
    static constexpr const char* key_soundBG = "__SOUNDBG__";

    const SoundDictionary* soundDictionary = nullptr;
    SoundInstance* soundInstance = nullptr;

    void Init(const SoundDictionary* dictionary, SoundInstanceFactory* factory);
    void PlayBackgroundSound(const std::string& soundName, float volume);
    void Stop();
    void Mute();
    void Unmute();
    void Toggle();
    bool isMute() const;

private:
    void ApplyMute(bool mute);
};
