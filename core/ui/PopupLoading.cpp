#include "core/ui/PopupLoading.h"

#include <string>

#include "platform/ui/Text.h"

namespace {

// Ends when the popup's object is deactivated (routines stop with their object).
Routine LoadingDots(Text* label, float interval) {
    std::string text = "Loading";
    int count = 0;
    co_await Wait{interval};
    for (;;) {
        ++count;
        if (count > 5) {
            count = 0;
            text = "Loading";
        } else {
            text += ".";
        }
        if (label) label->SetText(text);
        co_await Wait{interval};
    }
}

}  // namespace

// A second Show while open restarts the dots instead of running two animations on
// one label.
void PopupLoading::Show() {
    Popup::Show();
    StopRoutine(dots_);
    dots_ = StartRoutine(LoadingDots(loadingText, m_updateTime));
}

void PopupLoading_Old::Show() {
    Popup::Show();
    StopRoutine(dots_);
    dots_ = StartRoutine(LoadingDots(loadingText, m_updateTime));
}
