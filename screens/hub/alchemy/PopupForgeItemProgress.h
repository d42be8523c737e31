#pragma once
// The short progress bar of an enhance. When the bar is full it runs the enhance (the
// callback), which sets the result text, and closes a moment later. Closed before the
// bar is full (the back key), nothing happens.
#include <string>

#include "core/ui/OnAction.h"
#include "core/ui/Popup.h"
#include "platform/routine/Routine.h"

class GameObject;
class Image;
class Text;

class PopupForgeItemProgress : public Popup {
public:
    GameObject* object_bar = nullptr;  // the bar with its frame
    Image* image_forgeProgress = nullptr;
    Text* text_forgeResult = nullptr;
    float progressTime = 1.0f;
    float waitTime = 1.0f;
    OnAction<> callbackWaiting;

    void SetCallback(OnAction<> action) { callbackWaiting = std::move(action); }
    void OnPostShow() override;
    void SetResult(bool isSuccess);
    // Another outcome in place of the roll (the enhance was refused).
    void SetMessage(const std::string& message);

private:
    Routine Showing();
    RoutineHandle showing_;
};
