#pragma once
// The arena's battle page: the opponents the server offers on a row of cards, their
// statistics revealed for gems, and the fight against one of them. The list is asked
// for again only once the configured refresh time has passed (the first opening
// always asks); the refresh button asks at once and turns usable again when the time
// has passed. A request that fails says why and offers to ask again.
#include <string>
#include <vector>

#include "online/arena/PanelArena_Tab.h"
#include "online/messages/NetworkMsg_Arena.h"
#include "platform/scene/Component.h"

class Button;
class GameObject;
class NetworkMsg;
class PanelArena_MMRBattle_Unit;
class Text;

// The statistics box of the selected opponent.
class PanelArena_MMRBattle_ExternalInfo : public Component {
public:
    GameObject* object_lock = nullptr;
    GameObject* object_unlock = nullptr;
    Text* text_stats = nullptr;
    Text* text_hint = nullptr;

    void Init();
    void SetLock(bool isLock);
    void SetInfo(const NetworkMsg_GetMMROpponents::MMROpponent& opp);
};

class PanelArena_MMRBattle : public PanelArena_Tab {
public:
    std::vector<PanelArena_MMRBattle_Unit*> units;
    PanelArena_MMRBattle_ExternalInfo* externalInfo = nullptr;
    PanelArena_MMRBattle_Unit* selected = nullptr;
    Button* button_refresh = nullptr;
    float nextRefreshTime = 0.0f;
    bool isFindingOpponent = false;

    void Init() override;
    void Open() override;
    void Update() override { RefreshButton(); }

    void RefreshButton();
    void FindMMROpponents();
    void OnFindMMROpponents(const NetworkMsg& msg);
    // A failed request says what happened and offers to ask again; the cards stay.
    void OfferRetry(const std::string& what);
    void SetSelected(PanelArena_MMRBattle_Unit* unit);
    void RefreshExternalInfo();
    void ClearOpponent(const NetworkMsg_GetMMROpponents::MMROpponent& opp);
};
