#pragma once
// Runs the game: opens the profile's store, registers and loads the start-up scene,
// then steps the frame loop (virtual clock headless, real clock in the window) until
// the time is up, the script ends, the window closes or the game quits. Quitting goes
// through Engine::ApplicationQuit, so the game saves as on a player's quit.
#include <functional>
#include <string>

#include "app/AppOptions.h"

struct AppRunResult {
    int exitCode = 0;
    std::string message;  // why it failed, for stderr
    bool windowed = false;
    double gameSeconds = 0;
};

class AppRunner {
public:
    static constexpr float kHeadlessFrame = 1.0f / 30.0f;

    // registerScenes registers the scene builders (scene 0 is loaded first).
    static AppRunResult Run(const AppOptions& options, const std::function<void()>& registerScenes);
};
