#include "core/systems/ThirdPartySystem.h"

void ThirdPartySystem::InitSystem() {
    SU_SingletonSystem::InitSystem();
    for (auto& party : parties) party->Init();
}
