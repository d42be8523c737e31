#pragma once
// Component: behaviour attached to a GameObject. Override the hooks you need.
//
// Hook order: Awake (once, when the object is first active in the hierarchy), OnEnable
// (whenever it becomes active and enabled), Start (once, on the frame after it was
// added, before its first Update), Update and LateUpdate (each frame while active and
// enabled), OnDisable, OnDestroy (once, only after Awake). OnApplicationPause and
// OnApplicationQuit go to every awoken component of active objects.
#include <concepts>
#include <cstdint>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/EngineObject.h"

class GameObject;

class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    const std::string& name() const;  // the object's name

    // A disabled component gets no Start/Update/LateUpdate; OnEnable/OnDisable run on
    // change. Its routines keep running (only deactivating the object stops them).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine to its first suspension at once; it then resumes from the frame
    // loop until it ends, StopRoutine, or its object is deactivated or destroyed (its
    // locals are destroyed then). Refused (empty handle) on an object that is not
    // active in the hierarchy or is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Order among the components of its object: the order they were added.
    std::uint64_t attachOrder() const { return attachOrder_; }

    // The frame hooks a component type overrides, so that the frame passes call only
    // those that do something. A hook the type hides from outside counts as overridden.
    enum FrameHook : std::uint8_t { kStartHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
    template <class T>
    static constexpr std::uint8_t FrameHooksOf() {
        using Base = void (Component::*)();
        std::uint8_t hooks = 0;
        if constexpr (!requires {
                          { &T::Start } -> std::same_as<Base>;
                      })
            hooks |= kStartHook;
        if constexpr (!requires {
                          { &T::Update } -> std::same_as<Base>;
                      })
            hooks |= kUpdateHook;
        if constexpr (!requires {
                          { &T::LateUpdate } -> std::same_as<Base>;
                      })
            hooks |= kLateUpdateHook;
        return hooks;
    }

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;      // Awake has run
    bool live_ = false;        // OnEnable has run and OnDisable has not since
    bool started_ = false;     // Start has run
    bool destroying_ = false;  // Destroy has begun
    int createdFrame_ = 0;     // frame count when added: Start waits for a later frame
    std::uint64_t attachOrder_ = 0;
    std::uint8_t frameHooks_ = 0;  // FrameHooksOf its type
    std::uint8_t filed_ = 0;       // the frame lists it is in (FrameHook bits)
};

// GameObject.h defines GetComponent<T> (it needs the complete GameObject).
#include "platform/scene/GameObject.h"
