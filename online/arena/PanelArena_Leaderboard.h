#pragma once
// The arena's leaderboard page: the top of the rating list in pages of fixed rows,
// the player's own row apart and highlighted, a decoration on places 1 to 3. Tapping
// another player's row opens the hero inspection. Both lists are asked for again at
// every opening; failures only log.
#include <string>
#include <vector>

#include "online/arena/PanelArena_Tab.h"
#include "online/messages/NetworkMsg_Arena.h"
#include "platform/scene/Component.h"

class GameObject;
class Image;
class NavigationPage;
class NetworkMsg;
class Text;

class PanelArena_Leaderboard_Unit : public Component {
public:
    Image* image_heroIcon = nullptr;
    Text* text_heroName = nullptr;
    Text* text_heroLevel = nullptr;
    Text* text_mmr = nullptr;
    Text* text_rank = nullptr;
    GameObject* object_extraObj = nullptr;
    std::string uid;
    bool isUser = false;

    // The name is escaped; the player's own is shown in cyan.
    void Load(const std::string& uid, int classId, const std::string& name, int level, int mmr, int rank, bool isUser);
    void SetEnable(bool enable);
    void ShowExtraObject(bool show);
    void OnClick();
};

class PanelArena_Leaderboard : public PanelArena_Tab {
public:
    std::vector<PanelArena_Leaderboard_Unit*> lbUnitUIs;
    NavigationPage* navigation = nullptr;
    std::vector<NetworkMsg_GetTop10::MMRInfo> top10;
    std::string user_id;
    PanelArena_Leaderboard_Unit* userUI = nullptr;
    int maximum_item = 1;

    void Init() override;
    void Open() override;
    void RefreshLeaderboard();
    void OnGetTop10Callback(const NetworkMsg& msg);
    void OnGetUserMMRInfo(const NetworkMsg& msg);
    void RefreshPage();
};
