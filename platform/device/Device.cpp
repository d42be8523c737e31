#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

extern char** environ;

namespace {

const char* const DEVICE_ID_KEY = "__DEVICE_ID__";

struct DeviceState {
    std::function<void()> quitHandler;
    bool quitRequested = false;
    int openEnabled = -1;  // -1: decided by the environment
    std::string lastUrl;
    bool runInBackground = false;
    bool hookRegistered = false;
};

DeviceState& State() {
    static DeviceState state;
    if (!state.hookRegistered) {
        state.hookRegistered = true;
        EngineHooks::AddResetHook([] { state = DeviceState{}; });
    }
    return state;
}

bool OpenersEnabled(const DeviceState& s) {
    if (s.openEnabled >= 0) return s.openEnabled == 1;
    // Headless runs (tests, CI) never start a desktop opener.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

bool FindInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string all = path;
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string dir = all.substr(start, end - start);
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Only links the game opens: web pages and mail. Anything else (an option-looking
// text, a local file, a custom scheme) is refused.
bool IsOpenableUrl(const std::string& url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

std::string Device::UniqueId() {
    std::string id = KeyValueStore::GetString(DEVICE_ID_KEY);
    if (!id.empty()) return id;
    std::random_device rd;
    id.clear();
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(rd()));
    KeyValueStore::SetString(DEVICE_ID_KEY, id);
    KeyValueStore::Save();
    return id;
}

std::string Device::DeviceName() {
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0 || name[0] == '\0') return "unknown";
    return name;
}

bool Device::OpenURL(const std::string& url) {
    DeviceState& s = State();
    s.lastUrl = url;
    Log::Info("OpenURL: " + url);
    if (!IsOpenableUrl(url)) {
        Log::Warning("OpenURL: refused, not a web or mail link");
        return false;
    }
    if (!OpenersEnabled(s) || !FindInPath("xdg-open")) return false;
    pid_t pid = 0;
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("OpenURL: cannot start xdg-open");
        return false;
    }
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void Device::SetOpenUrlEnabled(bool enabled) { State().openEnabled = enabled ? 1 : 0; }

const std::string& Device::LastOpenedURL() { return State().lastUrl; }

void Device::Quit() {
    DeviceState& s = State();
    Log::Info("Quit requested");
    s.quitRequested = true;
    if (s.quitHandler) s.quitHandler();
}

void Device::SetQuitHandler(std::function<void()> handler) { State().quitHandler = std::move(handler); }

bool Device::WasQuitRequested() { return State().quitRequested; }

void Device::SetRunInBackground(bool run) { State().runInBackground = run; }

bool Device::RunInBackground() { return State().runInBackground; }
