/*
 * Initialises the log overlay if one is set; Log() gives null without a system or overlay.
 */
#include "core/systems/HelperSystem.h"

#include "core/log/HelperLog.h"

void HelperSystem::InitSystem() {
    SU_SingletonSystem::InitSystem();
    if (auto* helperLog = log.get()) helperLog->Init();
}

HelperLog* HelperSystem::Log() {
    auto* system = Instance();
    return system ? system->log.get() : nullptr;
}
