/*
 * Takes a snapshot of what a layout group's placement depends on and later tells whether the live
 * state still equals it. Record fills the snapshot and Match compares against it; both go through
 * SettingsOf and PlacementOf, so the two sides hold the same fields. Until a Record has seen a
 * game object, Match answers false.
 */
#include "platform/ui/LayoutInputs.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

LayoutInputs::Settings LayoutInputs::SettingsOf(const LayoutGroup& g) {
    return {g.kind, g.padding, g.spacing, g.lineSpacing, g.cellSize, g.columns, g.controlCrossSize, g.fitContent};
}

// A rect's scale is left out because a local size, as ChildFrame computes it, does not depend on
// scale.
LayoutInputs::Placement LayoutInputs::PlacementOf(const RectTransform& r) {
    return {r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta};
}

void LayoutInputs::Record(const LayoutGroup& group) {
    const GameObject* o = group.gameObject();
    recorded_ = o != nullptr;
    if (!o) return;
    components_ = o->componentsVersion();
    settings_ = SettingsOf(group);
    self_ = o->GetComponent<RectTransform>();
    // Without a rect, selfPlacement_ and parentSize_ keep their old values; Match returns before
    // reading them.
    if (self_) {
        selfPlacement_ = PlacementOf(*self_);
        parentSize_ = RectTransform::FrameOf(o->parent()).localSize;
    }
    children_.clear();
    for (GameObject* k : o->childrenView()) {
        RectTransform* rect = k->GetComponent<RectTransform>();
        children_.push_back({k, k->creationOrder(), k->componentsVersion(), k->activeSelf(), rect,
                             rect ? PlacementOf(*rect) : Placement{}});
    }
}

bool LayoutInputs::Match(const LayoutGroup& group) const {
    const GameObject* o = group.gameObject();
    // The version check must come first: it vouches for the self_ pointer dereferenced below.
    if (!recorded_ || !o || o->componentsVersion() != components_ || !(SettingsOf(group) == settings_)) return false;
    if (!self_) return true;  // a rect added since would have changed the version
    if (!(PlacementOf(*self_) == selfPlacement_) || !(RectTransform::FrameOf(o->parent()).localSize == parentSize_))
        return false;
    const std::vector<GameObject*>& kids = o->childrenView();
    if (kids.size() != children_.size()) return false;
    for (size_t i = 0; i < kids.size(); ++i) {
        const Child& c = children_[i];
        const GameObject* k = kids[i];
        // These checks run before c.rect is dereferenced, since that pointer is good only while
        // they hold.
        if (k != c.object || k->creationOrder() != c.order || k->componentsVersion() != c.components ||
            k->activeSelf() != c.active)
            return false;
        // Inactive children are not placed, so whatever moves them is no change.
        if (c.active && c.rect && !(PlacementOf(*c.rect) == c.placement)) return false;
    }
    return true;
}
