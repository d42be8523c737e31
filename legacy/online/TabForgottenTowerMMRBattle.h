#pragma once
// The arena's opponent page: a row of hidden opponent cards, the paid unlock of an
// opponent's statistics and the start of a server-computed match.
#include <vector>

#include "core/ui/Tab.h"

class GameObject;
class MMRBattleUnitUI;
class MMRUnitAdditionInfo;

class TabForgottenTowerMMRBattle : public Tab {
public:
    static constexpr int kUnlockCost = 5;

    float refreshTime = 10.0f;
    float curTime = 0.0f;
    std::vector<MMRBattleUnitUI*> units;
    MMRUnitAdditionInfo* unitInfo = nullptr;
    GameObject* battleButton = nullptr;
    bool firstTime = true;
    MMRBattleUnitUI* selectedUI = nullptr;

    void Init() override;
    void Open() override;
    void RefreshEnemy(bool forceRefresh);
    void OnRequestMMROpponentCallback(int code);
    void SelectMMRUnitInfo(MMRBattleUnitUI* card);
    void UnlockCurrentHeroUI();
    void OnUnlockSuccess();
    void OnGetMoreGemSuccess();
    void Battle();
    void MarkSelectedOppAsDead(bool dead);
    void BackToInfo();
};
