#pragma once
// One achievement in detail: description, gem reward, state, and the claim control
// while it can be claimed.
#include "core/ui/Popup.h"

class AchievementData;
class GameObject;
class Image;
class Text;

class PopupAchievementInfo : public Popup {
public:
    Text* text_achievementName = nullptr;
    Image* image_achievementIcon = nullptr;
    Text* text_achievementContent = nullptr;
    Text* text_achievementProgress = nullptr;
    Text* text_gem = nullptr;
    GameObject* obj_buttonClaim = nullptr;
    const AchievementData* acv = nullptr;

    void ShowAchievement(const AchievementData* achievement);
    // Pays a reached, unclaimed achievement once, saves, confirms; then closes and
    // redraws the list.
    void OnClaim();
};
