#pragma once
// Position and size of a UI object inside its parent's rect.
//
// Canvas units, y grows downwards. Anchors are fractions of the parent rect ((0,0) its
// top-left, (1,1) its bottom-right); the pivot is a fraction of this rect. As in the
// usual UI model: the anchor span plus sizeDelta gives the size, and the pivot sits at
// the anchor reference point (anchors lerped by the pivot) plus anchoredPosition.
// scale multiplies the rect around its pivot and everything inside it.
// A UI object without a RectTransform fills its parent; a root fills the canvas.
#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};

    // Top-left anchored box at (x, y) of the parent, of size w x h.
    void SetRect(float x, float y, float w, float h);
    // Fills the parent, inset by the margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Fixed size, centred on the anchor point (ax, ay) of the parent, moved by offset.
    void SetAnchoredBox(Vector2 anchor, Vector2 size, Vector2 offset = {0, 0});

    // Size in this rect's own units (before scale).
    Vector2 localSize() const;
    // Rect on the canvas, scale applied.
    Rect worldRect() const;
    // Product of the scales of this rect and its ancestors.
    Vector2 worldScale() const;

    // The transform of an object (null when it has none).
    static RectTransform* Of(const GameObject* object);

    struct Frame {
        Rect world;         // on the canvas
        Vector2 scale;      // accumulated scale
        Vector2 localSize;  // size in own units
    };
    // The frame of any object: its RectTransform's, or its parent's when it has none.
    static Frame FrameOf(const GameObject* object);
};
