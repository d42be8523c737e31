#pragma once
// The first-generation hub. It is reached from the current hub's "Classic" button
// (developer option) and opens the first-generation panels.
#include "core/ui/Panel.h"

class ShareContent_Old;

class PanelMain_Old : public Panel {
public:
    ShareContent_Old* shareContent = nullptr;

    void OnPostOpen() override;
    void OnPhysicBackButtonDown() override;

    void OpenAdventure();
    void OpenInstanceMap();
    void OpenForgottenTower();
    void ShowNews();

    void OpenShop();
    void OpenAlchemy();
    void OpenChest();
    void ShowSettings();
    void OpenLeaderboard() {}
    void ShowQuest() {}
};
