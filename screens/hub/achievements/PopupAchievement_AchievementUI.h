#pragma once
// One entry of the achievement list: icon (greyed until claimed), name, and either the
// progress or the mark that it can be claimed. A press opens the detail popup.
#include "platform/scene/Component.h"

class AchievementData;
class GameObject;
class Image;
class Text;

class PopupAchievement_AchievementUI : public Component {
public:
    Image* image_icon = nullptr;
    Text* text_achievementName = nullptr;
    Text* text_achievementProgress = nullptr;
    GameObject* button_claim = nullptr;
    const AchievementData* acv = nullptr;

    // None hides the cell.
    void Load(const AchievementData* achievement);
    void OnClick();
};
