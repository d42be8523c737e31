#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

// Every layout group that exists, so that a rebuild need not search the world for them.
// Never freed: a group destroyed at exit must still find it.
std::vector<LayoutGroup*>& Groups() {
    static auto* groups = new std::vector<LayoutGroup*>();
    return *groups;
}

int Depth(const GameObject* o) {
    int d = 0;
    for (; o; o = o->parent()) ++d;
    return d;
}

// Places a child top-left at (x, y) with size (w, h) in its parent's units.
void Place(RectTransform* rt, float x, float y, float w, float h) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    // Keep the child's pivot, so its own scale animations stay centred.
    rt->sizeDelta = {w, h};
    rt->anchoredPosition = {x + rt->pivot.x * w, y + rt->pivot.y * h};
}

}  // namespace

LayoutGroup::LayoutGroup() { Groups().push_back(this); }

LayoutGroup::~LayoutGroup() {
    auto& groups = Groups();
    groups.erase(std::remove(groups.begin(), groups.end(), this), groups.end());
}

void LayoutGroup::Rebuild() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const Vector2 size = self->localSize();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;

    std::vector<RectTransform*> items;
    for (GameObject* child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) items.push_back(rt);
    }

    float extent = 0;  // along the main axis, padding included
    switch (kind) {
        case LayoutKind::Column: {
            float y = padding.top;
            for (size_t i = 0; i < items.size(); ++i) {
                RectTransform* rt = items[i];
                Vector2 s = rt->localSize();
                float w = controlCrossSize ? innerW : s.x;
                if (i > 0) y += spacing;
                Place(rt, padding.left, y, w, s.y);
                y += s.y;
            }
            extent = y + padding.bottom;
            break;
        }
        case LayoutKind::Row: {
            float x = padding.left;
            for (size_t i = 0; i < items.size(); ++i) {
                RectTransform* rt = items[i];
                Vector2 s = rt->localSize();
                float h = controlCrossSize ? innerH : s.y;
                if (i > 0) x += spacing;
                Place(rt, x, padding.top, s.x, h);
                x += s.x;
            }
            extent = x + padding.right;
            break;
        }
        case LayoutKind::Grid: {
            int cols = columns;
            if (cols <= 0) {
                float fit = cellSize.x + spacing > 0 ? std::floor((innerW + spacing) / (cellSize.x + spacing)) : 1;
                cols = std::max(1, static_cast<int>(fit));
            }
            int rows = 0;
            for (size_t i = 0; i < items.size(); ++i) {
                int col = static_cast<int>(i) % cols;
                int row = static_cast<int>(i) / cols;
                rows = row + 1;
                Place(items[i], padding.left + col * (cellSize.x + spacing),
                      padding.top + row * (cellSize.y + lineSpacing), cellSize.x, cellSize.y);
            }
            extent = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * lineSpacing;
            break;
        }
    }

    if (fitContent) {
        RectTransform::Frame parent = RectTransform::FrameOf(gameObject()->parent());
        if (kind == LayoutKind::Row) {
            float span = (self->anchorMax.x - self->anchorMin.x) * parent.localSize.x;
            self->sizeDelta.x = extent - span;
        } else {
            float span = (self->anchorMax.y - self->anchorMin.y) * parent.localSize.y;
            self->sizeDelta.y = extent - span;
        }
    }
}

void LayoutGroup::RebuildAll() {
    struct Due {
        int depth;
        LayoutGroup* group;
    };
    static std::vector<Due> due;  // kept: a frame like the last allocates nothing
    due.clear();
    for (LayoutGroup* g : Groups()) {
        const GameObject* o = g->gameObject();
        if (o && !g->isDestroyed() && g->enabled() && o->activeInHierarchy()) due.push_back({Depth(o), g});
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        const GameObject *oa = a.group->gameObject(), *ob = b.group->gameObject();
        if (oa != ob) return oa->creationOrder() < ob->creationOrder();
        return a.group->attachOrder() < b.group->attachOrder();
    });
    for (const Due& d : due) d.group->Rebuild();
}
