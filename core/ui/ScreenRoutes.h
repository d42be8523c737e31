#pragma once
// Where a button leads when the screen it opens stands on a higher floor, or in a
// folder beside it: each route is a type of its own in the service locator, plugged in
// from scenes/ when the main scene is built. A route that was not plugged in logs that
// there is no such screen and opens nothing.
#include <string>

#include "core/ui/OnAction.h"
#include "core/utils/ServiceLocator.h"
#include "platform/log/Log.h"

template <class Tag>
struct ScreenRoute {
    OnAction<> open;
};

namespace Routes {
// The hub, where every back button of the other screens leads.
using Hub = ScreenRoute<struct HubTag>;
// The gem store, the confirm of every "Not enough gems" dialog.
using GemStore = ScreenRoute<struct GemStoreTag>;
// The hub's buttons to the online screens.
using Arena = ScreenRoute<struct ArenaTag>;
using WorldChat = ScreenRoute<struct WorldChatTag>;
using Inbox = ScreenRoute<struct InboxTag>;
using Cloud = ScreenRoute<struct CloudTag>;
// The arena's player ranking.
using StatsRank = ScreenRoute<struct StatsRankTag>;

template <class Route>
bool Has() {
    const Route* route = ServiceLocator::Get<Route>();
    return route && route->open;
}

// Opens the route's screen; false (and a warning naming `what`) when none is plugged in.
template <class Route>
bool Open(const char* what) {
    const Route* route = ServiceLocator::Get<Route>();
    if (!route || !route->open) {
        Log::Warning(std::string("No ") + what + " to show");
        return false;
    }
    // A copy: opening a screen may plug routes in again.
    OnAction<> open = route->open;
    open();
    return true;
}

template <class Route>
void Set(OnAction<> open) {
    ServiceLocator::Set<Route>(Route{std::move(open)});
}
}  // namespace Routes
