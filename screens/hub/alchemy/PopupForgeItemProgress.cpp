/*
 * Runs the progress bar of an enhance as a routine that fills the bar, calls the callback once,
 * waits and closes the popup. The callback reports back through SetResult or SetMessage, which
 * swap the bar for text during that last wait.
 */
#include "screens/hub/alchemy/PopupForgeItemProgress.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "core/utils/Utils.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PopupForgeItemProgress::OnPostShow() {
    callbackWaiting = nullptr;
    // An earlier run may still be waiting to close the popup; left alive, it would close this new
    // showing.
    StopRoutine(showing_);
    showing_ = StartRoutine(Showing());
}

void PopupForgeItemProgress::SetResult(bool isSuccess) {
    SetMessage(isSuccess ? "<color=green>Success!</color>" : "<color=red>Failure!</color>");
}

void PopupForgeItemProgress::SetMessage(const std::string& message) {
    // Without a framed bar object, the fill image itself is hidden.
    ExtensionClass::SetActiveSelf(
        object_bar ? object_bar : (image_forgeProgress ? image_forgeProgress->gameObject() : nullptr), false);
    if (text_forgeResult) {
        text_forgeResult->SetText(message);
        ExtensionClass::SetActiveSelf(text_forgeResult->gameObject(), true);
    }
}

Routine PopupForgeItemProgress::Showing() {
    ExtensionClass::SetActiveSelf(
        object_bar ? object_bar : (image_forgeProgress ? image_forgeProgress->gameObject() : nullptr), true);
    if (text_forgeResult) ExtensionClass::SetActiveSelf(text_forgeResult->gameObject(), false);
    float timer = 0;
    // After 0.25 of a 1.0 second run the bar is a quarter full. A progressTime of 0 skips the
    // loop, so it is never divided by.
    while (timer < progressTime) {
        if (image_forgeProgress) image_forgeProgress->SetFillAmount(timer / progressTime);
        co_await Utils::Yielder::waitForEndOfFrame();
        timer += Time::deltaTime();
    }
    if (image_forgeProgress) image_forgeProgress->SetFillAmount(1.0f);
    if (callbackWaiting) {
        // Taken first: the enhance may show this popup again.
        OnAction<> action = std::move(callbackWaiting);
        callbackWaiting = nullptr;
        action();
    }
    co_await Utils::Yielder::GetTimeYielder(waitTime);
    // Through the screen manager, so the popup stack (and the back key) stay right.
    UISystem::ClosePopup(this);
}
