/*
 * Converts between the content's offset and a normalized scroll position. The overhang, content
 * size minus viewport size, is measured afresh on each call, so resized content is taken into
 * account the next time; with either rect missing, the getters return the top or left position and
 * the other methods do nothing.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace {

// std::clamp would pass NaN through, so NaN is mapped to 0 first.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// The content is kept top-left anchored inside the viewport; scrolling moves its
// anchoredPosition by up to the amount it overhangs.

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* view = GetComponent<RectTransform>();
    if (!c || !view) return 1.0f;
    float overhang = c->localSize().y - view->localSize().y;
    if (overhang <= 0) return 1.0f;
    // For content 1000 high in a 400-high viewport the overhang is 600, and an offset of -150
    // gives 1 - 0.25 = 0.75.
    return Clamp01(1.0f + c->anchoredPosition.y / overhang);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* c = content.get();
    RectTransform* view = GetComponent<RectTransform>();
    if (!c || !view) return;
    // Content that fits has no overhang, so any value puts it back at offset 0.
    float overhang = std::max(0.0f, c->localSize().y - view->localSize().y);
    c->anchoredPosition.y = -(1.0f - Clamp01(value)) * overhang;
}

float ScrollRect::horizontalNormalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* view = GetComponent<RectTransform>();
    if (!c || !view) return 0.0f;
    float overhang = c->localSize().x - view->localSize().x;
    if (overhang <= 0) return 0.0f;
    return Clamp01(-c->anchoredPosition.x / overhang);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    RectTransform* c = content.get();
    RectTransform* view = GetComponent<RectTransform>();
    if (!c || !view) return;
    float overhang = std::max(0.0f, c->localSize().x - view->localSize().x);
    c->anchoredPosition.x = -Clamp01(value) * overhang;
}

void ScrollRect::ScrollBy(float dx, float dy) {
    RectTransform* c = content.get();
    RectTransform* view = GetComponent<RectTransform>();
    if (!c || !view) return;
    if (vertical) {
        float overhang = std::max(0.0f, c->localSize().y - view->localSize().y);
        // Offsets run from -overhang at the bottom to 0 at the top; a positive dy lowers the
        // offset, which moves the content up.
        c->anchoredPosition.y = std::clamp(c->anchoredPosition.y - dy, -overhang, 0.0f);
    }
    if (horizontal) {
        float overhang = std::max(0.0f, c->localSize().x - view->localSize().x);
        c->anchoredPosition.x = std::clamp(c->anchoredPosition.x - dx, -overhang, 0.0f);
    }
}
