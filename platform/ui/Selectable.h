#pragma once
// Base of the controls a player presses (Button, Toggle, InputField).
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    void SetInteractable(bool value) { interactable = value; }

    // Enabled, active, its own flag, and every CanvasGroup above allows interaction.
    bool IsInteractable() const override;
};

namespace UIGroups {
// False when a CanvasGroup on the object or above it has interactable off.
bool AllowsInteraction(const GameObject* object);
// Product of the alphas of the CanvasGroups on the object and above it.
float Alpha(const GameObject* object);
}  // namespace UIGroups
