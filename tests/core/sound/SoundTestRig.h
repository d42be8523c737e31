/*
 * Builds a source pool, a music player and an effect player under one root object, with clips made
 * in memory so that no game data is needed. The constructor fills the pool; a test then adds its
 * clips and calls InitPlayers.
 */
#pragma once
// A sound system wired as the scene wires it, over clips made in memory.
#include <memory>
#include <string>

#include "core/sound/SoundSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace soundrig {

inline GameObject* SourceTemplate(GameObject* parent) {
    GameObject* object = GameObject::Create("Sound", parent);
    object->AddComponent<AudioSource>();
    object->AddComponent<SoundInstance>();
    return object;
}

struct Rig {
    GameObject* root = nullptr;
    // The players are given the address of this member, so the rig must outlive their use of it
    // and must not be copied or moved after InitPlayers.
    SoundDictionary dictionary;
    SoundInstanceFactory* pool = nullptr;
    SoundBG* music = nullptr;
    SoundEffect* effects = nullptr;

    explicit Rig(int preload = 2) {
        root = GameObject::Create("SoundRig");
        pool = GameObject::Create("Pool", root)->AddComponent<SoundInstanceFactory>();
        pool->templateObject = SourceTemplate;
        pool->root = pool->gameObject();
        pool->preloadInstance = preload;
        // The template, the root and the preload count are set before Init, which builds the first
        // sources from them.
        pool->Init();
        music = root->AddComponent<SoundBG>();
        effects = root->AddComponent<SoundEffect>();
    }
    void AddClip(const std::string& name, float length) { dictionary.Add(AudioClip::Make(name, length)); }
    void InitPlayers() {
        effects->Init(&dictionary, pool);
        music->Init(&dictionary, pool);
    }
    // Sources handed out and still taken (active), the music source included.
    int TakenSources() const {
        int taken = 0;
        for (auto& ref : pool->instances)
            if (ref && !ref->isAvaiable()) ++taken;
        return taken;
    }
};

}  // namespace soundrig
