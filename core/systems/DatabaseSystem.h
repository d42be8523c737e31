/*
 * Owns the data tables and hands them out by class.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/systems/BaseDatabase.h"
#include "core/systems/ExactTypeList.h"
#include "core/systems/SU_SingletonSystem.h"

class DatabaseSystem : public SU_SingletonSystem<DatabaseSystem> {
public:
    // Scene-set: the first-generation data tables, initialised in list order.
    std::vector<std::unique_ptr<BaseDatabase>> databases;

    void InitSystem() override;

    // T must be the table's own class: asking for a base class of it gives null, as does asking
    // when no system exists.
    template <class T>
    static T* Get() {
        auto* system = Instance();
        return system ? FindExactType<T>(system->databases) : nullptr;
    }
};
