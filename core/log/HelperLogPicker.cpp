/*
 * Turns touches on the area into a request to show the log, by comparing each touch with the time
 * of the one before.
 */
#include "core/log/HelperLogPicker.h"

#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "platform/ui/PointerDownArea.h"

void HelperLogPicker::Awake() {
    if (!log) log = FindObjectOfType<HelperLog>();
    if (PointerDownArea* area = GetComponent<PointerDownArea>()) {
        Ref<HelperLogPicker> self = this;
        area->onPointerDown.AddListener([self](Vector2) {
            if (HelperLogPicker* picker = self.get()) picker->OnTouch();
        });
    }
}

void HelperLogPicker::OnTouch() {
    float now = Time::time();
    // With doubleClickTime 0.4, touches at 10.0 and 10.3 show the log, while 10.0 and 10.5 do not.
    if (now - lastTime < doubleClickTime) {
        if (HelperLog* helper = log.get()) helper->ShowLog(true);
    }
    lastTime = now;
}
