#pragma once
// Base of the long-lived systems: the first object of a type to ForceStart becomes
// the instance, runs InitSystem once and is kept across scene loads; any later
// object of the same type destroys itself.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/systems/ISystem.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

template <class T>
class SU_SingletonSystem : public Component, public ISystem {
public:
    // Set by the scene: ForceStart as soon as the object is created.
    bool initAtStart = false;

    static T* Instance() {
        if (!instance_) SetInstance(FindObjectOfType<T>());
        return instance_;
    }

    float progress() const override { return m_progress; }
    bool isInited() const { return isInited_; }

    void InitSystem() override { m_progress = 1.0f; }
    void StartSystem() override {}
    void ShutdownSystem() override {}

    void ForceStart() override {
        if (isInited_) return;
        T* self = static_cast<T*>(this);
        if (instance_ && instance_ != self) {
            Log::Error("Duplicate system dropped: " + DemangledSystemName());
            Destroy(gameObject());
            return;
        }
        SetInstance(self);
        isInited_ = true;
        InitSystem();
        DontDestroyOnLoad(gameObject());
    }

protected:
    void Awake() override {
        if (initAtStart) ForceStart();
    }
    void OnDestroy() override {
        // Only the instance itself clears the slot; a losing duplicate leaves it.
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }

    float m_progress = 0.0f;

private:
    static std::string DemangledSystemName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : typeid(T).name();
    }

    static void SetInstance(T* value) {
        if (value && !resetRegistered_) {
            resetRegistered_ = true;
            EngineHooks::AddResetHook([] {
                instance_ = nullptr;
                resetRegistered_ = false;
            });
        }
        instance_ = value;
    }

    bool isInited_ = false;
    inline static T* instance_ = nullptr;
    inline static bool resetRegistered_ = false;
};
