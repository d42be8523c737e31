/*
 * Sums unscaled frame time while counting and reports it in whole seconds, so 12.9 gives 12.
 */
#include "core/utils/GameplayTimer.h"

#include "core/utils/TimeMath.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

void GameplayTimer::Timer::Update() {
    if (counter && counter->count) counter->combatTime += Time::unscaledDeltaTime();
}

GameplayTimer::GameplayTimer() {
    GameObject* holder = GameObject::Create("___TIMER___");
    Timer* timer = holder->AddComponent<Timer>();
    // The counter is shared, not owned by the holder, so the total can still be read once the
    // holder is gone.
    timer->counter = counter_;
    timer_ = timer;
}

int GameplayTimer::GetCurrentPlayTime() const { return TimeMath::TruncToInt(Time::realtimeSinceStartupAsDouble()); }

void GameplayTimer::SetCountCombatTime(bool count) { counter_->count = count; }

int GameplayTimer::GetCurrentCombatTime() const { return TimeMath::TruncToInt(counter_->combatTime); }
