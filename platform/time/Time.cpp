/*
 * Keeps one process-wide clock that BeginFrame moves forward and the getters read. BeginFrame
 * turns a bad frame length into 0, derives the scaled delta from the current scale, then adds both
 * to their totals. The setters and BeginFrame call Engine::EnsureResetHook before they write, and
 * Reset puts the start values back.
 */
#include "platform/time/Time.h"

#include <cmath>

#include "platform/Engine.h"

namespace {

// The initial values here are the ones Reset restores.
struct Clock {
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = -1;
};

Clock gameClock;

}  // namespace

float Time::deltaTime() { return gameClock.deltaTime; }
float Time::unscaledDeltaTime() { return gameClock.unscaledDeltaTime; }
float Time::time() { return static_cast<float>(gameClock.time); }
float Time::unscaledTime() { return static_cast<float>(gameClock.unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(gameClock.realtime); }
double Time::timeAsDouble() { return gameClock.time; }
double Time::unscaledTimeAsDouble() { return gameClock.unscaledTime; }
double Time::realtimeSinceStartupAsDouble() { return gameClock.realtime; }
int Time::frameCount() { return gameClock.frameCount; }
float Time::timeScale() { return gameClock.timeScale; }
int Time::targetFrameRate() { return gameClock.targetFrameRate; }

void Time::SetTimeScale(float scale) {
    Engine::EnsureResetHook();
    // Takes effect at the next BeginFrame; the current deltaTime stays as it was.
    gameClock.timeScale = (std::isnan(scale) || scale < 0) ? 0.0f : scale;
}

void Time::SetTargetFrameRate(int fps) {
    Engine::EnsureResetHook();
    gameClock.targetFrameRate = fps;
}

void Time::BeginFrame(float unscaledSeconds) {
    Engine::EnsureResetHook();
    float dt = (std::isnan(unscaledSeconds) || unscaledSeconds < 0) ? 0.0f : unscaledSeconds;
    // One infinite frame would leave the totals infinite until a reset.
    if (std::isinf(dt)) dt = 0;
    gameClock.unscaledDeltaTime = dt;
    // A 0.02 s frame at scale 0.5 adds 0.01 to time and 0.02 to unscaledTime.
    gameClock.deltaTime = dt * gameClock.timeScale;
    gameClock.time += gameClock.deltaTime;
    gameClock.unscaledTime += dt;
    gameClock.realtime += dt;
    ++gameClock.frameCount;
}

void Time::Reset() { gameClock = Clock{}; }
