#pragma once
// The arena's leaderboard page: the top list with the player's own line, refreshed at
// most once per minUpdateTime seconds.
#include <string>

#include "core/ui/Tab.h"

class Text;
struct MMRRankAPI;
struct UserBattleData;

class TabForgottenTowerLeaderboard : public Tab {
public:
    struct Statement {
        static constexpr const char* RETRIEVING = "Loading data...";
        static constexpr const char* FAIL_TO_RETRIEVE = "Fail to retrieve leaderboard information, tap to try again!";
    };

    Text* lbText = nullptr;
    float minUpdateTime = 60.0f;
    float lastUpdateTime = 0.0f;

    void Init() override;
    void Open() override;
    void RefreshLeaderboard();
    void OnGetTop10MMRCallback(int code);
    void GoToMyInfo();
    void GoToMMRBattle();

    // The list's text: one line an entry, the player's own highlighted, and "..." with
    // the player's line when a full list leaves him out.
    static std::string BuildText(const MMRRankAPI& rank, int ownUid, const UserBattleData* own);
};
