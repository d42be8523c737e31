#pragma once
// Play time since the application started, and a combat-time counter that runs while
// switched on. The counter lives on a scene object ("___TIMER___") that a scene load
// removes; after that the counter keeps its last value.
#include <memory>

#include "core/utils/IUtils.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GameplayTimer : public IUtils {
public:
    struct Counter {
        bool count = false;
        double combatTime = 0;
    };

    // The per-frame holder: adds unscaled frame time while counting.
    class Timer : public Component {
    public:
        std::shared_ptr<Counter> counter;
        void Update() override;
    };

    GameplayTimer();

    // Whole seconds of real time since the application started.
    int GetCurrentPlayTime() const;
    void SetCountCombatTime(bool count);
    int GetCurrentCombatTime() const;

    Timer* timer() const { return timer_.get(); }

private:
    std::shared_ptr<Counter> counter_ = std::make_shared<Counter>();
    Ref<Timer> timer_;
};
