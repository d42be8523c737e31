/*
 * Sets the system's progress to 1, then initialises its tables in turn.
 */
#include "core/systems/DatabaseSystem.h"

void DatabaseSystem::InitSystem() {
    SU_SingletonSystem::InitSystem();
    for (auto& database : databases) database->Init();
}
