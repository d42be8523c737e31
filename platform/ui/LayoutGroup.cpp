/*
 * Places the children of layout groups in columns, rows or grids. Constructors and destructors
 * keep a list of the existing groups, from which RebuildAll makes an order sorted deepest first
 * and kept until groups or parents change. It then visits the active groups, and each one places
 * its children only if its recorded inputs no longer match, or if forced. Deepest first matters
 * because a group with fitContent sets its own size, which the group around it then reads.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutInputs.h"
#include "platform/ui/RectTransform.h"

namespace {

// Every layout group that exists, so that a rebuild need not search the world for them.
// Never freed: a group destroyed at exit must still find it.
std::vector<LayoutGroup*>& Groups() {
    static auto* groups = new std::vector<LayoutGroup*>();
    return *groups;
}

// The groups in rebuild order, sorted again only when groups come or go or an object
// changes parent (depths are all the order reads that can change).
struct Due {
    int depth;
    LayoutGroup* group;
};
struct RebuildOrder {
    std::vector<Due> groups;
    bool stale = true;
    // GameObject::ReparentCount() at the last sort; a different count means depths may have
    // changed.
    std::uint64_t reparents = 0;
};
// Never freed either, because ~LayoutGroup still writes to it at exit.
RebuildOrder& Order() {
    static auto* order = new RebuildOrder();
    return *order;
}

// Counts the object itself, so a root has depth 1.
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
    // The position is that of the pivot: x = 10, w = 100 and pivot.x = 0.5 give 60, which puts the
    // left edge at 10.
    rt->anchoredPosition = {x + rt->pivot.x * w, y + rt->pivot.y * h};
}

}  // namespace

LayoutGroup::LayoutGroup() : inputs_(std::make_unique<LayoutInputs>()) {
    Groups().push_back(this);
    Order().stale = true;
}

LayoutGroup::~LayoutGroup() {
    auto& groups = Groups();
    groups.erase(std::remove(groups.begin(), groups.end(), this), groups.end());
    // The sorted list still holds this pointer; marking it stale makes RebuildAll drop it before
    // the next use.
    Order().stale = true;
}

void LayoutGroup::RebuildIfChanged() {
    if (!inputs_->Match(*this)) Rebuild();
}

void LayoutGroup::Rebuild() {
    ++rebuilds_;
    PlaceChildren();
    // Recorded after placing, which writes the children's rects and perhaps this group's own size;
    // a record made earlier could already be out of date.
    inputs_->Record(*this);
}

void LayoutGroup::PlaceChildren() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const Vector2 size = self->localSize();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;

    // Shared by all groups, so PlaceChildren must not be entered again while it runs. The pointers
    // are meant for this call only.
    static std::vector<RectTransform*> items;  // kept: placing allocates nothing
    items.clear();
    for (GameObject* child : gameObject()->childrenView()) {
        // Inactive children take no slot, so the others close the gap.
        if (!child->activeSelf()) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) items.push_back(rt);
    }

    float extent = 0;  // along the main axis, padding included
    switch (kind) {
        case LayoutKind::Column: {
            // Padding 10 at both ends, spacing 5 and two children 40 high: they start at 10 and
            // 55, y ends at 95 and extent is 105.
            float y = padding.top;
            for (size_t i = 0; i < items.size(); ++i) {
                RectTransform* rt = items[i];
                Vector2 s = rt->localSize();
                // Without controlCrossSize the child keeps its own width; its height is kept
                // either way.
                float w = controlCrossSize ? innerW : s.x;
                if (i > 0) y += spacing;
                Place(rt, padding.left, y, w, s.y);
                y += s.y;
            }
            extent = y + padding.bottom;
            break;
        }
        case LayoutKind::Row: {
            // Same as the column with the axes swapped; the spacing goes before each child but the
            // first.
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
                // The added spacing makes up for the last column having none after it: width 320,
                // cells 100 and spacing 10 give 330 / 110 = 3 columns, where 320 / 110 would give
                // 2. A step of 0 or less is never divided by.
                float fit = cellSize.x + spacing > 0 ? std::floor((innerW + spacing) / (cellSize.x + spacing)) : 1;
                // A group narrower than one cell still gets one column, which also keeps the % and
                // / below from dividing by 0.
                cols = std::max(1, static_cast<int>(fit));
            }
            int rows = 0;
            for (size_t i = 0; i < items.size(); ++i) {
                // With 3 columns, item 6 lands in column 0 of row 2, and rows becomes 3.
                int col = static_cast<int>(i) % cols;
                int row = static_cast<int>(i) / cols;
                rows = row + 1;
                Place(items[i], padding.left + col * (cellSize.x + spacing),
                      padding.top + row * (cellSize.y + lineSpacing), cellSize.x, cellSize.y);
            }
            // Three rows of 50 with lineSpacing 10 take 150 + 20 = 170 plus padding. The max keeps
            // an empty grid from subtracting a gap.
            extent = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * lineSpacing;
            break;
        }
    }

    // sizeDelta is what is added to the span between the anchors. Stretched over a parent 600 high
    // with an extent of 400, it becomes -200; with equal anchors the span is 0 and it is the
    // extent itself.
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

void LayoutGroup::RebuildAll(bool force) {
    RebuildOrder& order = Order();
    if (order.stale || order.reparents != GameObject::ReparentCount()) {
        order.groups.clear();
        for (LayoutGroup* g : Groups())
            if (g->gameObject()) order.groups.push_back({Depth(g->gameObject()), g});
        // Ties fall back to creation order and then attach order, so the result does not depend on
        // how Groups() happens to be arranged.
        std::sort(order.groups.begin(), order.groups.end(), [](const Due& a, const Due& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            const GameObject *oa = a.group->gameObject(), *ob = b.group->gameObject();
            if (oa != ob) return oa->creationOrder() < ob->creationOrder();
            return a.group->attachOrder() < b.group->attachOrder();
        });
        order.stale = false;
        order.reparents = GameObject::ReparentCount();
    }
    // Rebuilds destroy nothing and re-parent nothing, so the list holds while it runs.
    for (const Due& d : order.groups) {
        LayoutGroup* g = d.group;
        // Checked on every run and not when sorting, because enabling or activating a group does
        // not mark the order stale here.
        if (g->isDestroyed() || !g->enabled() || !g->gameObject()->activeInHierarchy()) continue;
        if (force)
            g->Rebuild();
        else
            g->RebuildIfChanged();
    }
}
