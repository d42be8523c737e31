/*
 * Drives the frame loop and its reset. Step runs one frame in a fixed order, Advance splits a time
 * span into Steps, and the stepping flag marks a frame in progress, so a nested Step is reported
 * and ignored.
 */
#include "platform/Engine.h"

#include <cmath>

#include "platform/EngineHooks.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {
bool resetRegistered = false;
bool stepping = false;
}  // namespace

void Engine::EnsureResetHook() {
    if (resetRegistered) return;
    resetRegistered = true;
    EngineHooks::AddResetHook([] {
        Engine::Reset();
        // EngineHooks drops its hooks when it resets, so the flag is cleared to let the next use
        // register again.
        resetRegistered = false;
    });
}

void Engine::Step(float unscaledSeconds) {
    EnsureResetHook();
    if (stepping) {
        EngineReportError("Engine::Step called from inside a frame; ignored");
        return;
    }
    stepping = true;
    auto& world = World::Get();
    auto& routines = RoutineScheduler::Get();
    Time::BeginFrame(unscaledSeconds);
    EngineHooks::RunFrameServices();
    world.RunStarts();
    world.RunUpdates();
    routines.ResumeFramePass();
    world.RunLateUpdates();
    routines.ResumeEndOfFramePass();
    world.RunDelayedDestroys();
    Scenes::RunPendingLoad();
    world.FreeDestroyed();
    stepping = false;
}

void Engine::Advance(float seconds, float step) {
    // Written as negated comparisons so that NaN is rejected too; an infinite span would never
    // finish.
    if (!(seconds > 0) || !(step > 0) || std::isinf(seconds) || std::isinf(step)) return;
    double remaining = seconds;
    // A tiny tolerance so that e.g. 1.0 / 0.1 still makes 10 frames, not 9 and a sliver.
    const double tolerance = static_cast<double>(step) * 1e-4;
    while (remaining + tolerance >= step) {
        Step(step);
        remaining -= step;
    }
    // Advance(0.6, 0.25) runs two frames of 0.25 and then one of about 0.1.
    if (remaining > tolerance) Step(static_cast<float>(remaining));
}

void Engine::ApplicationPause(bool paused) { World::Get().BroadcastPause(paused); }

void Engine::ApplicationQuit() { World::Get().BroadcastQuit(); }

void Engine::Reset() {
    RoutineScheduler::Get().Clear();
    World::Get().Clear();
    Scenes::Reset();
    Time::Reset();
    stepping = false;
}

bool Engine::inFrame() { return stepping; }
