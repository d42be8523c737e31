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

    Text* lbText = nullptr;      // places and names, or the status
    Text* pointsText = nullptr;  // the points, right-aligned, line for line with lbText
    float minUpdateTime = 60.0f;
    float lastUpdateTime = 0.0f;

    void Init() override;
    void Open() override;
    void RefreshLeaderboard();
    void OnGetTop10MMRCallback(int code);
    void GoToMyInfo();
    void GoToMMRBattle();

    // The list's two columns, one line an entry: "{0}. {1}" (place and name) and "{2}p"
    // (points, a column of its own so that it aligns in a proportional font). The
    // player's own line is highlighted, and a full list that leaves him out ends with
    // "..." and his line.
    struct Columns {
        std::string names;
        std::string points;
    };
    static Columns BuildColumns(const MMRRankAPI& rank, int ownUid, const UserBattleData* own);
};
