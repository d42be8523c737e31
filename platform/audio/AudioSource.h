#pragma once
// A sound source on a scene object: one clip at a time, played once or looping, with
// volume and mute. Playback runs on the engine's unscaled clock: a one-shot clip stops
// playing once its length has passed; a looping clip plays until stopped. Deactivating
// or destroying the object stops it. Every Play is recorded in AudioLog.
#include <memory>

#include "platform/scene/Component.h"

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Setting a different clip stops the current sound; the same clip changes nothing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1, NaN gives 0
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip from the beginning (restarts it when playing). Without a clip,
    // or on an object that is not active, nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip (wrapped for a looping clip); 0 when not playing.
    float time() const;

    // How often Play really started the clip on this source.
    int playCount() const { return playCount_; }

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    double Elapsed() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool playing_ = false;
    double startedAt_ = 0;
    unsigned playId_ = 0;
    int playCount_ = 0;
};
