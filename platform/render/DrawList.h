#pragma once
// What one frame of the UI shows, in draw order: every image and label that draws, with
// the values the renderer reads from it and from the walk above it (rect, mask, alpha,
// greyed look). Two frames with equal lists look the same, so the window only draws a
// frame whose list differs from the last one it drew.
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct DrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    Rect rect;            // on the canvas
    Rect clip;            // masks above
    Vector2 scale{1, 1};  // accumulated
    float alpha = 1.0f;   // canvas groups
    bool disabledLook = false;
    Color color;
    // Image
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    bool grey = false;
    // Text
    std::string text;  // markup
    int fontSize = 0;
    int minFontSize = 0;
    bool bestFit = false;
    bool bold = false;
    bool wrap = true;
    TextAlign alignment = TextAlign::MiddleCenter;

    bool operator==(const DrawItem&) const = default;
};

class DrawList {
public:
    // Rebuilds the layouts and records what the UI shows now. Reuses the list's storage,
    // so a frame like the last one allocates nothing.
    void Capture();

    const std::vector<DrawItem>& items() const { return items_; }
    bool operator==(const DrawList& other) const { return items_ == other.items_; }

private:
    std::vector<DrawItem> items_;
};
