#pragma once
// One skill slot of a fighter in the combat view: the skill's icon and, when the slot
// uses one, a cooldown fill over it.
#include "platform/scene/Component.h"

class Image;

class PopupCombat_ParticipantUI_SkillUI : public Component {
public:
    Image* image_skillIcon = nullptr;
    Image* image_cooldown = nullptr;
    bool useImageCooldown = true;

    // Changes the icon's (and, with a cooldown fill, the fill's) active state only
    // when it differs from the icon's current one.
    void SetEnable(bool enable);
    void SetSkillIcon(const std::string& sprite);
    void UpdateProgress(float progress);
};
