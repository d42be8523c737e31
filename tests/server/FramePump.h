#pragma once
// Runs the engine's frame services (the HTTP pump among them) until a condition
// holds or a real-time limit passes. Network tests wait on real sockets, so the
// limit is wall-clock time; it only bounds a failing test.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/EngineHooks.h"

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
