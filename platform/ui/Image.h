#pragma once
// A sprite drawn in the object's rect, tinted by the colour.
// Sprites are names of images under the data folder ("Sprites/<name>.png").
#include <string>

#include "platform/ui/Graphic.h"

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    std::string sprite;  // empty: a plain box of the colour
    FillMethod fillMethod = FillMethod::None;
    // Horizontal: 0 fills from the left, 1 from the right; Vertical: 0 from the bottom,
    // 1 from the top; Radial: 0 clockwise from the top, 1 counter-clockwise.
    int fillOrigin = 0;
    bool preserveAspect = false;
    bool grey = false;  // drawn in grey tones (locked or unavailable things)

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1; NaN gives 0

    void SetSprite(std::string name) { sprite = std::move(name); }
    void SetColor(Color c) { color = c; }

private:
    float fillAmount_ = 1.0f;
};
