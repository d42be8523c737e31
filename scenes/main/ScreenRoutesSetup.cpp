/*
 * Connects named services to the main scene's screens, so that a caller can ask for a destination
 * without including its screen class. Each service is a small function stored now and run when it
 * is called, which means that screens and singletons are looked up at that moment.
 */
#include "scenes/main/ScreenRoutesSetup.h"

#include "core/PlugIns.h"
#include "core/ui/UISystem.h"
#include "legacy/combat/PopupCombat_Old.h"
#include "legacy/migration/DataConversionManager.h"
#include "online/VersionChecking.h"
#include "online/arena/PanelArena.h"
#include "online/cloud/PopupCloud.h"
#include "online/social/PanelWorldChat.h"
#include "online/social/PopupInbox.h"
#include "screens/adventure/gemstore/PopupIAPShop.h"
#include "screens/hub/main/PanelMain.h"

void RegisterScreenRoutes() {
    ServiceLocator::Plug<Routes::Hub>([] { UISystem::OpenPanel<PanelMain>(); });
    ServiceLocator::Plug<Routes::GemStore>([] { UISystem::ShowPopup<PopupIAPShop>(); });
    ServiceLocator::Plug<Routes::Arena>([] { UISystem::OpenPanel<PanelArena>(); });
    ServiceLocator::Plug<Routes::WorldChat>([] { UISystem::OpenPanel<PanelWorldChat>(); });
    ServiceLocator::Plug<Routes::Inbox>([] { UISystem::ShowPopup<PopupInbox>(); });
    ServiceLocator::Plug<Routes::Cloud>([] { UISystem::ShowPopup<PopupCloud>(); });

    ServiceLocator::Plug<HubVersionCheck>([] {
        // With no VersionChecking instance the request is silently dropped.
        if (VersionChecking* versionCheck = VersionChecking::Get()) versionCheck->ForceCheck();
    });
    ServiceLocator::Plug<OldSaveConversion>([] {
        // The manager lives for this one call, and an already converted save leaves it with
        // nothing to do.
        DataConversionManager conversion;
        if (conversion.NeedConversion()) conversion.DoConvert();
    });
    // A fought match replays as a duel over the match popup; the duel's result popup
    // shows both rating changes and closes the duel back onto the match summary.
    ServiceLocator::Plug<LeaderboardReplay>([](const LeaderboardCombat& combat, int mymmr, int opmmr) {
        // ShowPopup can yield null, so the combat is loaded only into a popup that was really
        // shown.
        if (auto* duel = UISystem::ShowPopup<PopupCombat_Old>()) duel->LoadCombat(combat, mymmr, opmmr);
    });
}
