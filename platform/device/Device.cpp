/*
 * Keeps the process-wide device settings in one lazily created state object and routes link and
 * quit requests to handlers installed from outside. The methods fetch that object through one
 * accessor, which also arranges its reset between tests. The device id is separate: it lives in
 * the key-value store and so is unaffected by that reset hook.
 */
#include "platform/device/Device.h"

#include <unistd.h>

#include <random>

#include <fmt/format.h>

#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {

const char* const DEVICE_ID_KEY = "__DEVICE_ID__";

struct DeviceState {
    std::function<void()> quitHandler;
    bool quitRequested = false;
    bool openEnabled = true;
    Device::UrlOpener opener;
    std::string lastUrl;
    bool runInBackground = false;
    bool hookRegistered = false;
};

DeviceState& State() {
    static DeviceState state;
    if (!state.hookRegistered) {
        state.hookRegistered = true;
        // The assignment drops the handlers and clears hookRegistered too, so the next access
        // registers the hook again.
        EngineHooks::AddResetHook([] { state = DeviceState{}; });
    }
    return state;
}

// Only links the game opens: web pages and mail. Anything else (an option-looking
// text, a local file, a custom scheme) is refused.
bool IsOpenableUrl(const std::string& url) {
    // Control characters are refused anywhere in the text. The cast matters where char is signed:
    // UTF-8 bytes would otherwise be negative and count as below 0x20.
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
    // Four 32-bit values, each padded to 8 digits, make the length 32 even when a value is small.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(rd()));
    KeyValueStore::SetString(DEVICE_ID_KEY, id);
    KeyValueStore::Save();
    return id;
}

std::string Device::DeviceName() {
    // Zero-filled and passed one byte short, so the name stays terminated even if the call cuts it
    // off.
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0 || name[0] == '\0') return "unknown";
    return name;
}

bool Device::OpenURL(const std::string& url) {
    DeviceState& s = State();
    // Stored before the checks, so refused and unopened links show up in LastOpenedURL too.
    s.lastUrl = url;
    Log::Info("OpenURL: " + url);
    if (!IsOpenableUrl(url)) {
        Log::Warning("OpenURL: refused, not a web or mail link");
        return false;
    }
    if (!s.openEnabled || !s.opener) return false;
    std::string error;
    if (!s.opener(url, &error)) {
        Log::Warning("OpenURL: the desktop's opener failed: " + error);
        return false;
    }
    return true;
}

void Device::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

void Device::SetOpenUrlEnabled(bool enabled) { State().openEnabled = enabled; }

const std::string& Device::LastOpenedURL() { return State().lastUrl; }

void Device::Quit() {
    DeviceState& s = State();
    Log::Info("Quit requested");
    // Set before the handler runs, so it already reads true inside it, and it is set even with no
    // handler installed.
    s.quitRequested = true;
    if (s.quitHandler) s.quitHandler();
}

void Device::SetQuitHandler(std::function<void()> handler) { State().quitHandler = std::move(handler); }

bool Device::WasQuitRequested() { return State().quitRequested; }

void Device::SetRunInBackground(bool run) { State().runInBackground = run; }

bool Device::RunInBackground() { return State().runInBackground; }
