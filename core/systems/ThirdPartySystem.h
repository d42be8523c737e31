/*
 * Owns the service wrappers and gives other code typed, static access to them through the
 * singleton.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/systems/BaseThirdParty.h"
#include "core/systems/ExactTypeList.h"
#include "core/systems/SU_SingletonSystem.h"

class ThirdPartySystem : public SU_SingletonSystem<ThirdPartySystem> {
public:
    // Scene-set: the service wrappers, initialised in list order.
    std::vector<std::unique_ptr<BaseThirdParty>> parties;

    void InitSystem() override;

protected:
    void Update() override;

public:
    // Null without an instance; the system keeps ownership of what it returns.
    template <class T>
    static T* Get() {
        auto* system = Instance();
        return system ? FindExactType<T>(system->parties) : nullptr;
    }
};
