#pragma once
// One running-effect cell of a fighter: icon, remaining-duration fill, stack count.
#include <string>

#include "platform/scene/Component.h"

class Image;
class Text;

class PopupCombat_ParticipantUI_EffectUI : public Component {
public:
    Image* image_effectIcon = nullptr;
    Image* image_cooldown = nullptr;
    Text* text_stack = nullptr;

    // Changes the cell's active state only when it differs.
    void SetEnable(bool enable);
    void SetEffectIcon(const std::string& sprite);
    // Below 2 the stack label is hidden.
    void SetStack(int stack);
    void UpdateProgress(float progress);
};
