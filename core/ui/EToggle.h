/*
 * Keeps the flag and the marker object in step, with both Toggle overloads going through
 * SetIsEnabled.
 */
#pragma once
// An on/off marker: toggleObj is shown while the toggle is on.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class EToggle : public Component {
public:
    GameObject* toggleObj = nullptr;
    int value = 0;
    bool isEnable = false;

    bool IsEnabled() const { return isEnable; }
    void SetIsEnabled(bool enabled) {
        isEnable = enabled;
        // Compares with the object's own state, not the old flag, so repeating a value still
        // corrects the marker.
        if (toggleObj && toggleObj->activeSelf() != enabled) toggleObj->SetActive(enabled);
    }
    void Toggle(bool enabled) { SetIsEnabled(enabled); }
    void Toggle() { SetIsEnabled(!isEnable); }
    int Value() const { return value; }
};
