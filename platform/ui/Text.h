#pragma once
// A rich-text label (markup in RichText.h). Labels do not catch pointer input unless
// raycastTarget is set, so a click on a button's label presses the button below it.
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    int fontSize = 28;
    bool bold = false;
    bool wrap = true;
    // Shrinks the text to fit the label's rect: drawn at the largest size from fontSize
    // down to minFontSize at which every line fits the width and all lines the height.
    bool bestFit = false;
    int minFontSize = 12;
    TextAlign alignment = TextAlign::MiddleCenter;

    const std::string& text() const { return text_; }
    void SetText(std::string markup) { text_ = std::move(markup); }
    // What the player reads: the text with its tags removed.
    std::string plainText() const;

private:
    std::string text_;
};

// Sets the text of a label the layout may not have: a missing (null) label is skipped.
inline void SetLabel(Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}
