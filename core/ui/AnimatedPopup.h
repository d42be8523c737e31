#pragma once
// A popup with show and hide animation states. Closing plays the hide state and
// reports the close only once it has played (its length plus 0.2 s); until then the
// popup counts as open.
#include <string>

#include "core/ui/Popup.h"
#include "platform/routine/Routine.h"

class Animator;

class AnimatedPopup : public Popup {
public:
    Animator* animator = nullptr;
    std::string key_show;
    std::string key_hide;

    void Show() override;
    void ForceClose() override;

private:
    Routine Closing();
    RoutineHandle closing_;
};
