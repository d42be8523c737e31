#include "platform/ui/UIWalk.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

Rect UIWalk::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

namespace {

void Visit(GameObject* object, const UIWalkState& parent, const std::function<void(const UIWalkState&)>& visit) {
    if (!object->activeSelf() || object->isDestroyed()) return;
    UIWalkState s;
    s.object = object;
    s.depth = parent.depth + 1;
    if (object->GetComponent<RectTransform>()) {
        RectTransform::Frame f = RectTransform::FrameOf(object);
        s.rect = f.world;
        s.scale = f.scale;
    } else {
        s.rect = parent.rect;
        s.scale = parent.scale;
    }
    s.clip = parent.clip;
    s.alpha = parent.alpha;
    s.blocksRaycasts = parent.blocksRaycasts;
    s.disabledLook = parent.disabledLook;
    for (Selectable* control : object->GetComponents<Selectable>())
        if (control->enabled() && !control->interactable) s.disabledLook = true;
    for (CanvasGroup* g : object->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        s.alpha *= g->alpha;
        if (!g->blocksRaycasts) s.blocksRaycasts = false;
    }
    visit(s);
    UIWalkState forChildren = s;
    if (object->GetComponent<RectMask>() || object->GetComponent<ScrollRect>())
        forChildren.clip = UIWalk::Intersect(s.clip, s.rect);
    for (GameObject* child : object->children()) Visit(child, forChildren, visit);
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
    top.depth = -1;
    for (GameObject* root : roots) Visit(root, top, visit);
}
