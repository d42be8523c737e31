#pragma once
// Runs the engine's frame services (the HTTP pump among them) until a condition
// holds or a real-time limit passes. Network tests wait on real sockets, so the
// limit is wall-clock time; it only bounds a failing test.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/EngineHooks.h"
#include "platform/http/Http.h"
#include "platform/testing/TestDriver.h"

inline bool PumpFramesUntil(const std::function<bool()>& done, double limitSeconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        EngineHooks::RunFrameServices();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A few frames without waiting for anything (to show that nothing more happens).
inline void PumpFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        EngineHooks::RunFrameServices();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Game frames of `step` seconds, with real waits for the sockets between them, until
// done holds (checked before the first frame too).
inline bool GameFramesUntil(const std::function<bool()>& done, float step, double limitSeconds = 20.0) {
    return PumpFramesUntil(
        [&] {
            if (done()) return true;
            TestDriver::Frame(step);
            return done();
        },
        limitSeconds);
}

// Game frames until no request has been in flight for three frames in a row: every
// reply asked for has been handled, and so has whatever request its handler started.
inline bool GameFramesUntilQuiet(float step, double limitSeconds = 20.0) {
    int quietFrames = 0;
    return PumpFramesUntil(
        [&] {
            TestDriver::Frame(step);
            quietFrames = Http::PendingCount() == 0 ? quietFrames + 1 : 0;
            return quietFrames >= 3;
        },
        limitSeconds);
}
