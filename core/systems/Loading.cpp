/*
 * Runs the start-up as one routine begun by Awake: it fades in, loads the static data, starts the
 * systems, waits for them, fades out and changes scene. With forceLoading off, the same loading
 * runs at once without fades or waiting. If the data fail to load, the reason is kept for
 * StartupError, the app is told to quit and no system is started.
 */
#include "core/systems/Loading.h"

#include "core/config/GlobalConfiguration.h"
#include "core/data/DataLoader.h"
#include "core/systems/SystemGenerator.h"
#include "platform/EngineHooks.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"

namespace {

constexpr int kMainScene = 1;

std::string& ErrorSlot() {
    static std::string error;
    static bool registered = false;
    if (!registered) {
        registered = true;
        EngineHooks::AddResetHook([] {
            // Cleared while registered is still true; the other way round, this ErrorSlot() call
            // would add another hook in the middle of the reset.
            ErrorSlot().clear();
            registered = false;
        });
    }
    return error;
}

}  // namespace

const std::string& Loading::StartupError() { return ErrorSlot(); }

void Loading::Awake() {
    if (started_) return;
    started_ = true;
    Time::SetTargetFrameRate(30);
    // The screen never sleeps: a desktop window has nothing to keep awake.
    if (!forceLoading) {
        if (!LoadStaticData()) return;
        if (generator) generator->StartSystemAsync();
        Scenes::LoadScene(kMainScene);
        return;
    }
    StartRoutine(loadingCour());
}

void Loading::SetOverlay(float alpha) {
    overlayAlpha_ = alpha;
    if (blackScreen) blackScreen(alpha);
}

bool Loading::LoadStaticData() {
    std::string error;
    // The tunable configuration is read by the systems and the data checks alike.
    if (!GlobalConfiguration::EnsureLoaded()) {
        error = GlobalConfiguration::LastError();
    } else if (!loader || loader->LoadData(&error)) {
        // Having no loader counts as success; only the configuration is required then.
        return true;
    }
    ErrorSlot() = error;
    Log::Error("Start-up stopped: " + error);
    Device::Quit();
    return false;
}

void Loading::HeavyLoading() {
    // Push messages are never handled: the handler is only added and removed.
}

Routine Loading::loadingCour() {
    SetOverlay(1.0f);
    float fade = 1.0f;
    while (fade > 0.0f) {
        fade -= Time::deltaTime();
        SetOverlay(fade);
        co_await EndOfFrame{};
    }

    // The last fade step usually lands below 0, for example 0.02 - 0.033 = -0.013, so the overlay
    // is set to exactly clear.
    SetOverlay(0.0f);
    float counter = 0.0f;
    if (!LoadStaticData()) co_return;

    co_await Wait{0.5f};

    if (generator) generator->StartSystemAsync();

    while (!SystemGenerator::IsLoadingDone()) {
        // Counts only the wait for the systems; the fixed 0.5 s pause above is not included.
        counter += Time::deltaTime();
        co_await EndOfFrame{};
    }

    HeavyLoading();

    // Fills the wait up to 0.5 s: systems ready after 0.2 s leave about 0.3 s to pass here, slower
    // ones than 0.5 s none.
    while (counter < 0.5f) {
        counter += Time::deltaTime();
        co_await EndOfFrame{};
    }

    counter = 0.0f;
    while (counter < 1.0f) {
        counter += Time::deltaTime();
        SetOverlay(counter);
        co_await EndOfFrame{};
    }

    Scenes::LoadScene(kMainScene);
}
