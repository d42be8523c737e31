/*
 * Keeps a reference to the log overlay, which may be unset, for code anywhere to reach.
 */
#pragma once
#include "core/systems/SU_SingletonSystem.h"
#include "platform/scene/Ref.h"

class HelperLog;

// Holds the in-game log overlay.
class HelperSystem : public SU_SingletonSystem<HelperSystem> {
public:
    Ref<HelperLog> log;

    void InitSystem() override;

    static HelperLog* Log();
};
