/*
 * Walks the active object tree in draw order and hands the visitor one state per object. ForEach
 * sorts the roots and starts them all from the same screen-wide state. Visit derives an object's
 * state from its parent's, calls the visitor, then recurses into the children with that result.
 * Alpha, raycast blocking and the disabled look travel down by value, so one sibling's settings do
 * not leak into the next.
 */
#include "platform/ui/UIWalk.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIRoles.h"

// Rects that do not overlap give a zero size, not a negative one: x 0 to 100 against x 150 to 200
// gives x0 = 150 and x1 = 100, so the width is 0.
Rect UIWalk::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

namespace {

// `frame` is the parent's rect frame (the canvas's for a root), passed down so that no
// object climbs to the canvas again for its own.
void Visit(GameObject* object, const UIWalkState& parent, const RectTransform::Frame& frame,
           const std::function<void(const UIWalkState&)>& visit) {
    if (!object->activeSelf() || object->isDestroyed()) return;
    UIWalkState s;
    s.object = object;
    s.depth = parent.depth + 1;
    s.clip = parent.clip;
    s.alpha = parent.alpha;
    s.blocksRaycasts = parent.blocksRaycasts;
    s.disabledLook = parent.disabledLook;
    const RectTransform* rt = nullptr;
    bool clipsChildren = false;
    object->ForEachComponent([&](Component* c) {
        const UIRoles& roles = UIRolesOf(c);
        // The static_cast relies on the role, which comes from a dynamic_cast on the same run-time
        // type. The first RectTransform found is the one used.
        if (roles.rectTransform && !rt) rt = static_cast<const RectTransform*>(c);
        if (roles.selectable) {
            auto* control = static_cast<const Selectable*>(c);
            if (control->enabled() && !control->interactable) s.disabledLook = true;
        }
        if (roles.canvasGroup) {
            auto* g = static_cast<const CanvasGroup*>(c);
            if (g->enabled()) {
                // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Raycasts can only be switched
                // off on the way down, so a group cannot restore what one above it turned off.
                s.alpha *= g->alpha;
                if (!g->blocksRaycasts) s.blocksRaycasts = false;
            }
        }
        clipsChildren = clipsChildren || roles.clipsChildren;
    });
    // An object without a RectTransform takes over its parent's frame, so its children are placed
    // as if they hung directly under that parent.
    const RectTransform::Frame own = rt ? ChildFrame(frame, *rt) : frame;
    s.rect = own.world;
    s.scale = own.scale;
    visit(s);
    UIWalkState forChildren = s;
    // A mask limits its children and not itself, so the visitor has already received the object's
    // own state with the clip from above. Nested masks can only narrow the area.
    if (clipsChildren) forChildren.clip = UIWalk::Intersect(s.clip, s.rect);
    // By index: a visitor that changes the tree cannot make this read freed memory.
    for (int i = 0; i < object->childCount(); ++i) Visit(object->GetChild(i), forChildren, own, visit);
}

int SortingOrder(GameObject* root) {
    Canvas* c = root->GetComponent<Canvas>();
    return c ? c->sortingOrder : 0;
}

}  // namespace

void UIWalk::ForEach(const std::function<void(const UIWalkState&)>& visit) {
    std::vector<GameObject*> roots = GameObject::Roots();
    std::stable_sort(roots.begin(), roots.end(),
                     [](GameObject* a, GameObject* b) { return SortingOrder(a) < SortingOrder(b); });
    UIWalkState top;
    top.rect = Canvas::ScreenRect();
    top.clip = Canvas::ScreenRect();
    // Visit adds one to the parent's depth, so -1 here gives the roots depth 0.
    top.depth = -1;
    const RectTransform::Frame canvas{Canvas::ScreenRect(), {1, 1}, Canvas::Size()};
    for (GameObject* root : roots) Visit(root, top, canvas, visit);
}
