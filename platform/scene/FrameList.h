#pragma once
// The components one frame pass calls (Start, Update or LateUpdate), kept in the order
// the pass calls them: their objects in creation order, then the order they were added.
// The world files a component in and out as it goes live, starts, goes quiet or is
// destroyed, so a frame visits only what it has to call.
//
// A list may change while it is walked, as hooks enable, disable and destroy: a member
// filed in after the one being visited is visited in the same walk, one filed in before
// it waits for the next walk, and one taken out is not visited.
#include <cstddef>
#include <vector>

class Component;

class FrameList {
public:
    void Insert(Component* c);
    void Erase(Component* c);
    void Clear();
    std::size_t size() const { return items_.size(); }

    template <class F>
    void ForEach(F&& visit) {
        walking_ = true;
        for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(items_.size()); ++cursor_)
            visit(items_[static_cast<std::size_t>(cursor_)]);
        walking_ = false;
    }

    // True when a comes before b in the passes' order.
    static bool Before(const Component* a, const Component* b);

private:
    std::vector<Component*> items_;
    std::ptrdiff_t cursor_ = 0;  // index being visited while walking
    bool walking_ = false;
};
