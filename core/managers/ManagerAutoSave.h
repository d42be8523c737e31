#pragma once
#include "platform/scene/Component.h"

class Managers;

// Saves every manager after more than 300 s of real (unscaled) time without a full save.
class ManagerAutoSave : public Component {
public:
    Managers* manager = nullptr;
    float clock_time = 0.0f;
    float save_time_freq = 300.0f;

    void SetManager(Managers* value) { manager = value; }
    void ResetClock() { clock_time = 0.0f; }

protected:
    void Update() override;
};
