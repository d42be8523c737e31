#include "app/AppRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/GameWindow.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalStoreDialog.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/DriverScript.h"
#include "platform/time/Time.h"

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

AppRunResult Failed(std::string message) {
    AppRunResult r;
    r.exitCode = 1;
    r.message = std::move(message);
    return r;
}

}  // namespace

AppRunResult AppRunner::Run(const AppOptions& options, const std::function<void()>& registerScenes) {
    namespace fs = std::filesystem;
    if (!options.dataDir.empty()) {
        std::error_code ec;
        if (!fs::is_directory(options.dataDir, ec)) return Failed("data folder " + options.dataDir + " does not exist");
        Resources::SetRoot(fs::absolute(options.dataDir).string());
    }

    // A tool never touches the player's save: without --profile it keeps the store in memory.
    const bool memoryStore = !options.tool.empty() && options.profileDir.empty();
    std::string storePath = options.profileDir.empty() ? KeyValueStore::DefaultPath()
                                                       : (fs::path(options.profileDir) / "store.db").string();
    std::string storeError;
    if (!memoryStore && !KeyValueStore::Open(storePath, &storeError))
        return Failed("cannot use the profile " + storePath + ": " + storeError);

    std::optional<DriverScript> script;
    if (!options.script.empty()) {
        std::string error;
        script = DriverScript::Load(options.script, &error);
        if (!script) {
            KeyValueStore::Close();
            return Failed(options.script + ": " + error);
        }
    }

    // Every launch draws anew (shop stock, prizes, forge rolls, fight seeds); a run that
    // must repeat names its seed. The seed is logged so that any run can be repeated.
    const uint64_t seed = options.seed ? *options.seed : Random::EntropySeed();
    Random::Seed(seed);
    Log::Info("Random seed " + std::to_string(seed));

    bool quitRequested = false;
    Device::SetQuitHandler([&quitRequested] { quitRequested = true; });

    if (registerScenes) registerScenes();
    if (!Scenes::LoadImmediately(0)) {
        KeyValueStore::Close();
        return Failed("no start-up scene is registered");
    }

    AppRunResult result;
    if (!options.headless) {
        std::string why;
        if (!HasDisplay()) {
            Log::Info("No display: running headless");
        } else if (!GameWindow::Open("Kestrivon", &why)) {
            Log::Warning("No window (" + why + "): running headless");
        } else {
            result.windowed = true;
            // Minimising pauses the game (it saves) and stops its clock.
            GameWindow::SetPauseHandler([](bool paused) { Engine::ApplicationPause(paused); });
            // Purchases ask the person how they end.
            LocalStoreDialog::Install();
        }
    }

    // A headless run lays its labels out as its screenshots draw them, as the window would.
    if (!result.windowed)
        TextLayout::SetDrawScale(std::min(Screenshot::kDefaultWidth / Canvas::kWidth,
                                          Screenshot::kDefaultHeight / Canvas::kHeight));

    auto shoot = [&](const std::string& path, std::string* error) {
        return result.windowed ? GameWindow::SaveScreenshot(path, error) : Screenshot::Save(path, Screenshot::kDefaultWidth, Screenshot::kDefaultHeight, error);
    };

    if (script && script->Update(0.0f, shoot) == DriverScript::Status::Failed) {
        result.exitCode = 1;
        result.message = options.script + ": " + script->error();
    }

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double elapsed = 0;
    bool running = result.exitCode == 0;
    // Frames stepped and shown, for measuring what the window costs (--frame-stats).
    long steps = 0, presents = 0;
    const auto started = last;
    auto statsDue = last;
    while (running) {
        float dt = kHeadlessFrame;
        if (result.windowed) {
            if (!GameWindow::PumpEvents()) break;
            if (GameWindow::IsPaused() && !Device::RunInBackground()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                last = Clock::now();  // time spent paused is not frame time
                continue;
            }
            // Without a frame-rate target the window still runs at most 60 frames a second.
            int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
            {
                auto frame = std::chrono::duration<double>(1.0 / fps);
                auto due = last + std::chrono::duration_cast<Clock::duration>(frame);
                if (Clock::now() < due) std::this_thread::sleep_until(due);
            }
            auto now = Clock::now();
            double real = std::chrono::duration<double>(now - last).count();
            last = now;
            // A long stall (the machine slept, a debugger) is not game time.
            dt = static_cast<float>(real > 0.25 ? 0.25 : real);
        }
        Engine::Step(dt);
        elapsed += dt;
        ++steps;
        if (result.windowed && GameWindow::Present()) ++presents;
        if (!options.frameStats.empty() && Clock::now() >= statsDue) {
            statsDue = Clock::now();
            const double at = std::chrono::duration<double>(statsDue - started).count();
            // Written aside and renamed, so a reader never sees half a line.
            const std::string aside = options.frameStats + ".new";
            std::ofstream(aside, std::ios::trunc) << "steps " << steps << " presents " << presents << " seconds " << at << "\n";
            std::error_code ignored;
            fs::rename(aside, options.frameStats, ignored);
            statsDue += std::chrono::seconds(1);
        }

        if (script) {
            auto status = script->Update(dt, shoot);
            if (status == DriverScript::Status::Failed) {
                result.exitCode = 1;
                result.message = options.script + ": " + script->error();
                break;
            }
            if (status == DriverScript::Status::Finished && !options.seconds) break;
        }
        if (options.seconds && elapsed + 1e-6 >= *options.seconds) break;
        if (quitRequested || Device::WasQuitRequested()) break;
    }
    result.gameSeconds = elapsed;

    if (!options.screenshot.empty()) {
        std::string why;
        if (!shoot(options.screenshot, &why) && result.exitCode == 0) {
            result.exitCode = 1;
            result.message = "screenshot " + options.screenshot + ": " + why;
        }
    }

    Engine::ApplicationQuit();
    if (!KeyValueStore::Save() && result.exitCode == 0) {
        result.exitCode = 1;
        result.message = "the save could not be written: " + KeyValueStore::LastError();
    }
    KeyValueStore::Close();
    Device::SetQuitHandler(nullptr);
    if (result.windowed) GameWindow::Close();
    // Tear the world down while every engine service is still alive, rather than in
    // the static destructors at process exit, whose order is not ours to choose.
    Engine::Reset();
    return result;
}
