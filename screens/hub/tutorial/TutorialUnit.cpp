/*
 * Plays a unit's steps one at a time. StartTutorial hides the step objects and starts TypeStep for
 * the first step; Tap then either completes the text being typed or moves on, and after the last
 * step passes the id to PopupTutorial. The routine and Tap share isWriting, which decides what a
 * tap means.
 */
#include "screens/hub/tutorial/TutorialUnit.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/hub/tutorial/PopupTutorial.h"

void TutorialUnit::Init(PopupTutorial* popup) {
    builder.clear();
    callback = popup;
}

void TutorialUnit::StartTutorial() {
    ExtensionClass::SetActiveSelf(gameObject(), true);
    for (TutorialStep& step : steps) ExtensionClass::SetActiveSelf(step.tutObj, false);
    stepIndex = 0;
    // Points into the vector, so steps must not be resized while the tutorial runs.
    curStep = steps.empty() ? nullptr : &steps[0];
    if (curStep) cour = StartRoutine(TypeStep());
}

Routine TutorialUnit::TypeStep() {
    isWriting = true;
    ExtensionClass::SetActiveSelf(curStep->tutObj, true);
    builder.clear();
    const std::string text = curStep->text;
    for (char c : text) {
        builder += c;
        if (curStep->textObj) curStep->textObj->SetText(builder);
        co_await Wait{updateInterval};
    }
    isWriting = false;
}

void TutorialUnit::Tap() {
    if (!curStep) return;
    if (isWriting) {
        StopRoutine(cour);
        cour = {};
        // The stopped routine never reaches its own reset; left true, the flag would keep every
        // later tap on this step.
        isWriting = false;
        if (curStep->textObj) curStep->textObj->SetText(curStep->text);
        return;
    }
    ExtensionClass::SetActiveSelf(curStep->tutObj, false);
    ++stepIndex;
    if (stepIndex >= static_cast<int>(steps.size())) {
        curStep = nullptr;
        if (auto* popup = UISystem::GetPopup<PopupTutorial>()) popup->CompleteTutorial(id);
        return;
    }
    curStep = &steps[static_cast<size_t>(stepIndex)];
    cour = StartRoutine(TypeStep());
}
