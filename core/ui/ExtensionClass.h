#pragma once
#include "platform/scene/GameObject.h"

struct ExtensionClass {
    // Sets the object's own active state only when it differs, so no enable/disable
    // hooks run for nothing.
    static void SetActiveSelf(GameObject* object, bool isActive) {
        if (object && object->activeSelf() != isActive) object->SetActive(isActive);
    }
};
