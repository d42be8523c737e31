#pragma once
// Every plug-in of the game in one place: what a lower floor gets from a higher one
// (platform < core < model < combat < screens < online < legacy < scenes, tools < app),
// who plugs it in, and when. Where a plain include closes no circle, use the include;
// where it would, add a plug-in here and set it from scenes/.
//
// There are three kinds, with three lifetimes.
//
// 1. Services of the service locator (core/utils/ServiceLocator.h), declared below.
//    Read with ServiceLocator::Call<S>(...) (a route with Routes::Open<R>()); one that is
//    not plugged in logs "Not plugged in: <name>" and does nothing. The engine reset
//    between tests clears them; the start-up sets them again.
//    - Routes::Hub: every way back to the hub, and the intro's tap.
//    - Routes::GemStore: every opener of the gem store.
//    - Routes::Arena, Routes::WorldChat, Routes::Inbox, Routes::Cloud: the hub's buttons
//      to the online screens.
//    - HubVersionCheck: the hub, each time it opens.
//    - OldSaveConversion: the intro, before it takes a tap.
//    - LeaderboardReplay: the classic arena's match popup.
//      These are set by RegisterScreenRoutes (scenes/main/ScreenRoutesSetup.cpp) each
//      time the main scene is built.
//    - GameTrackingCreator: GameSystem::InitSystem. Set by RegisterGameUtilities
//      (scenes/GameUtilities.cpp) at start, before the systems are made.
//
// 2. Plugged functions: static setters whose functions are kept for the process (the
//    reset between tests leaves them).
//    - SkillCatalogueTypes::Set (model/data/skills/SkillCatalogueTypes.h): the fight's skill
//      and effect classes the catalogue's rows may name; and EffectData::SetApplyText
//      (model/data/skills/EffectData.h): the text an applied effect shows. Both set by
//      CombatCatalogue::Register (combat/CombatCatalogue.h), which RegisterGameUtilities,
//      the command-line tools (app/tools/ToolsMain.cpp) and the test executables
//      (tests/FightPlugins.cpp) call before the catalogue is first read.
//    - UtilsTimer::SetServerTimeRequest (core/utils/UtilsTimer.h): how the game clock asks
//      for the server's time; set by GameServerTime::Register (online/GameServerTime.h)
//      from RegisterGameUtilities; RegisterToolUtilities takes it away again, so the tools
//      run on local time. Tests replace it until the next reset.
//    - The engine's own hooks, set by app/AppRunner.cpp when the game starts:
//      Device::SetQuitHandler, GameWindow::SetPauseHandler and, in a window,
//      LocalStore::SetChooser (through LocalStoreDialog::Install).
//
// 3. Id registries: creators under a byte id or an index, kept for the process; what
//    they create is made anew after a reset.
//    - UtilsCenter::SetCreator (core/utils/UtilsCenter.h), one creator per UtilsId, set by
//      each utility's owner: RecordUtilities, ItemForging, ItemGenerator and QuestCreator
//      (model/), ItemDrawer (screens/), GeneralUtilities and VersionChecking (online/),
//      UnitPropertyDrawer (legacy/), all called by RegisterGameUtilities in the registry's
//      creation order, before its first use. Some owners also register at their own first
//      use (the record utilities, the quest creator) or when their file is loaded (the two
//      online ones). The time converter, the play-time timer and the game clock are built in.
//    - Managers::SetCreator (core/managers/Managers.h): the player's managers, set by
//      PlayerManagers::Register (model/records/PlayerManagers.h) from
//      RegisterGameUtilities, before the first registry is made.
//    - Scenes::Register (platform/scene/Scenes.h): the scene builders by index, set by
//      RegisterGameScenes (scenes/GameScenes.h) or a tool's scene registration, chosen by
//      app/ before the first scene loads.
#include <memory>

#include "core/utils/ServiceLocator.h"

class GameTracking;
class LeaderboardCombat;

namespace Routes {

// The hub, where every screen of the other activities leads back.
struct Hub : PlugIn<void()> {
    static constexpr const char* name = "Routes::Hub";
};
// The gem store: the hub's gem button and the confirm of every "Not enough gems" dialog.
struct GemStore : PlugIn<void()> {
    static constexpr const char* name = "Routes::GemStore";
};
// The hub's buttons to the online screens.
struct Arena : PlugIn<void()> {
    static constexpr const char* name = "Routes::Arena";
};
struct WorldChat : PlugIn<void()> {
    static constexpr const char* name = "Routes::WorldChat";
};
struct Inbox : PlugIn<void()> {
    static constexpr const char* name = "Routes::Inbox";
};
struct Cloud : PlugIn<void()> {
    static constexpr const char* name = "Routes::Cloud";
};

// Opens the route's screen; false (and the warning) when none is plugged in.
template <class Route>
bool Open() {
    return ServiceLocator::Call<Route>();
}

}  // namespace Routes

// The online version check (online/VersionChecking.h).
struct HubVersionCheck : PlugIn<void()> {
    static constexpr const char* name = "HubVersionCheck";
};

// The first generation's save conversion (legacy/migration/), run before the intro
// takes a tap.
struct OldSaveConversion : PlugIn<void()> {
    static constexpr const char* name = "OldSaveConversion";
};

// Shows a classic arena match as a duel (legacy/combat/PopupCombat_Old.h, which reads the
// match record of legacy/online/, so an include back would close a circle of folders).
// Without it the match popup's summary text is the whole replay.
struct LeaderboardReplay : PlugIn<void(const LeaderboardCombat& combat, int mymmr, int opmmr)> {
    static constexpr const char* name = "LeaderboardReplay";
};

// Makes the first generation's statistics record (legacy/model/GameTracking.h); without
// it the game has none.
struct GameTrackingCreator : PlugIn<std::shared_ptr<GameTracking>()> {
    static constexpr const char* name = "GameTrackingCreator";
};

// Every service above, for the check that the game's start-up plugs each one in.
using GameServices =
    ServiceLocator::List<Routes::Hub, Routes::GemStore, Routes::Arena, Routes::WorldChat, Routes::Inbox, Routes::Cloud,
                         HubVersionCheck, OldSaveConversion, LeaderboardReplay, GameTrackingCreator>;
