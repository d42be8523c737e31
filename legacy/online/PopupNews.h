#pragma once
// The first-generation hub's news popup, filled once per scene load from the news host.
// A long text scrolls inside the popup's frame.
#include <string>

#include "core/ui/Popup.h"

class ScrollRect;
class Text;

class PopupNews : public Popup {
public:
    struct Statement {
        static constexpr const char* UNREACHABLE = "The news could not be loaded: the news host cannot be reached.";
    };

    Text* text_news = nullptr;
    // The frame the text scrolls in (the label lies in its content); may be unset.
    ScrollRect* scroll_news = nullptr;

    void Init() override;
    void Show() override;
    void OnNewsCallback(const std::string& text);
    void OnNewsFailed();

private:
    void ShowText(std::string markup);
    // Sizes the label to its drawn lines and shows the text from its top.
    void FitText();
};
