/*
 * Loads the clips, then readies the pool and hands both to the players, which keep plain pointers
 * to them.
 */
#include "core/sound/SoundSystem.h"

void SoundSystem::InitSystem() {
    SU_SingletonSystem<SoundSystem>::InitSystem();
    soundDictionary = SoundDictionary::LoadFromPath(dictionaryPath);
    // The pool comes before the players because SoundBG::Init already takes a source from it.
    if (soundFactory) soundFactory->Init();
    if (soundEffect) soundEffect->Init(soundDictionary.get(), soundFactory);
    if (soundBG) soundBG->Init(soundDictionary.get(), soundFactory);
}

SoundEffect* SoundSystem::soundEffects() {
    SoundSystem* system = Instance();
    return system ? system->soundEffect : nullptr;
}

SoundBG* SoundSystem::soundBGs() {
    SoundSystem* system = Instance();
    return system ? system->soundBG : nullptr;
}
