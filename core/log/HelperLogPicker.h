#pragma once
// A hidden touch area: two touches closer together than doubleClickTime (game time)
// show the in-game log.
#include "core/log/HelperLog.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class HelperLogPicker : public Component {
public:
    float doubleClickTime = 0.5f;  // scene data
    float lastTime = 0;
    Ref<HelperLog> log;  // the helper system's log, found on first activation if unset

    // Listens to a PointerDownArea on the same object when there is one.
    void Awake() override;
    void OnTouch();
};
