#pragma once
// The singleton system that plays the game's audio: the clip dictionary of one
// resource folder, a pool of sound sources, the music player and the effect player.
#include <memory>
#include <string>

#include "core/sound/SoundBG.h"
#include "core/sound/SoundDictionary.h"
#include "core/sound/SoundEffect.h"
#include "core/sound/SoundInstanceFactory.h"
#include "core/systems/SU_SingletonSystem.h"

class SoundSystem : public SU_SingletonSystem<SoundSystem> {
public:
    std::string dictionaryPath = "Sounds";
    std::unique_ptr<SoundDictionary> soundDictionary;
    SoundInstanceFactory* soundFactory = nullptr;
    SoundEffect* soundEffect = nullptr;
    SoundBG* soundBG = nullptr;

    void InitSystem() override;

    // The players of the running system; null when no sound system runs.
    static SoundEffect* soundEffects();
    static SoundBG* soundBGs();
};
