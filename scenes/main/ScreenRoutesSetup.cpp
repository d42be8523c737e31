#include "scenes/main/ScreenRoutesSetup.h"

#include <string>
#include <vector>

#include "core/ui/ScreenRoutes.h"
#include "core/ui/UISystem.h"
#include "core/utils/ServiceLocator.h"
#include "legacy/combat/PopupCombat_Old.h"
#include "legacy/migration/DataConversionManager.h"
#include "legacy/online/PopupCombatLeaderboard.h"
#include "online/VersionChecking.h"
#include "online/arena/PanelArena.h"
#include "online/arena/PanelArena_Info.h"
#include "online/cloud/PopupCloud.h"
#include "online/inspect/PopupHeroInspect.h"
#include "online/social/PanelWorldChat.h"
#include "online/social/PopupInbox.h"
#include "online/social/PopupServerReward.h"
#include "online/social/PopupStatsRank.h"
#include "screens/adventure/gemstore/PopupIAPShop.h"
#include "screens/hub/intro/PanelIntro.h"
#include "screens/hub/main/PanelMain.h"

void RegisterScreenRoutes() {
    Routes::Set<Routes::Hub>([] { UISystem::OpenPanel<PanelMain>(); });
    Routes::Set<Routes::GemStore>([] { UISystem::ShowPopup<PopupIAPShop>(); });
    Routes::Set<Routes::Arena>([] { UISystem::OpenPanel<PanelArena>(); });
    Routes::Set<Routes::WorldChat>([] { UISystem::OpenPanel<PanelWorldChat>(); });
    Routes::Set<Routes::Inbox>([] { UISystem::ShowPopup<PopupInbox>(); });
    Routes::Set<Routes::Cloud>([] { UISystem::ShowPopup<PopupCloud>(); });
    Routes::Set<Routes::StatsRank>([] { UISystem::ShowPopup<PopupStatsRank>(); });

    ServiceLocator::Set(HubVersionCheck{[] {
        if (VersionChecking* versionCheck = VersionChecking::Get()) versionCheck->ForceCheck();
    }});
    ServiceLocator::Set(OldSaveConversion{[] {
        DataConversionManager conversion;
        if (conversion.NeedConversion()) conversion.DoConvert();
    }});
    // The arena's info tab hands its rewards to the reward popup.
    ServiceLocator::Set(ArenaRewardsReceiver{[](const std::vector<ServerRewardMsg>& rewards) {
        if (auto* popup = UISystem::ShowPopup<PopupServerReward>()) popup->SetRewards(rewards);
    }});
    // A ranking row opens the hero inspection.
    ServiceLocator::Set(HeroInspector{[](const std::string& uid) {
        if (auto* popup = UISystem::ShowPopup<PopupHeroInspect>()) popup->LoadHero(uid);
    }});
    // A fought match replays as a duel over the match popup; the duel's result popup
    // shows both rating changes and closes the duel back onto the match summary.
    ServiceLocator::Set(LeaderboardReplay{[](const LeaderboardCombat& combat, int mymmr, int opmmr) {
        if (auto* duel = UISystem::ShowPopup<PopupCombat_Old>()) duel->LoadCombat(combat, mymmr, opmmr);
    }});
}
