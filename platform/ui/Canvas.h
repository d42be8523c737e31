#pragma once
// The root of a UI tree. Roots are drawn in their sibling order, except that a root's
// Canvas sortingOrder puts it above roots of a lower order (a stable sort).
#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

class Canvas : public Component {
public:
    int sortingOrder = 0;

    // The portrait reference canvas every screen is laid out on.
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;
    static Vector2 Size() { return {kWidth, kHeight}; }
    static Rect ScreenRect() { return {0.0f, 0.0f, kWidth, kHeight}; }
};
