#pragma once
// The engine's world: owner of every GameObject, the construction scopes, delayed
// destroys and the per-frame component passes. Engine-internal: game code uses
// GameObject, Component, Object.h and Engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FrameList.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class World {
public:
    static World& Get();

    GameObject* NewObject(std::string name, GameObject* parent);
    std::vector<GameObject*> LiveObjects() const;
    std::vector<GameObject*> LiveRoots() const;
    std::vector<GameObject*>& RootList() { return roots_; }

    // Brings components to the state their object's activity and flags call for
    // (Awake, OnEnable, OnDisable, stopping routines). Waits while under construction.
    void SyncComponent(Component* component);
    void SyncSubtree(GameObject* object);

    void DestroyObject(GameObject* object);
    void DestroyComponent(Component* component);
    void DestroyLater(GameObject* object, Component* component, double dueTime);

    std::uint64_t NextAttachOrder() { return ++attachCount_; }

    void OpenScope();
    void CloseScope();
    bool constructing() const { return scopeDepth_ > 0; }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDelayedDestroys();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    // Destroys (with hooks) every object whose root is not kept.
    void DestroySceneObjects();
    void FreeDestroyed();
    // Frees everything without game hooks.
    void Clear();

    // Runs one hook, turning an escaping exception into an error line.
    template <class F>
    static void Call(Component* c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportHookFailure(c, hook, e.what());
        } catch (...) {
            ReportHookFailure(c, hook, "unknown exception");
        }
    }
    static void ReportHookFailure(Component* c, const char* hook, const char* what);

private:
    struct Delayed {
        Ref<GameObject> object;
        Ref<Component> component;
        double due = 0;
    };
    template <class F>
    void ForEachActiveComponent(F&& f);
    // Files the component in and out of the frame lists to match its state.
    void Refile(Component* c);
    void File(FrameList& list, Component* c, std::uint8_t bit, bool want);
    // What every pass checks before it calls a component of its list.
    static bool Callable(const Component* c);

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<GameObject*> roots_;                    // sibling order of the top level
    std::vector<GameObject*> constructed_;              // created in the open scope
    std::vector<Delayed> delayed_;
    // The live components with a Start still to run, an Update and a LateUpdate.
    FrameList starts_, updates_, lateUpdates_;
    std::uint64_t objectCount_ = 0;  // objects ever made: their creation order
    std::uint64_t attachCount_ = 0;  // components ever added: their order
    int scopeDepth_ = 0;
    bool freePending_ = false;  // something was destroyed since the last FreeDestroyed
};

// Engine-side error line, to the platform log.
void EngineReportError(const std::string& message);
