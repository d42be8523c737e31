#include "platform/scene/FrameList.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

bool FrameList::Before(const Component* a, const Component* b) {
    const auto oa = a->gameObject()->creationOrder(), ob = b->gameObject()->creationOrder();
    return oa != ob ? oa < ob : a->attachOrder() < b->attachOrder();
}

void FrameList::Insert(Component* c) {
    auto at = std::lower_bound(items_.begin(), items_.end(), c, Before);
    if (at != items_.end() && *at == c) return;
    const std::ptrdiff_t index = at - items_.begin();
    items_.insert(at, c);
    // The member being visited moved up one place.
    if (walking_ && index <= cursor_) ++cursor_;
}

void FrameList::Erase(Component* c) {
    auto at = std::lower_bound(items_.begin(), items_.end(), c, Before);
    if (at == items_.end() || *at != c) return;
    const std::ptrdiff_t index = at - items_.begin();
    items_.erase(at);
    // Taking out the member being visited, or one before it, moves the rest down one.
    if (walking_ && index <= cursor_) --cursor_;
}

void FrameList::Clear() {
    items_.clear();
    cursor_ = walking_ ? -1 : 0;
}
