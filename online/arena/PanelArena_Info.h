#pragma once
// The arena's info page. Each opening publishes the hero snapshot, reads back the
// player's standing (name, rank, rating, fights), submits the hero's values to the
// stats ranking and collects the server rewards waiting for the player.
//
// A failed publish or read shows the "Error" dialog and leads back to the hub; the
// rewards are asked for only once the standing was read.
#include <string>

#include "online/arena/PanelArena_Tab.h"

class GameObject;
class Image;
class NetworkMsg;
class Text;

class PanelArena_Info : public PanelArena_Tab {
public:
    Text* text_heroName = nullptr;
    Text* text_heroLevel = nullptr;
    Text* text_rank = nullptr;
    Text* text_mmr = nullptr;
    Text* text_battleStats = nullptr;
    Image* image_heroIcon = nullptr;
    GameObject* object_statsRank = nullptr;  // the stats-ranking button, shown when the scene has the ranking

    void Init() override;
    void Open() override;

    void UpdateMMR();
    void OnUpdateMMRInfo(const NetworkMsg& msg);
    void OnGetMMRInfo(const NetworkMsg& msg);
    void UpdateStatsRank();
    void GetRewards();
    void OnUserGetRewards(const NetworkMsg& msg);
    // The server's name is escaped before it is shown.
    void UpdateData(const std::string& name, int level, const std::string& heroIcon, int rank, int mmr, int total,
                    int win);
    void OpenStatsRank();
    void OnUserConfirmMessage();

    // "Total: ", "Win: ", "Lose: ", "Win Rate: " lines, each ended by a line break.
    static std::string BattleStats(int total, int win);

private:
    void ShowError(const std::string& message);
};
