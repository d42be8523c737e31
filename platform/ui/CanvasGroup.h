#pragma once
// Fades and gates a whole subtree: alpha multiplies the drawing of everything below;
// interactable off makes every control below unpressable; blocksRaycasts off lets
// pointer input pass through the subtree to what lies under it.
#include "platform/scene/Component.h"

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
