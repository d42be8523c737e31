/*
 * Shows a message, counts its time down frame by frame and hides it early when the count of
 * presses changes.
 */
#include "screens/hub/inventory/ScreenNotice.h"

#include "core/ui/ExtensionClass.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

void ScreenNotice::Show(const std::string& message) {
    if (text_notice) text_notice->SetText(message);
    ExtensionClass::SetActiveSelf(object_notice, true);
    left_ = showTime;
    // The press that led to this message has already gone down.
    pressesAtShow_ = EventSystem::PressCount();
}

void ScreenNotice::HideNow() {
    left_ = 0;
    ExtensionClass::SetActiveSelf(object_notice, false);
}

void ScreenNotice::Update() {
    // Zero or below means no countdown is running; HideNow sets 0 to end it.
    if (left_ <= 0) return;
    if (EventSystem::PressCount() != pressesAtShow_) {
        HideNow();
        return;
    }
    // Unscaled time, so a stopped game clock does not keep the message up.
    left_ -= Time::unscaledDeltaTime();
    if (left_ <= 0) HideNow();
}
