/*
 * Keeps the scene tree: an object points to its parent and lists its children in sibling order,
 * while parentless objects sit in the world's root list. Changes of parent or activity first
 * update the lists and flags, then pass the cached activeInHierarchy_ down the tree, and only then
 * have the world sync the subtree. Path lookups go down the same lists level by level. Components
 * are owned by their object; children are plain pointers.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/time/Time.h"

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Get().NewObject(std::move(name), parent);
}

std::vector<GameObject*> GameObject::Roots() { return World::Get().LiveRoots(); }

std::vector<GameObject*> GameObject::All() { return World::Get().LiveObjects(); }

namespace {

GameObject* FindAmong(const std::vector<GameObject*>& list, std::string_view name) {
    for (GameObject* o : list) {
        if (o->name() == name) return o;
    }
    return nullptr;
}

// Walks "A/B/C" from a starting list of candidates; empty segments are skipped.
GameObject* Walk(std::vector<GameObject*> candidates, std::string_view path) {
    GameObject* found = nullptr;
    // A path without any segment, such as "" or "/", gives null.
    bool any = false;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        // "A//B" yields "A" and leaves "/B", then yields an empty segment and leaves "B", so
        // doubled slashes do no harm.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        any = true;
        // Only the first match on a level is followed: with two siblings named A of which just the
        // second has a child B, "A/B" gives null.
        found = FindAmong(candidates, segment);
        if (!found) return nullptr;
        candidates = found->children();
    }
    return any ? found : nullptr;
}

}  // namespace

GameObject* GameObject::FindPath(std::string_view path) { return Walk(Roots(), path); }

// The search starts at the children, so the path must not begin with this object's own name.
GameObject* GameObject::Find(std::string_view path) const { return Walk(children_, path); }

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // The walk starts at the object itself, so it counts as its own child. SetParent relies on
    // this to refuse the object and its descendants as parent, which would close a loop.
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

namespace {
std::uint64_t reparents = 0;
}  // namespace

std::uint64_t GameObject::ReparentCount() { return reparents; }

bool GameObject::SetParent(GameObject* parent) {
    if (isDestroyed()) return false;
    if (parent && (parent->isDestroyed() || parent->destroying_ || parent->IsChildOf(this))) return false;
    auto& oldList = parent_ ? parent_->children_ : World::Get().RootList();
    // Setting the same parent again is not skipped: it moves the object to the end of the list and
    // counts as a reparent.
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = parent;
    ++reparents;
    (parent ? parent->children_ : World::Get().RootList()).push_back(this);
    RefreshActiveInHierarchy();
    World::Get().SyncSubtree(this);
    return true;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

std::vector<GameObject*>& GameObject::Siblings() { return parent_ ? parent_->children_ : World::Get().RootList(); }

int GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->Siblings();
    auto it = std::find(list.begin(), list.end(), this);
    // An object missing from the list also gives 0, the same as the first sibling.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = Siblings();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index is the final position, clamped after the object is out. In A, B, C, D, moving A to
    // 2 leaves B, C, D and gives B, C, A, D; an index of 9 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::RefreshActiveInHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // so it is for every descendant too
    activeInHierarchy_ = active;
    // The recursion stops at a child that is itself switched off, as its flag was false and stays
    // false.
    for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || isDestroyed()) return;
    activeSelf_ = active;
    // Every flag below is right before any hook runs and looks.
    RefreshActiveInHierarchy();
    World::Get().SyncSubtree(this);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (auto& c : components_) {
        // Destroyed components can still be in components_, for instance after Attach on a
        // destroyed object, so they are filtered out here.
        if (!c->isDestroyed()) out.push_back(c.get());
    }
    return out;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->createdFrame_ = Time::frameCount();
    c->frameHooks_ = frameHooks;
    // FrameList sorts and searches by this number within an object, so it must be set before the
    // sync below and stay unchanged while the component is listed.
    c->attachOrder_ = World::Get().NextAttachOrder();
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (isDestroyed()) {
        // The component is still owned by the destroyed object, but references to it read as null
        // and the world never syncs it here.
        c->MarkDestroyed();
        return;
    }
    World::Get().SyncComponent(c);
}

bool GameObject::keptOnLoad() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    // Only the root's flag counts; one set on a child has no effect while it has a parent.
    return o->keepOnLoad_;
}
