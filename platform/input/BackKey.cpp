/*
 * Keeps a list of back key listeners under numeric ids and calls them in the order they were
 * added, with a reset hook that empties the list.
 */
#include "platform/input/BackKey.h"

#include <utility>
#include <vector>

#include "platform/EngineHooks.h"
#include "platform/ui/EventSystem.h"

namespace {

struct Listeners {
    std::vector<std::pair<int, std::function<void()>>> list;
    int lastId = 0;
};

Listeners& L() {
    static Listeners listeners;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        EngineHooks::AddResetHook([] {
            listeners = Listeners{};
            hooked = false;
        });
    }
    return listeners;
}

}  // namespace

int BackKey::AddListener(std::function<void()> listener) {
    Listeners& l = L();
    // Ids start at 1 and are not reused until a reset.
    l.list.push_back({++l.lastId, std::move(listener)});
    return l.lastId;
}

void BackKey::RemoveListener(int id) {
    std::erase_if(L().list, [id](const auto& e) { return e.first == id; });
}

bool BackKey::Press() {
    if (!EventSystem::IsEnabled()) return false;
    // Listeners may add or remove entries while running; such changes count from the next press.
    auto copy = L().list;
    if (copy.empty()) return false;
    for (auto& [id, fn] : copy)
        if (fn) fn();
    return true;
}
