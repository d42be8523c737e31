/*
 * Plays music on a single source taken from the pool in Init and kept from then on. Clips are
 * looked up by name in the dictionary, and the mute state is read from the store in Init and
 * written back at each change. Until Init has found a source, playing and stopping do nothing.
 */
#include "core/sound/SoundBG.h"

#include "core/sound/SoundDictionary.h"
#include "core/sound/SoundInstance.h"
#include "core/sound/SoundInstanceFactory.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/KeyValueStore.h"

void SoundBG::Init(const SoundDictionary* dictionary, SoundInstanceFactory* factory) {
    soundDictionary = dictionary;
    soundInstance = factory ? factory->GetInstance() : nullptr;
    if (!soundInstance) return;
    // Reserved for good: an active source is never free, so the effects can never be
    // handed the music source before the first track starts.
    soundInstance->gameObject()->SetActive(true);
    soundInstance->gameObject()->SetName("Music");
    if (KeyValueStore::GetInt(key_soundBG, 0) == 1) soundInstance->SetMute(true);
}

void SoundBG::PlayBackgroundSound(const std::string& soundName, float volume) {
    if (!soundDictionary || !soundInstance) return;
    auto clip = soundDictionary->GetClip(soundName);
    // An unknown name leaves the current track playing.
    if (!clip) return;
    // Asking for the track that is already playing does not restart it; SetClip only updates its
    // volume.
    soundInstance->SetClip(clip, SoundPlayingMode::Looping, volume);
}

void SoundBG::Stop() {
    if (!soundInstance || !soundInstance->source()) return;
    soundInstance->source()->Stop();
    // With the clip cleared, the next request counts as a new clip and is started.
    soundInstance->source()->SetClip(nullptr);
}

void SoundBG::ApplyMute(bool mute) {
    if (soundInstance) soundInstance->SetMute(mute);
    KeyValueStore::SetInt(key_soundBG, mute ? 1 : 0);
}

void SoundBG::Mute() { ApplyMute(true); }
void SoundBG::Unmute() { ApplyMute(false); }
void SoundBG::Toggle() { ApplyMute(!isMute()); }
bool SoundBG::isMute() const { return soundInstance && soundInstance->isMute(); }
