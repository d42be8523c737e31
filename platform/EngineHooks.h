#pragma once
// Process-wide hooks of the engine layer.
//
// Frame services (the HTTP pump, the local ad and store services) run once at the
// start of every frame, before any component update, in registration order.
// Reset hooks restore process-wide state (singletons, registries) between tests;
// ResetAll runs them newest first and then forgets them, so an owner registers
// again on its next first use.
#include <functional>
#include <string>

namespace EngineHooks {

void AddFrameService(const std::string& name, std::function<void()> service);
void RemoveFrameService(const std::string& name);
void RunFrameServices();

void AddResetHook(std::function<void()> hook);
void ResetAll();

}  // namespace EngineHooks
