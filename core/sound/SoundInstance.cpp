/*
 * Runs one audio source of the pool, where an active object means taken and an inactive one means
 * free. Prepare takes the source and loads the clip, then a routine waits for the clip's length
 * and frees it again. Looping clips start no such routine.
 */
#include "core/sound/SoundInstance.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

void SoundInstance::Init() {
    if (!m_source) m_source = GetComponent<AudioSource>();
    if (!m_source) m_source = gameObject()->AddComponent<AudioSource>();
    gameObject()->SetActive(false);
}

bool SoundInstance::isMute() const { return m_source && m_source->mute(); }

void SoundInstance::SetMute(bool mute) {
    if (m_source) m_source->SetMute(mute);
}

void SoundInstance::Prepare(const std::shared_ptr<AudioClip>& clip, float volume, bool& sameClip) {
    gameObject()->SetActive(true);
    // Compared before SetClip replaces the old clip; afterwards the two would match every time.
    sameClip = m_source->clip() == clip;
    m_source->SetClip(clip);
    m_source->SetVolume(volume);
}

void SoundInstance::SetClip(std::shared_ptr<AudioClip> clip, SoundPlayingMode mode, float volume) {
    if (!m_source || !clip) return;
    bool sameClip = false;
    Prepare(clip, volume, sameClip);
    if (mode == SoundPlayingMode::Looping) {
        m_source->SetLoop(true);
        // A loop already playing this clip goes on without a jump back to its beginning.
        if (!sameClip || !m_source->isPlaying()) m_source->Play();
        return;
    }
    // An earlier wait would free the source too soon: a 2 s clip started again after 1.5 s would
    // lose its source 0.5 s into the second run.
    StopRoutine(wait_);
    m_source->SetLoop(false);
    m_source->Play();
    wait_ = StartRoutine(FreeAfter(clip->length()));
}

void SoundInstance::SetClipDelayed(std::shared_ptr<AudioClip> clip, float delay, float volume) {
    if (!m_source || !clip) return;
    bool sameClip = false;
    Prepare(clip, volume, sameClip);
    StopRoutine(wait_);
    m_source->SetLoop(false);
    m_source->Stop();
    wait_ = StartRoutine(PlayAfter(delay));
}

void SoundInstance::Stop() {
    if (m_source) m_source->Stop();
}

Routine SoundInstance::FreeAfter(float seconds) {
    co_await Wait{seconds};
    gameObject()->SetActive(false);
}

Routine SoundInstance::PlayAfter(float delay) {
    co_await Wait{delay};
    m_source->Play();
    // The clip is read after the delay, since it may have been cleared meanwhile; without one the
    // source is freed after a zero wait.
    float length = m_source->clip() ? m_source->clip()->length() : 0.0f;
    co_await Wait{length};
    gameObject()->SetActive(false);
}
