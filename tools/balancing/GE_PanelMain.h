#pragma once
// The balancing editor's full-screen panel and its three views: a menu, the combat
// view with the two test-hero editors (owner on the left of every fight, opponent on
// the right), and a progress view. Exactly one view is shown at a time.
#include "core/ui/Panel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GameObject;
class GE_PanelMain_Combat_HeroEdit;

class GE_PanelMain_Base : public Component {
public:
    virtual void Init() {}
    void Open();
    void Close();
};

class GE_PanelMain_Combat : public GE_PanelMain_Base {
public:
    Ref<GE_PanelMain_Combat_HeroEdit> ownerHero, opponentHero;

    void Init() override;
    // Opens the simulator and runs a batch between the owner and the opponent.
    void Command_Fight();
    // Opens the stat comparison of the two heroes.
    void Command_ShowInfo();
    void Command_Back() {}
    void Command_ToggleHeroMonster() {}
};

class GE_PanelMain_Progress : public GE_PanelMain_Base {};

class GE_PanelMain : public Panel {
public:
    Ref<GE_PanelMain_Combat> combat;
    Ref<GE_PanelMain_Progress> progress;
    Ref<GameObject> main;

    void OnPostInit() override;
    void OpenDefault();
    void OpenCombat();
    void OpenProgress();

private:
    void ShowOnly(GameObject* shown);
};
