/*
 * Tracks playback by the clock: a source stores when it started and derives position and end from
 * the time elapsed since. The output gets matching play, volume and stop calls, but its play id
 * may be 0 without affecting what the source reports.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioOutput.h"
#include "platform/time/Time.h"

AudioSource::~AudioSource() {
    if (playId_) AudioOutput::Stop(playId_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (!(volume > 0)) volume = 0;
    if (volume > 1) volume = 1;
    volume_ = volume;
    if (playing_) AudioOutput::SetVolume(playId_, volume_, mute_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (playing_) AudioOutput::SetVolume(playId_, volume_, mute_);
}

void AudioSource::Play() {
    if (!clip_ || !gameObject() || !gameObject()->activeInHierarchy() || isDestroyed()) return;
    // Halts the previous sound first; once its id was overwritten, this source could no longer
    // stop it.
    Stop();
    playing_ = true;
    startedAt_ = Time::unscaledTimeAsDouble();
    ++playCount_;
    playId_ = AudioOutput::Play(*clip_, loop_, volume_, mute_);
    // Recorded even when the output returned 0, so the log does not depend on a device.
    AudioLog::Record({clip_->name(), volume_, loop_, mute_, startedAt_, Time::frameCount(), serial()});
}

void AudioSource::Stop() {
    if (playId_) AudioOutput::Stop(playId_);
    playId_ = 0;
    playing_ = false;
}

double AudioSource::Elapsed() const { return Time::unscaledTimeAsDouble() - startedAt_; }

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    if (loop_) return true;
    return Elapsed() < clip_->length();
}

float AudioSource::time() const {
    if (!isPlaying()) return 0;
    double elapsed = Elapsed();
    double length = clip_->length();
    // A 2 second loop after 5 seconds is at 1. A zero length is kept out because fmod would give
    // NaN.
    if (loop_ && length > 0) elapsed = std::fmod(elapsed, length);
    return static_cast<float>(elapsed);
}
