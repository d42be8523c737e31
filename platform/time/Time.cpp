#include "platform/time/Time.h"

#include <cmath>

#include "platform/Engine.h"

namespace {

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

Clock clock;

}  // namespace

float Time::deltaTime() { return clock.deltaTime; }
float Time::unscaledDeltaTime() { return clock.unscaledDeltaTime; }
float Time::time() { return static_cast<float>(clock.time); }
float Time::unscaledTime() { return static_cast<float>(clock.unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(clock.realtime); }
double Time::timeAsDouble() { return clock.time; }
double Time::unscaledTimeAsDouble() { return clock.unscaledTime; }
double Time::realtimeSinceStartupAsDouble() { return clock.realtime; }
int Time::frameCount() { return clock.frameCount; }
float Time::timeScale() { return clock.timeScale; }
int Time::targetFrameRate() { return clock.targetFrameRate; }

void Time::SetTimeScale(float scale) {
    Engine::EnsureResetHook();
    clock.timeScale = (std::isnan(scale) || scale < 0) ? 0.0f : scale;
}

void Time::SetTargetFrameRate(int fps) {
    Engine::EnsureResetHook();
    clock.targetFrameRate = fps;
}

void Time::BeginFrame(float unscaledSeconds) {
    Engine::EnsureResetHook();
    float dt = (std::isnan(unscaledSeconds) || unscaledSeconds < 0) ? 0.0f : unscaledSeconds;
    if (std::isinf(dt)) dt = 0;
    clock.unscaledDeltaTime = dt;
    clock.deltaTime = dt * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.unscaledTime += dt;
    clock.realtime += dt;
    ++clock.frameCount;
}

void Time::Reset() { clock = Clock{}; }
