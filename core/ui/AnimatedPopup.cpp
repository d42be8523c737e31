/*
 * Delays the close report until the hide animation has played, using a routine that a later call
 * can cancel.
 */
#include "core/ui/AnimatedPopup.h"

#include "core/ui/UISystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Animator.h"

void AnimatedPopup::Show() {
    // A popup shown again during its hide animation must not be closed by the old routine.
    StopRoutine(closing_);
    Popup::Show();
    if (animator) animator->Play(key_show);
}

void AnimatedPopup::ForceClose() {
    StopRoutine(closing_);
    closing_ = StartRoutine(Closing());
    if (!closing_ && !gameObject()->activeInHierarchy()) {
        // Already hidden: nothing to animate, report at once.
        UISystem::PopupCloseCallback(this);
        gameObject()->SetActive(false);
    }
}

Routine AnimatedPopup::Closing() {
    if (animator) animator->Play(key_hide);
    co_await EndOfFrame{};
    // Read a frame after Play, so that the hide state is current; 0.5 s of animation closes after
    // 0.7 s.
    float length = animator ? animator->GetCurrentStateLength() : 0.0f;
    co_await Wait{length + 0.2f};
    UISystem::PopupCloseCallback(this);
    gameObject()->SetActive(false);
}
