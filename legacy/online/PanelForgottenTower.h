#pragma once
// The first-generation online arena: account, leaderboard and opponent pages.
#include "core/ui/PanelTab.h"

class ShareContent_Old;

class PanelForgottenTower : public PanelTab {
public:
    static constexpr int kAccountTab = 0;
    static constexpr int kLeaderboardTab = 1;
    static constexpr int kBattleTab = 2;

    ShareContent_Old* shareContent = nullptr;

    void OnPostOpen() override;
    void OnPhysicBackButtonDown() override { Back(); }
    // Back to the hub the panel was opened from (the current one until the classic hub
    // takes over the entry).
    void Back();
    // Opens a page of the live arena panel, if there is one.
    static void Goto(int tab);
};
