/*
 * Keeps two lists of callbacks: named services run on every frame, and hooks run once at a reset.
 * Both lists are created on first use, so registering does not depend on the order in which static
 * objects are set up.
 */
#include "platform/EngineHooks.h"

#include <utility>
#include <vector>

namespace {

struct FrameService {
    std::string name;
    std::function<void()> run;
};

std::vector<FrameService>& Services() {
    static std::vector<FrameService> services;
    return services;
}

std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

namespace EngineHooks {

void AddFrameService(const std::string& name, std::function<void()> service) {
    for (auto& s : Services()) {
        if (s.name == name) {
            // Replacing a service keeps its place in the running order.
            s.run = std::move(service);
            return;
        }
    }
    Services().push_back({name, std::move(service)});
}

void RemoveFrameService(const std::string& name) {
    auto& services = Services();
    for (auto it = services.begin(); it != services.end(); ++it) {
        if (it->name == name) {
            services.erase(it);
            return;
        }
    }
}

void RunFrameServices() {
    // Copy: a service may add or remove services while it runs.
    auto snapshot = Services();
    // A service removed during this pass still runs in it; one added waits for the next pass.
    for (auto& s : snapshot) s.run();
}

void AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void ResetAll() {
    // The list is moved out first, so a hook that registers another one does not disturb the loop,
    // and the new one is kept for the next reset.
    auto hooks = std::move(ResetHooks());
    ResetHooks().clear();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
    Services().clear();
}

}  // namespace EngineHooks
