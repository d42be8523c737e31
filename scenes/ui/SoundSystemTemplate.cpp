/*
 * Builds the sound system's object tree: the system at the top, a pool of sources under it and one
 * object with both players. The system's fields are pointed at the pool and the players.
 */
#include "scenes/ui/SoundSystemTemplate.h"

#include "core/sound/SoundSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

// Used as the pool's template, so the pool calls it whenever it needs another source.
GameObject* BuildSoundSource(GameObject* parent) {
    GameObject* object = GameObject::Create("SoundSource", parent);
    object->AddComponent<AudioSource>();
    object->AddComponent<SoundInstance>();
    return object;
}

// Returns a function that captures nothing; no object exists until it is called, and each call
// builds a separate system.
Template SoundSystemTemplate() {
    return [](GameObject* parent) {
        GameObject* object = GameObject::Create("SoundSystem", parent);
        auto* system = object->AddComponent<SoundSystem>();
        system->dictionaryPath = "Sounds";

        auto* pool = GameObject::Create("SoundPool", object)->AddComponent<SoundInstanceFactory>();
        pool->templateObject = BuildSoundSource;
        pool->root = pool->gameObject();
        pool->preloadInstance = 6;  // music plus a few overlapping hits of a fight
        system->soundFactory = pool;

        GameObject* players = GameObject::Create("Players", object);
        system->soundBG = players->AddComponent<SoundBG>();
        system->soundEffect = players->AddComponent<SoundEffect>();
        return object;
    };
}
