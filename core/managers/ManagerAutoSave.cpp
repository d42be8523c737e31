/*
 * Adds up unscaled frame time and saves through the registry once the sum exceeds save_time_freq.
 */
#include "core/managers/ManagerAutoSave.h"

#include "core/managers/Managers.h"
#include "platform/time/Time.h"

void ManagerAutoSave::Update() {
    clock_time += Time::unscaledDeltaTime();
    if (clock_time > save_time_freq) {
        if (manager) manager->SaveData();
        clock_time = 0.0f;
    }
}
