#pragma once
// GameObject: a named node of the scene world with its own active flag, a parent,
// ordered children (sibling order is draw order) and components.
//
// Objects are owned by the engine's world: create them with Create, remove them with
// Destroy (platform/scene/Object.h); never delete them. Memory of a destroyed object is
// released at the end of the frame, so raw pointers stay valid until then; keep
// references across frames as Ref<T>.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/EngineObject.h"

class GameObject final : public EngineObject {
public:
    // Active by default. A destroyed parent is ignored (the object becomes a root).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    // Live root objects in sibling order (the top level of the world).
    static std::vector<GameObject*> Roots();
    // Every live object, in creation order.
    static std::vector<GameObject*> All();
    // Path lookup from the roots: "Root/Panel/Button" (inactive objects included).
    static GameObject* FindPath(std::string_view path);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    GameObject* parent() const { return parent_; }
    GameObject* root();
    // Moves the object under parent (null: to the top level), appended as last sibling.
    // Refused (false) when parent is this object, one of its descendants, or destroyed.
    bool SetParent(GameObject* parent);
    // Live children in sibling order (a copy: safe to destroy children while iterating).
    std::vector<GameObject*> children() const { return children_; }
    // The same without a copy, for the walks of every frame: valid until the children change.
    const std::vector<GameObject*>& childrenView() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    bool IsChildOf(const GameObject* ancestor) const;  // true for itself too

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsLastSibling();
    void SetAsFirstSibling();

    bool activeSelf() const { return activeSelf_; }
    // Its own flag and every ancestor's are on (kept up to date as they change).
    bool activeInHierarchy() const { return activeInHierarchy_ && !isDestroyed(); }
    // Runs Awake (first activation), OnEnable and OnDisable of the subtree's components
    // as their active-in-hierarchy state changes; deactivation stops their routines.
    void SetActive(bool active);

    // Adds a component. On an object active in the hierarchy its Awake and (when
    // enabled) OnEnable run before this returns, unless the object is being built by
    // a template or scene builder, when they run once the builder is done. Start runs
    // on the next frame, before its first Update.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), Component::FrameHooksOf<T>());
        return raw;
    }

    // First live component that is a T (is-a), in the order they were added.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth first over this object and its descendants, in sibling order; objects not
    // active in the hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(includeInactive, out);
        return out;
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // All live components, in the order they were added.
    std::vector<Component*> components() const;
    // The same, one at a time and without making a list: for the walks of every frame.
    template <class F>
    void ForEachComponent(F&& visit) const {
        for (size_t i = 0; i < components_.size(); ++i)
            if (!components_[i]->isDestroyed()) visit(components_[i].get());
    }

    // True when this object's tree survives scene loads (its root was kept).
    bool keptOnLoad() const;

    // Child path lookup relative to this object: "A/B/C" (inactive objects included).
    GameObject* Find(std::string_view path) const;

    // Order of creation among all objects (increasing, never reused).
    std::uint64_t creationOrder() const { return creationOrder_; }
    // Changes whenever a component is added to or destroyed on this object, so that a
    // component pointer kept with it is known to be still valid while it is unchanged.
    std::uint32_t componentsVersion() const { return componentsVersion_; }
    // Counts every change of parent in the world, for caches of depths.
    static std::uint64_t ReparentCount();

    ~GameObject() override;

private:
    friend class World;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject* object);
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks);
    // Recomputes the cached active-in-hierarchy flag of this object and, where it
    // changed, of its descendants.
    void RefreshActiveInHierarchy();
    std::vector<GameObject*>& Siblings();
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (GameObject* child : children_) child->CollectInChildren<T>(includeInactive, out);
    }

    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t creationOrder_ = 0;
    std::uint32_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // activeSelf_ of this object and all its ancestors
    bool constructing_ = false;      // built inside an open construction scope: hooks wait
    bool destroying_ = false;        // Destroy has begun (its hooks are running)
    bool keepOnLoad_ = false;        // DontDestroyOnLoad on this root
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
