#pragma once
// The arena: the player's standing, the leaderboard and the matchmaking battles, each
// a page. Every opening passes the login gate, then binds the hero snapshot to the
// player's live hero and opens the default page. Page 2 is the battle page.
#include <memory>

#include "core/ui/PanelTab.h"

class HeroCloudDataUnit;
class PanelArena_MMRBattle;

class PanelArena : public PanelTab {
public:
    PanelArena();
    ~PanelArena() override;

    HeroCloudDataUnit* HeroData() const { return heroData.get(); }
    PanelArena_MMRBattle* MMRBattle() const;

    void OnPostInit() override;
    void OnPostOpen() override;
    void OnPhysicBackButtonDown() override { OnClick_Back(); }
    void OnClick_Back();

    void OnUserLogin(bool isLogin);
    void OnUserCancelLogin();
    // The snapshot refers to the player's live inventory, skills and attributes, and
    // copies level and class.
    void UpdateCurrentHeroData();

private:
    std::unique_ptr<HeroCloudDataUnit> heroData;
};
