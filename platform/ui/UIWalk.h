#pragma once
// The UI in draw order: roots by Canvas sorting order (stable), then depth first in
// sibling order, parents before children. Objects not active in the hierarchy are
// left out with their subtrees. Used by drawing and by hit testing alike.
#include <functional>

#include "platform/ui/Geometry.h"

class GameObject;

struct UIWalkState {
    GameObject* object = nullptr;
    Rect rect;                   // on the canvas
    Vector2 scale{1, 1};         // accumulated
    Rect clip;                   // masks above (canvas rect when none)
    float alpha = 1.0f;          // CanvasGroup alphas multiplied
    bool blocksRaycasts = true;  // no CanvasGroup above turns raycasts off
    // A control on the object or above it cannot be pressed (its own interactable
    // flag is off): its graphics are drawn greyed and faded, as a player expects of a
    // disabled button.
    bool disabledLook = false;
    int depth = 0;
};

namespace UIWalk {
void ForEach(const std::function<void(const UIWalkState&)>& visit);
Rect Intersect(const Rect& a, const Rect& b);
}  // namespace UIWalk
