#pragma once
// Another player's hero as the game server keeps it, on two pages: the overview and
// the detailed sheet (attributes, the nine worn items, the combat values, the four
// equipped skills). Items and skills open read-only detail views.
//
// Input of every screen is off from the request to its reply. A failed reply, a class
// the game does not know or a snapshot that does not read closes the popup: a
// half-built hero is never shown.
#include <memory>
#include <string>

#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/ui/Popup.h"

class HeroCloudDataUnit;
class NetworkMsg;
class PopupHeroInspect;
class PopupHeroInspect_InspectHero;
class PopupHeroInspect_Overview;

class PopupHeroInspect_Tab : public Component {
public:
    PopupHeroInspect* root = nullptr;
    virtual void OnInit() {}
};

class PopupHeroInspect : public Popup {
public:
    PopupHeroInspect();
    ~PopupHeroInspect() override;

    PopupHeroInspect_Overview* overview = nullptr;
    PopupHeroInspect_InspectHero* heroInspect = nullptr;

    HeroCloudDataUnit* HeroCloud() const { return heroCloud.get(); }
    const HeroCombatInfoBuilder& HeroCombat() const { return heroCombat; }

    void Init() override;
    void OnPhysicBackButtonDown() override {}

    void LoadHero(const std::string& uid);
    void OnGetHeroCallback(const NetworkMsg& msg);
    void ShowOverview();
    void ShowHeroInspect();

private:
    std::unique_ptr<HeroCloudDataUnit> heroCloud;
    HeroCombatInfoBuilder heroCombat;
};
