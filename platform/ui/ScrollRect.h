#pragma once
// A scroll view: its own rect is the viewport (children are clipped to it) and
// `content` moves inside it. Normalized positions: vertical 1 is the top, 0 the
// bottom; horizontal 0 is the left edge.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class RectTransform;

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    void ScrollToTop() { SetVerticalNormalizedPosition(1.0f); }
    // Moves the content by canvas units (positive: shows what lies further down/right).
    void ScrollBy(float dx, float dy);
};
