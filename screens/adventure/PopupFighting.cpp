/*
 * Hosts three kinds of fight, adventure, instance and arena, and shows one of them at a time. Init
 * prepares the parts and gives each a pointer back to this popup. A caller picks a fight through
 * one of the Show methods and works with the part it returns. The popup also switches the objects
 * the parts share and plays the combat, win and lose sounds, returning to the normal music when it
 * is closed.
 */
#include "screens/adventure/PopupFighting.h"

#include "core/sound/SoundBG.h"
#include "core/sound/SoundEffect.h"
#include "core/sound/SoundSystem.h"
#include "platform/scene/GameObject.h"
#include "screens/adventure/PopupFighting_Adventure.h"
#include "screens/adventure/PopupFighting_Arena.h"
#include "screens/adventure/PopupFighting_Instance.h"

namespace {
void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
void PlayMusic(const std::string& name) {
    if (SoundBG* bg = SoundSystem::soundBGs()) bg->PlayBackgroundSound(name, 0.6f);
}
// Stops the background music first so that the sound is heard alone. Nothing here restarts the
// music; that takes PlayCombatMusic or ForceClose.
void PlayOnce(const std::string& name) {
    if (SoundBG* bg = SoundSystem::soundBGs()) bg->Stop();
    if (SoundEffect* fx = SoundSystem::soundEffects()) fx->PlaySoundEffect(name, 1.0f);
}
}  // namespace

void PopupFighting::Init() {
    Popup::Init();
    if (adventure) adventure->Init();
    if (instance) instance->Init();
    if (arena) arena->Init();
    // Roots are set after all parts have run Init, so a part's Init cannot count on the root
    // passed here.
    if (adventure) adventure->SetRoot(this);
    if (instance) instance->SetRoot(this);
    if (arena) arena->SetRoot(this);
}

// Closing by this route brings the normal music back, whether combat music was playing or a win or
// lose sound had stopped it.
void PopupFighting::ForceClose() {
    Popup::ForceClose();
    PlayMusic(normal_bg_music);
}

PopupFighting_Adventure* PopupFighting::ShowAdventureFight() {
    if (!adventure) return nullptr;
    SetActive(adventure->gameObject(), true);
    if (instance) SetActive(instance->gameObject(), false);
    if (arena) SetActive(arena->gameObject(), false);
    adventure->Show();
    return adventure;
}

// Returns null and changes nothing when the part is not wired, so callers must test the result
// before starting a fight. The other two parts are hidden before Show runs.
PopupFighting_Instance* PopupFighting::ShowInstanceFight() {
    if (!instance) return nullptr;
    SetActive(instance->gameObject(), true);
    if (adventure) SetActive(adventure->gameObject(), false);
    if (arena) SetActive(arena->gameObject(), false);
    instance->Show();
    return instance;
}

void PopupFighting::SetShareObjectEnable(bool enable) {
    // Null entries in the list are skipped by the SetActive helper.
    for (GameObject* o : shareObjects) SetActive(o, enable);
}

void PopupFighting::PlayCombatMusic() { PlayMusic(combat_music); }
void PopupFighting::PlayWinSound() { PlayOnce(win_music); }
void PopupFighting::PlayLoseSound() { PlayOnce(lose_music); }

PopupFighting_Arena* PopupFighting::ShowArenaFight() {
    if (!arena) return nullptr;
    SetActive(arena->gameObject(), true);
    if (adventure) SetActive(adventure->gameObject(), false);
    if (instance) SetActive(instance->gameObject(), false);
    arena->Show();
    return arena;
}
