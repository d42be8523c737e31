/*
 * Owns the scene's objects and takes their components through their lifecycle. SyncComponent
 * brings a component's flags in line with its object's activity, and Refile keeps the three frame
 * lists matching those flags for the Run passes. Destruction has two stages: hooks run and targets
 * are marked destroyed first, then FreeDestroyed releases the memory, so pointers held by a
 * running pass stay valid in between. Objects made inside a construction scope wait for their
 * hooks until the outermost scope closes.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/time/Time.h"

void EngineReportError(const std::string& message) { Log::Error(message); }

World& World::Get() {
    static World world;
    Engine::EnsureResetHook();
    return world;
}

void World::ReportHookFailure(Component* c, const char* hook, const char* what) {
    EngineReportError(std::string(hook) + " of \"" + (c ? c->name() : std::string()) + "\" threw: " + what);
}

GameObject* World::NewObject(std::string name, GameObject* parent) {
    // The constructor is private and World is a friend, so make_unique could not call it.
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* o = owned.get();
    // The first object gets 1. Clear leaves the counter alone, so numbers keep rising after it.
    o->creationOrder_ = ++objectCount_;
    objects_.push_back(std::move(owned));
    // A parent whose destroy hooks are still running is refused too: its subtree has already been
    // collected, so a child added now would be missed.
    if (parent && (parent->isDestroyed() || parent->destroying_)) {
        EngineReportError("Create \"" + o->name() + "\": parent is destroyed; made a root");
        parent = nullptr;
    }
    o->parent_ = parent;
    o->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    (parent ? parent->children_ : roots_).push_back(o);
    if (scopeDepth_ > 0) {
        o->constructing_ = true;
        constructed_.push_back(o);
    }
    return o;
}

std::vector<GameObject*> World::LiveObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) {
        if (!o->isDestroyed()) out.push_back(o.get());
    }
    return out;
}

std::vector<GameObject*> World::LiveRoots() const { return roots_; }

void World::SyncComponent(Component* c) {
    // Loops until the component's flags match its object's state: a hook may change
    // that state again (deactivate, disable, destroy), and the next turn catches up.
    for (int guard = 0; guard < 64; ++guard) {
        GameObject* o = c->gameObject_;
        if (c->isDestroyed() || c->destroying_ || !o || o->destroying_ || o->constructing_) return;
        bool active = o->activeInHierarchy();
        if (active && !c->awoken_) {
            // Set before the call, so a sync triggered from inside Awake does not run it again,
            // and an Awake that throws is not retried.
            c->awoken_ = true;
            Call(c, "Awake", [c] { c->Awake(); });
            continue;
        }
        bool want = active && c->enabled_;
        if (want && !c->live_) {
            c->live_ = true;
            Refile(c);
            Call(c, "OnEnable", [c] { c->OnEnable(); });
            continue;
        }
        if (!want && c->live_) {
            c->live_ = false;
            Refile(c);
            Call(c, "OnDisable", [c] { c->OnDisable(); });
            continue;
        }
        // Tests active, not want: a component that is merely disabled on an active object keeps
        // its routines.
        if (!active) RoutineScheduler::Get().StopOwnedBy(c);
        return;
    }
}

void World::SyncSubtree(GameObject* o) {
    if (o->isDestroyed()) return;
    // Both loops walk copies, so hooks may add or destroy components and children meanwhile.
    for (Component* c : o->components()) SyncComponent(c);
    for (GameObject* child : o->children()) SyncSubtree(child);
}

namespace {

void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (GameObject* child : o->children()) CollectSubtree(child, out);
}

}  // namespace

void World::DestroyObject(GameObject* object) {
    if (!object || object->isDestroyed() || object->destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked before the first hook runs. From here SyncComponent leaves its
    // components alone, and a nested DestroyObject on one of its objects returns at once.
    for (GameObject* o : subtree) o->destroying_ = true;
    auto& scheduler = RoutineScheduler::Get();
    for (GameObject* o : subtree) {
        for (Component* c : o->components()) {
            // Already being destroyed by a DestroyComponent call further up the stack, which runs
            // the hooks itself.
            if (c->destroying_) continue;
            if (c->live_) {
                c->live_ = false;
                Refile(c);
                Call(c, "OnDisable", [c] { c->OnDisable(); });
            }
            scheduler.StopOwnedBy(c);
        }
    }
    // A separate pass, so the OnDisable round is over throughout the subtree before this one calls
    // the first OnDestroy.
    for (GameObject* o : subtree) {
        for (Component* c : o->components()) {
            if (c->destroying_) continue;
            c->destroying_ = true;
            // Repeated because an OnDisable hook may have started new routines.
            scheduler.StopOwnedBy(c);
            if (c->awoken_) Call(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    // Detach from the live tree; the subtree keeps its own links until it is freed.
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
    for (GameObject* o : subtree) {
        // Walks the owning list itself, so components that hooks added during the passes above are
        // marked as well.
        for (auto& c : o->components_) {
            c->destroying_ = true;
            c->live_ = false;
            Refile(c.get());
            scheduler.StopOwnedBy(c.get());
            c->MarkDestroyed();
        }
        ++o->componentsVersion_;
        o->MarkDestroyed();
    }
    freePending_ = true;
}

void World::DestroyComponent(Component* c) {
    if (!c || c->isDestroyed() || c->destroying_) return;
    // Set first, so a hook that destroys the same component again returns at the guard above.
    c->destroying_ = true;
    if (c->live_) {
        c->live_ = false;
        Refile(c);
        Call(c, "OnDisable", [c] { c->OnDisable(); });
    }
    RoutineScheduler::Get().StopOwnedBy(c);
    if (c->awoken_) Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    RoutineScheduler::Get().StopOwnedBy(c);
    c->live_ = false;
    Refile(c);
    c->MarkDestroyed();
    if (c->gameObject_) ++c->gameObject_->componentsVersion_;
    freePending_ = true;
}

void World::DestroyLater(GameObject* object, Component* component, double due) {
    // The targets are held as weak refs, so an entry whose target dies earlier simply reads null
    // when it comes due.
    delayed_.push_back({Ref<GameObject>(object), Ref<Component>(component), due});
}

void World::OpenScope() { ++scopeDepth_; }

void World::CloseScope() {
    // Clear resets the depth to 0, so a scope that was open at that moment ends here without
    // effect.
    if (scopeDepth_ <= 0) return;
    if (--scopeDepth_ > 0) return;
    // Taken out before hooks run, so a scope opened by one of them starts with an empty list of
    // its own.
    auto built = std::move(constructed_);
    constructed_.clear();
    // All flags drop before the first hook, so a sync that an early Awake triggers on a later
    // object of the batch is not held back.
    for (GameObject* o : built) o->constructing_ = false;
    for (GameObject* o : built) {
        if (o->isDestroyed()) continue;
        for (Component* c : o->components()) SyncComponent(c);
    }
}

ConstructionScope::ConstructionScope() { World::Get().OpenScope(); }
ConstructionScope::~ConstructionScope() { World::Get().CloseScope(); }

template <class F>
void World::ForEachActiveComponent(F&& f) {
    // Objects and components made during the pass are appended and left to the next
    // one; nothing is removed before the frame ends, so indexes up to the sizes at the
    // start stay valid however the lists grow.
    const size_t objects = objects_.size();
    for (size_t i = 0; i < objects && i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->isDestroyed() || o->constructing_ || !o->activeInHierarchy()) continue;
        const size_t components = o->components_.size();
        for (size_t j = 0; j < components && j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (c->isDestroyed() || c->destroying_ || c->gameObject_ != o) continue;
            // Checked again for each component, since the previous callback may have switched the
            // object off.
            if (!o->activeInHierarchy()) break;
            f(c);
        }
    }
}

void World::File(FrameList& list, Component* c, std::uint8_t bit, bool want) {
    // The bit in filed_ mirrors membership in the list, so a component is neither inserted twice
    // nor erased when absent.
    if (want == ((c->filed_ & bit) != 0)) return;
    if (want) {
        list.Insert(c);
        c->filed_ |= bit;
    } else {
        list.Erase(c);
        c->filed_ &= static_cast<std::uint8_t>(~bit);
    }
}

// Must follow a change of live_ or started_, or the lists go stale. A component with just an
// Update hook enters starts_ and updates_ on going live, and stays in updates_ alone once started.
void World::Refile(Component* c) {
    const bool live = c->live_ && !c->destroying_ && !c->isDestroyed();
    const std::uint8_t hooks = c->frameHooks_;
    // A component without any frame hook never needs its Start flag: nothing reads it.
    File(starts_, c, Component::kStartHook, live && !c->started_ && hooks != 0);
    File(updates_, c, Component::kUpdateHook, live && (hooks & Component::kUpdateHook));
    File(lateUpdates_, c, Component::kLateUpdateHook, live && (hooks & Component::kLateUpdateHook));
}

bool World::Callable(const Component* c) {
    const GameObject* o = c->gameObject_;
    // The lists follow live_, which is updated one component at a time, so the object's own state
    // is tested again right before the call.
    return c->live_ && !c->destroying_ && !c->isDestroyed() && o && !o->constructing_ && o->activeInHierarchy();
}

void World::RunStarts() {
    int frame = Time::frameCount();
    starts_.ForEach([this, frame](Component* c) {
        // A component created in frame 10 is passed over while the count is 10 and can start at
        // 11.
        if (c->started_ || !Callable(c) || c->createdFrame_ >= frame) return;
        // Set even without a Start hook, because RunUpdates and RunLateUpdates require it. Setting
        // it before the call also means a Start that throws is not repeated.
        c->started_ = true;
        Refile(c);
        if (c->frameHooks_ & Component::kStartHook) Call(c, "Start", [c] { c->Start(); });
    });
}

void World::RunUpdates() {
    updates_.ForEach([](Component* c) {
        if (c->started_ && Callable(c)) Call(c, "Update", [c] { c->Update(); });
    });
}

void World::RunLateUpdates() {
    lateUpdates_.ForEach([](Component* c) {
        if (c->started_ && Callable(c)) Call(c, "LateUpdate", [c] { c->LateUpdate(); });
    });
}

void World::RunDelayedDestroys() {
    if (delayed_.empty()) return;
    double now = Time::timeAsDouble();
    std::vector<Delayed> due;
    std::vector<Delayed> later;
    for (auto& d : delayed_) {
        if (!d.object && !d.component) continue;  // already gone
        (d.due <= now ? due : later).push_back(d);
    }
    // Stored before the first destroy, because hooks may queue new delayed destroys, which must
    // land in the kept list.
    delayed_ = std::move(later);
    for (auto& d : due) {
        // The ref is read only now, so a target destroyed by an earlier entry's hooks is skipped.
        if (GameObject* o = d.object.get()) DestroyObject(o);
        if (Component* c = d.component.get()) DestroyComponent(c);
    }
}

void World::BroadcastPause(bool paused) {
    ForEachActiveComponent([paused](Component* c) {
        if (c->awoken_) Call(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    });
}

void World::BroadcastQuit() {
    ForEachActiveComponent([](Component* c) {
        if (c->awoken_) Call(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    });
}

void World::DestroySceneObjects() {
    // LiveRoots returns a copy, which DestroyObject needs here because it erases from roots_.
    for (GameObject* o : LiveRoots()) {
        if (!o->keepOnLoad_) DestroyObject(o);
    }
}

void World::FreeDestroyed() {
    if (!freePending_) return;
    // Cleared first, so a destroy made by a destructor below sets it again for the next call.
    freePending_ = false;
    // Destructors may create or destroy objects: move the dead out first, free after.
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    for (auto& o : objects_) {
        // A destroyed object takes its components along when it is freed.
        if (o->isDestroyed()) continue;
        auto& list = o->components_;
        for (auto& c : list) {
            // Moving leaves a null slot, which the erase below removes without changing the order
            // of the rest.
            if (c->isDestroyed()) deadComponents.push_back(std::move(c));
        }
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
    for (auto& o : objects_) {
        if (o->isDestroyed()) deadObjects.push_back(std::move(o));
    }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    deadComponents.clear();
    while (!deadObjects.empty()) deadObjects.pop_back();  // newest first
}

void World::Clear() {
    starts_.Clear();
    updates_.Clear();
    lateUpdates_.Clear();
    // Moved out so that destructors find an empty world, not a half-freed list.
    auto objects = std::move(objects_);
    objects_.clear();
    roots_.clear();
    constructed_.clear();
    delayed_.clear();
    scopeDepth_ = 0;
    freePending_ = false;
    // Everything is marked before anything is freed, so a Ref read in a destructor gives null even
    // for objects not yet released.
    for (auto& o : objects) {
        for (auto& c : o->components_) c->MarkDestroyed();
        o->MarkDestroyed();
    }
    while (!objects.empty()) objects.pop_back();
}
