#include "core/utils/ServiceLocator.h"

#include <unordered_map>

#include "platform/EngineHooks.h"
#include "platform/log/Log.h"

namespace {

using Registry = std::unordered_map<std::type_index, std::any>;

Registry& Values() {
    static Registry values;
    return values;
}

// The engine reset forgets its hooks after running them, so the hook is added again
// with the first value stored after a reset.
bool& Hooked() {
    static bool hooked = false;
    return hooked;
}

}  // namespace

namespace ServiceLocator {

namespace detail {

std::any* Find(std::type_index type) {
    auto found = Values().find(type);
    return found == Values().end() ? nullptr : &found->second;
}

void Store(std::type_index type, std::any value) {
    if (!Hooked()) {
        Hooked() = true;
        EngineHooks::AddResetHook(Reset);
    }
    Values().insert_or_assign(type, std::move(value));
}

void WarnUnplugged(const char* name) { Log::Warning(std::string("Not plugged in: ") + name); }

}  // namespace detail

void Reset() {
    Values().clear();
    Hooked() = false;
}

}  // namespace ServiceLocator
