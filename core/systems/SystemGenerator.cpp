/*
 * Creates the systems from their templates and starts them in two passes: all copies exist and
 * have run ForceStart before the first StartSystem. The list sits in one static state, not in the
 * component, so the static progress query can read it and a second generator finds the start-up
 * already done. Awake triggers the start-up only when the flag is set; otherwise other code has to
 * call StartSystemAsync.
 */
#include "core/systems/SystemGenerator.h"

#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace {

struct GeneratorState {
    std::vector<ISystem*> systems;
    bool isInitSystem = false;
    bool resetRegistered = false;
};

GeneratorState& State() {
    static GeneratorState state;
    if (!state.resetRegistered) {
        state.resetRegistered = true;
        EngineHooks::AddResetHook([] { State() = GeneratorState{}; });
    }
    return state;
}

bool IsDropped(ISystem* system) {
    auto* component = dynamic_cast<Component*>(system);
    // A system that is no Component counts as dropped too, as it has no object to check.
    return !component || !component->gameObject() || component->gameObject()->isDestroyed();
}

}  // namespace

const std::vector<ISystem*>& SystemGenerator::Systems() { return State().systems; }

void SystemGenerator::Awake() {
    Time::SetTargetFrameRate(60);
    if (startSystemAtStartup) StartSystemAsync();
}

void SystemGenerator::StartSystemAsync() {
    auto& state = State();
    if (state.isInitSystem) return;
    // Set before anything is created, so a call made from within a system's start returns at once
    // instead of building a second set.
    state.isInitSystem = true;

    for (const auto& systemTemplate : systemObjects) {
        GameObject* copy = Instantiate(systemTemplate);
        if (!copy) continue;
        if (auto* system = copy->GetComponent<ISystem>()) {
            state.systems.push_back(system);
        } else {
            Destroy(copy);
        }
    }

    for (auto* system : state.systems) system->ForceStart();

    // A second object of a type that already has an instance destroyed itself in
    // ForceStart; keeping it would leave the start-up waiting for its progress.
    std::erase_if(state.systems, [](ISystem* system) {
        if (!IsDropped(system)) return false;
        Log::Error("A system of a type that already runs was left out of the start-up");
        return true;
    });

    for (auto* system : state.systems) system->StartSystem();
}

float SystemGenerator::GetLoadingProgress() {
    const auto& systems = State().systems;
    // No systems means nothing to wait for, and the return also avoids dividing by zero. Otherwise
    // the result is the plain average: 1.0 and 0.5 give 0.75.
    if (systems.empty()) return 1.0f;
    float sum = 0.0f;
    for (auto* system : systems) sum += system->progress();
    return sum / static_cast<float>(systems.size());
}
