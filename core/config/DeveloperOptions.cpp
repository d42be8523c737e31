/*
 * Answers from a stored override, where even false wins, or else from an environment variable read
 * anew on each call.
 */
#include "core/config/DeveloperOptions.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/EngineHooks.h"

namespace {

std::optional<bool>& Override() {
    static std::optional<bool> value;
    return value;
}

}  // namespace

bool DeveloperOptions::Enabled() {
    if (Override()) return *Override();
    const char* env = std::getenv("KESTRIVON_DEVELOPER");
    return env && std::strcmp(env, "1") == 0;
}

void DeveloperOptions::SetEnabled(bool enabled) {
    // Hooks only when no override is held, so repeated calls add one.
    if (!Override()) EngineHooks::AddResetHook([] { Override().reset(); });
    Override() = enabled;
}
