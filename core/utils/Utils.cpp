/*
 * Keeps one wait object per duration in a map built on first request and dropped by the engine
 * reset, while the two frame waits are plain statics.
 */
#include "core/utils/Utils.h"

#include <cmath>
#include <map>
#include <memory>

#include "platform/EngineHooks.h"

namespace {

std::unique_ptr<std::map<float, Wait>>& YieldDict() {
    static std::unique_ptr<std::map<float, Wait>> dict;
    return dict;
}

}  // namespace

const Wait& Utils::Yielder::GetTimeYielder(float seconds) {
    if (!(seconds > 0)) seconds = 0;  // NaN would break the map's ordering
    auto& dict = YieldDict();
    if (!dict) {
        dict = std::make_unique<std::map<float, Wait>>();
        // The reset destroys the waits, so references from before it must not be used after it.
        // The next request builds a new map and adds the hook again.
        EngineHooks::AddResetHook([] { YieldDict().reset(); });
    }
    auto it = dict->find(seconds);
    if (it == dict->end()) it = dict->emplace(seconds, Wait{seconds}).first;
    return it->second;
}

const EndOfFrame& Utils::Yielder::waitForEndOfFrame() {
    static const EndOfFrame wait{};
    return wait;
}

const NextFrame& Utils::Yielder::waitForFixedUpdate() {
    static const NextFrame wait{};
    return wait;
}

Utils& Utils::Instance() {
    static Utils instance;
    return instance;
}
