/*
 * Plays each effect on a source borrowed from the pool; the source frees itself afterwards, so
 * nothing is kept or returned here. Init must come first: without a dictionary and a pool the
 * requests are ignored.
 */
#include "core/sound/SoundEffect.h"

#include "core/sound/SoundDictionary.h"
#include "core/sound/SoundInstance.h"
#include "core/sound/SoundInstanceFactory.h"
#include "platform/audio/AudioClip.h"
#include "platform/store/KeyValueStore.h"

void SoundEffect::Init(const SoundDictionary* dict, SoundInstanceFactory* pool) {
    dictionary = dict;
    factory = pool;
    m_isMute = KeyValueStore::GetInt(key_soundFx, 0) == 1;
}

void SoundEffect::PlaySoundEffect(const std::string& soundName, float volume) {
    if (m_isMute || !dictionary || !factory) return;
    auto clip = dictionary->GetClip(soundName);
    if (!clip) return;
    // When the pool gives no source, the sound is dropped without a log line.
    if (SoundInstance* source = factory->GetInstance()) source->SetClip(clip, SoundPlayingMode::OneShot, volume);
}

void SoundEffect::PlaySoundEffectDelay(const std::string& soundName, float delay, float volume) {
    // Mute is checked when the sound is requested, not when it starts: a sound requested with a 2
    // s delay still plays if effects are muted 1 s later.
    if (m_isMute || !dictionary || !factory) return;
    auto clip = dictionary->GetClip(soundName);
    if (!clip) return;
    if (SoundInstance* source = factory->GetInstance()) source->SetClipDelayed(clip, delay, volume);
}

void SoundEffect::Toggle() {
    m_isMute = !m_isMute;
    KeyValueStore::SetInt(key_soundFx, m_isMute ? 1 : 0);
}
