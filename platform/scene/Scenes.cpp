/*
 * Maps scene indexes to builders and switches between them. LoadScene just records a pending
 * index, which RunPendingLoad consumes later, while LoadImmediately drops such a request and loads
 * on the spot. Both paths end in LoadNow, which clears the unkept objects and then runs the
 * builder.
 */
#include "platform/scene/Scenes.h"

#include <map>
#include <string>

#include "platform/Engine.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/scene/World.h"

namespace {

struct SceneState {
    std::map<int, std::function<void()>> builders;
    int active = -1;
    int pending = -1;
};

SceneState& State() {
    static SceneState state;
    Engine::EnsureResetHook();
    return state;
}

void LoadNow(int index) {
    auto& state = State();
    auto it = state.builders.find(index);
    if (it == state.builders.end()) return;
    auto builder = it->second;  // a copy: the builder may register scenes
    World::Get().DestroySceneObjects();
    state.active = index;
    // Opened after the old objects' hooks have run. It closes when this function ends, and the new
    // objects get their Awake and OnEnable then, with the whole scene in place.
    ConstructionScope scope;
    builder();
}

}  // namespace

void Scenes::Register(int index, std::function<void()> builder) { State().builders[index] = std::move(builder); }

bool Scenes::IsRegistered(int index) { return State().builders.count(index) > 0; }

bool Scenes::LoadScene(int index) {
    if (!IsRegistered(index)) {
        EngineReportError("LoadScene: no scene " + std::to_string(index));
        return false;
    }
    State().pending = index;
    return true;
}

bool Scenes::LoadImmediately(int index) {
    if (!IsRegistered(index)) {
        EngineReportError("LoadScene: no scene " + std::to_string(index));
        return false;
    }
    State().pending = -1;
    LoadNow(index);
    return true;
}

int Scenes::ActiveSceneIndex() { return State().active; }

int Scenes::PendingSceneIndex() { return State().pending; }

void Scenes::RunPendingLoad() {
    auto& state = State();
    int index = state.pending;
    if (index < 0) return;
    // Cleared before loading, so a LoadScene call made by a hook or by the builder stays pending
    // for the next run.
    state.pending = -1;
    LoadNow(index);
}

void Scenes::Reset() {
    auto& state = State();
    state.builders.clear();
    state.active = -1;
    state.pending = -1;
}
