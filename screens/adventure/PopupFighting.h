#pragma once
// The popup that starts every fight and shows its outcome: the win or lose sign, the
// reward texts and item cells. One mode part is active at a time; while a fight runs
// the combat view lies on top. The back key never closes it.
#include <string>
#include <vector>

#include "core/ui/Popup.h"

class GameObject;
class PopupFighting_Adventure;
class PopupFighting_Arena;
class PopupFighting_Instance;

class PopupFighting : public Popup {
public:
    PopupFighting_Adventure* adventure = nullptr;
    PopupFighting_Instance* instance = nullptr;
    PopupFighting_Arena* arena = nullptr;
    std::string combat_music;
    std::string win_music;
    std::string lose_music;
    std::string normal_bg_music;
    GameObject* object_Win = nullptr;
    GameObject* object_Lose = nullptr;
    std::vector<GameObject*> shareObjects;

    GameObject* Object_Win() const { return object_Win; }
    GameObject* Object_Lose() const { return object_Lose; }

    void Init() override;
    void ForceClose() override;
    void OnPhysicBackButtonDown() override {}

    PopupFighting_Adventure* ShowAdventureFight();
    PopupFighting_Instance* ShowInstanceFight();
    PopupFighting_Arena* ShowArenaFight();

    void SetShareObjectEnable(bool enable);
    void PlayCombatMusic();
    void PlayWinSound();
    void PlayLoseSound();
};
