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
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalStoreDialog.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/DriverScript.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kWindowExpectPatience = 20.0;  // seconds of real time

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

// Points the resources at the data folder and opens the store; the reason when either fails.
std::optional<std::string> OpenDataAndStore(const AppOptions& options) {
    if (!options.dataDir.empty()) {
        std::error_code ec;
        if (!fs::is_directory(options.dataDir, ec)) return "data folder " + options.dataDir + " does not exist";
        Resources::SetRoot(fs::absolute(options.dataDir).string());
    }
    // A tool never touches the player's save: without --profile it keeps the store in memory.
    const bool memoryStore = !options.tool.empty() && options.profileDir.empty();
    const std::string storePath = options.profileDir.empty() ? KeyValueStore::DefaultPath()
                                                             : (fs::path(options.profileDir) / "store.db").string();
    std::string storeError;
    if (!memoryStore && !KeyValueStore::Open(storePath, &storeError))
        return "cannot use the profile " + storePath + ": " + storeError;
    return std::nullopt;
}

// Every launch draws anew (shop stock, prizes, forge rolls, fight seeds); a run that
// must repeat names its seed. The seed is logged so that any run can be repeated.
void SeedDraws(const AppOptions& options) {
    const uint64_t seed = options.seed ? *options.seed : Random::EntropySeed();
    Random::Seed(seed);
    Log::Info("Random seed " + std::to_string(seed));
}

// True when a window opened; otherwise the run goes on headless, saying why.
bool OpenWindow() {
    std::string why;
    if (!HasDisplay()) {
        Log::Info("No display: running headless");
        return false;
    }
    if (!GameWindow::Open("Kestrivon", &why)) {
        Log::Warning("No window (" + why + "): running headless");
        return false;
    }
    // Minimising pauses the game (it saves) and stops its clock.
    GameWindow::SetPauseHandler([](bool paused) { Engine::ApplicationPause(paused); });
    // Purchases ask the person how they end.
    LocalStoreDialog::Install();
    return true;
}

// Frames stepped and shown, written once a second for measuring what the window costs
// (--frame-stats).
class FrameStats {
public:
    explicit FrameStats(std::string path) : path_(std::move(path)), started_(Clock::now()), due_(started_) {}

    void Count(bool presented) {
        ++steps_;
        if (presented) ++presents_;
        if (path_.empty() || Clock::now() < due_) return;
        due_ = Clock::now();
        const double at = std::chrono::duration<double>(due_ - started_).count();
        // Written aside and renamed, so a reader never sees half a line.
        const std::string aside = path_ + ".new";
        std::ofstream(aside, std::ios::trunc)
            << "steps " << steps_ << " presents " << presents_ << " seconds " << at << "\n";
        std::error_code ignored;
        fs::rename(aside, path_, ignored);
        due_ += std::chrono::seconds(1);
    }

private:
    std::string path_;
    Clock::time_point started_, due_;
    long steps_ = 0, presents_ = 0;
};

// The window's pace: at most the target frame rate (60 without one), the real time since
// the last frame as its step. Returns nothing while the window is paused in the background.
class WindowPacer {
public:
    std::optional<float> NextStep() {
        if (GameWindow::IsPaused() && !Device::RunInBackground()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last_ = Clock::now();  // time spent paused is not frame time
            return std::nullopt;
        }
        const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        const auto due = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        if (Clock::now() < due) std::this_thread::sleep_until(due);
        const auto now = Clock::now();
        const double real = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        // A long stall (the machine slept, a debugger) is not game time.
        return static_cast<float>(real > 0.25 ? 0.25 : real);
    }

private:
    Clock::time_point last_ = Clock::now();
};

// One run's frames, from the script's first step to the closing screenshot.
class FrameLoop {
public:
    FrameLoop(const AppOptions& options, std::optional<DriverScript> script, bool windowed, const bool& quitRequested)
        : options_(options), script_(std::move(script)), quitRequested_(quitRequested) {
        result_.windowed = windowed;
        // In a window the servers and the frames share real time: a text a reply brings
        // may come a little later on a busy machine than the script's wait allowed.
        if (script_ && windowed) script_->SetExpectPatience(kWindowExpectPatience);
    }

    AppRunResult Go() {
        if (script_ && script_->Update(0.0f, Shooter()) == DriverScript::Status::Failed) Fail(ScriptError());
        StepFrames();
        TakeScreenshot();
        return result_;
    }

private:
    std::function<bool(const std::string&, std::string*)> Shooter() const {
        const bool windowed = result_.windowed;
        return [windowed](const std::string& path, std::string* error) {
            return windowed ? GameWindow::SaveScreenshot(path, error)
                            : Screenshot::Save(path, Screenshot::kDefaultWidth, Screenshot::kDefaultHeight, error);
        };
    }

    std::string ScriptError() const { return options_.script + ": " + script_->error(); }

    // The first failure is the one reported.
    void Fail(std::string message) {
        if (result_.exitCode != 0) return;
        result_.exitCode = 1;
        result_.message = std::move(message);
    }

    void StepFrames() {
        WindowPacer pacer;
        FrameStats stats(options_.frameStats);
        const auto shoot = Shooter();
        double elapsed = 0;
        while (result_.exitCode == 0) {
            float dt = AppRunner::kHeadlessFrame;
            if (result_.windowed) {
                if (!GameWindow::PumpEvents()) break;
                const auto step = pacer.NextStep();
                if (!step) continue;
                dt = *step;
            }
            Engine::Step(dt);
            elapsed += dt;
            stats.Count(result_.windowed && GameWindow::Present());
            if (script_) {
                const auto status = script_->Update(dt, shoot);
                if (status == DriverScript::Status::Failed) {
                    Fail(ScriptError());
                    break;
                }
                if (status == DriverScript::Status::Finished && !options_.seconds) break;
            }
            if (options_.seconds && elapsed + 1e-6 >= *options_.seconds) break;
            if (quitRequested_ || Device::WasQuitRequested()) break;
        }
        result_.gameSeconds = elapsed;
    }

    void TakeScreenshot() {
        if (options_.screenshot.empty()) return;
        std::string why;
        if (!Shooter()(options_.screenshot, &why)) Fail("screenshot " + options_.screenshot + ": " + why);
    }

    const AppOptions& options_;
    std::optional<DriverScript> script_;
    const bool& quitRequested_;
    AppRunResult result_;
};

// Quits as a player's quit does (the game saves), writes the store and tears the world
// down while every engine service is still alive, rather than in the static destructors
// at process exit, whose order is not ours to choose.
void Finish(AppRunResult& result) {
    Engine::ApplicationQuit();
    if (!KeyValueStore::Save() && result.exitCode == 0) {
        result.exitCode = 1;
        result.message = "the save could not be written: " + KeyValueStore::LastError();
    }
    KeyValueStore::Close();
    Device::SetQuitHandler(nullptr);
    if (result.windowed) GameWindow::Close();
    Engine::Reset();
}

}  // namespace

AppRunResult AppRunner::Run(const AppOptions& options, const std::function<void()>& registerScenes) {
    if (auto why = OpenDataAndStore(options)) return Failed(*why);

    std::optional<DriverScript> script;
    if (!options.script.empty()) {
        std::string error;
        script = DriverScript::Load(options.script, &error);
        if (!script) {
            KeyValueStore::Close();
            return Failed(options.script + ": " + error);
        }
    }

    SeedDraws(options);
    bool quitRequested = false;
    Device::SetQuitHandler([&quitRequested] { quitRequested = true; });
    if (registerScenes) registerScenes();
    if (!Scenes::LoadImmediately(0)) {
        Device::SetQuitHandler(nullptr);  // it holds this call's flag
        KeyValueStore::Close();
        return Failed("no start-up scene is registered");
    }

    const bool windowed = !options.headless && OpenWindow();
    // A headless run lays its labels out as its screenshots draw them, as the window would.
    if (!windowed)
        TextLayout::SetDrawScale(
            std::min(Screenshot::kDefaultWidth / Canvas::kWidth, Screenshot::kDefaultHeight / Canvas::kHeight));

    AppRunResult result = FrameLoop(options, std::move(script), windowed, quitRequested).Go();
    Finish(result);
    return result;
}
