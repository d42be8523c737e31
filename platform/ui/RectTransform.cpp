/*
 * Turns anchors, pivot, offset and scale into rectangles on the canvas. ComputeFrame recurses up
 * the parents to the canvas frame, then applies ChildFrame on the way back down, so each step has
 * its parent's finished frame. Nothing is cached here: a size or position query walks the whole
 * ancestor chain again and sees the current field values.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/RectFrame.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

void RectTransform::SetRect(float x, float y, float w, float h) {
    anchorMin = {0, 0};
    anchorMax = {0, 0};
    pivot = {0, 0};
    anchoredPosition = {x, y};
    sizeDelta = {w, h};
}

// The offset makes up for uneven margins: with left 10 and right 20 in a 400-wide parent,
// sizeDelta.x is -30 and the offset -5, so ChildFrame gives a width of 370, the pivot at 195 and
// the left edge at 10.
void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::SetAnchoredBox(Vector2 anchor, Vector2 size, Vector2 offset) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = {0.5f, 0.5f};
    sizeDelta = size;
    anchoredPosition = offset;
}

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

namespace {

RectTransform::Frame CanvasFrame() { return {Canvas::ScreenRect(), {1, 1}, Canvas::Size()}; }

RectTransform::Frame ComputeFrame(const GameObject* object) {
    if (!object) return CanvasFrame();
    RectTransform* rt = object->GetComponent<RectTransform>();
    RectTransform::Frame parent = ComputeFrame(object->parent());
    if (!rt) return parent;
    return ChildFrame(parent, *rt);
}

}  // namespace

RectTransform::Frame ChildFrame(const RectTransform::Frame& parent, const RectTransform& rt) {
    const Vector2 psize = parent.localSize;
    float x0 = rt.anchorMin.x * psize.x, x1 = rt.anchorMax.x * psize.x;
    float y0 = rt.anchorMin.y * psize.y, y1 = rt.anchorMax.y * psize.y;
    float w = (x1 - x0) + rt.sizeDelta.x;
    float h = (y1 - y0) + rt.sizeDelta.y;
    float pivotX = x0 + (x1 - x0) * rt.pivot.x + rt.anchoredPosition.x;
    float pivotY = y0 + (y1 - y0) * rt.pivot.y + rt.anchoredPosition.y;

    RectTransform::Frame f;
    f.scale = {parent.scale.x * rt.scale.x, parent.scale.y * rt.scale.y};
    f.localSize = {w, h};
    // The pivot point lies in the parent's units, so it takes the parent's scale; the size takes
    // the accumulated scale. This keeps the pivot in place when the rect itself is scaled.
    float worldPivotX = parent.world.x + pivotX * parent.scale.x;
    float worldPivotY = parent.world.y + pivotY * parent.scale.y;
    f.world.width = w * f.scale.x;
    f.world.height = h * f.scale.y;
    f.world.x = worldPivotX - rt.pivot.x * f.world.width;
    f.world.y = worldPivotY - rt.pivot.y * f.world.height;
    return f;
}

RectTransform::Frame RectTransform::FrameOf(const GameObject* object) { return ComputeFrame(object); }

Vector2 RectTransform::localSize() const { return ComputeFrame(gameObject()).localSize; }
Rect RectTransform::worldRect() const { return ComputeFrame(gameObject()).world; }
Vector2 RectTransform::worldScale() const { return ComputeFrame(gameObject()).scale; }
