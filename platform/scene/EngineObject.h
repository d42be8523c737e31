#pragma once
// Common base of everything that lives in the scene world (GameObject, Component).
//
// Every engine object has a creation serial (process-wide, increasing) and a shared
// "alive" token that Ref<T> watches, so stored references read as null once the
// object is destroyed, even after its memory is gone.
#include <cstdint>
#include <memory>

class EngineObject {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // Creation order, unique for the process run (never reused).
    std::uint64_t serial() const { return serial_; }
    // True once Destroy has finished with this object (its hooks have run).
    bool isDestroyed() const { return !*alive_; }

    // The token Ref<T> holds: true while the object lives.
    const std::shared_ptr<const bool>& aliveToken() const { return aliveRead_; }

protected:
    friend class World;
    friend class GameObject;
    EngineObject();
    virtual ~EngineObject();
    void MarkDestroyed() { *alive_ = false; }

private:
    std::uint64_t serial_;
    std::shared_ptr<bool> alive_;
    std::shared_ptr<const bool> aliveRead_;
};
