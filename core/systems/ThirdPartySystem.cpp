/*
 * Initialises the service wrappers after the base set-up, then passes them the frame time once
 * isInited() holds.
 */
#include "core/systems/ThirdPartySystem.h"

#include "platform/time/Time.h"

void ThirdPartySystem::InitSystem() {
    SU_SingletonSystem::InitSystem();
    for (auto& party : parties) party->Init();
}

void ThirdPartySystem::Update() {
    if (!isInited()) return;
    for (auto& party : parties) party->Tick(Time::deltaTime());
}
