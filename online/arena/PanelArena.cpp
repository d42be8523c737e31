/*
 * Opens the arena behind a login check and keeps the hero snapshot its pages work from. A
 * logged-in player goes straight on; otherwise the login callbacks either continue the opening or
 * lead back to the hub. Both ways in refresh the snapshot before the default page opens.
 */
#include "online/arena/PanelArena.h"

#include "core/PlugIns.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "online/GeneralUtilities.h"
#include "online/arena/PanelArena_MMRBattle.h"
#include "online/arena/PanelArena_Tab.h"
#include "platform/scene/Ref.h"

// Defined here, where HeroCloudDataUnit is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
PanelArena::PanelArena() = default;
PanelArena::~PanelArena() = default;

PanelArena_MMRBattle* PanelArena::MMRBattle() const { return GetTab<PanelArena_MMRBattle>(2); }

void PanelArena::OnPostInit() {
    PanelTab::OnPostInit();
    // Pages reach the snapshot through this root; tabs of other types are passed over.
    for (Tab* tab : tabs)
        if (auto* page = dynamic_cast<PanelArena_Tab*>(tab)) page->SetRoot(this);
    heroData = std::make_unique<HeroCloudDataUnit>();
}

void PanelArena::OnPostOpen() {
    // The login answer may come after the panel is gone, so the callbacks hold a Ref and test it
    // before use.
    Ref<PanelArena> self(this);
    const bool loggedIn = GeneralUtilities::CheckAndAskUserLoginVexa(
        [self](bool isLogin) {
            if (PanelArena* panel = self.get()) panel->OnUserLogin(isLogin);
        },
        [self] {
            if (PanelArena* panel = self.get()) panel->OnUserCancelLogin();
        });
    // Not logged in yet: OnUserLogin does the two steps below once the player has logged in.
    if (!loggedIn) return;
    UpdateCurrentHeroData();
    DefaultActionOnOpen();
}

void PanelArena::OnClick_Back() { Routes::Open<Routes::Hub>(); }

void PanelArena::OnUserLogin(bool isLogin) {
    if (!isLogin) {
        OnUserCancelLogin();
        return;
    }
    UpdateCurrentHeroData();
    DefaultActionOnOpen();
}

void PanelArena::OnUserCancelLogin() { Routes::Open<Routes::Hub>(); }

void PanelArena::UpdateCurrentHeroData() {
    if (!heroData) heroData = std::make_unique<HeroCloudDataUnit>();
    UserManager* user = UserManager::Current();
    HeroStats* stats = user ? user->Stats() : nullptr;
    if (!stats || !user->Inventory()) {
        // Nulls replace the earlier references; PanelArena_Info tests heroInventory before it
        // serialises the hero.
        heroData->ReferTo(nullptr, nullptr, nullptr);
        return;
    }
    heroData->ReferTo(user->Inventory(), &stats->Skills(), &stats->Attributes());
    // Level and class are copies, so they go stale until the next call of this method.
    heroData->heroLevel = stats->HeroLevel();
    heroData->heroData = stats->GetHeroData();
}
