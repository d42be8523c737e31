#pragma once
// One on/off switch of the settings popup: an image showing the shared on or off
// sprite, and a callback run when the player flips it (not when the screen sets it).
#include <string>

#include "core/ui/OnAction.h"
#include "platform/scene/Component.h"

class Image;

class PopupSettings_Toggle : public Component {
public:
    // Shared by every toggle; the settings popup sets them after its registration.
    static std::string sprite_on;
    static std::string sprite_off;

    Image* image_toggle = nullptr;
    OnValueChange<bool> callback;
    bool isOn = false;

    bool IsOn() const { return isOn; }
    // Stores the value and shows its sprite; the callback does not run.
    void SetIsOn(bool value);
    // Bound to the toggle's button: flips the value, then runs the callback.
    void Toggle();
    void SetCallback(OnValueChange<bool> action) { callback = std::move(action); }
};
