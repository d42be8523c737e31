#pragma once
// One pooled sound source. A looping clip keeps the source taken; a one-shot clip
// frees it (deactivates its object) once the clip's length of game time has passed.
#include <memory>

#include "core/sound/SoundPlayingMode.h"
#include "core/ui/FactoryInstance.h"
#include "platform/routine/Routine.h"

class AudioClip;
class AudioSource;

class SoundInstance : public FactoryInstance {
public:
    AudioSource* m_source = nullptr;  // on the same object; found by Init when unset

    void Init() override;
    bool isMute() const;
    void SetMute(bool mute);

    void SetClip(std::shared_ptr<AudioClip> clip, SoundPlayingMode mode, float volume);
    // Takes the source now; the clip starts `delay` seconds of game time later.
    void SetClipDelayed(std::shared_ptr<AudioClip> clip, float delay, float volume);

    void Stop();
    AudioSource* source() const { return m_source; }

private:
    void Prepare(const std::shared_ptr<AudioClip>& clip, float volume, bool& sameClip);
    Routine FreeAfter(float seconds);
    Routine PlayAfter(float delay);

    RoutineHandle wait_;
};
