#pragma once
// The stats ranking: the heroes the game server ranks by the combat values the arena
// submits, and a countdown from the server's time to the end of the ranking period
// (the configuration's statsRankEnd), "Ended" once it has passed. A row opens the
// hero inspection of its player.
#include <string>
#include <vector>

#include "core/ui/Popup.h"
#include "online/messages/NetworkMsg_Stats.h"
#include "platform/datetime/DateTime.h"
#include "platform/routine/Routine.h"

class Image;
class Text;

class PopupStatsRank_ElementUI : public Component {
public:
    Image* image_heroIcon = nullptr;
    Text* text_heroName = nullptr;
    Text* text_heroLevel = nullptr;
    Text* text_value = nullptr;
    std::string uid;  // empty while the row is hidden

    // Null hides the row.
    void Load(const NetworkMsg_GetStatsRank::Rank* rank);
    void OnClick();
};

class PopupStatsRank : public Popup {
public:
    std::vector<PopupStatsRank_ElementUI*> rankUIs;
    DateTime currentDt;
    DateTime compareDt;
    Text* text_serverTime = nullptr;

    void OnPostShow() override;
    // The back key leaves it open; its close button closes it.
    void OnPhysicBackButtonDown() override {}

    void OnGetStatsRank(const NetworkMsg& reply);
    Routine Tick();

    // "HH:mm:ss" left until end (days left out), or "Ended" once it is not ahead.
    static std::string CountdownText(const DateTime& now, const DateTime& end);
    // The configured period end; a text that does not read is logged and the default
    // end is used.
    static DateTime PeriodEnd();

private:
    void OnGetServerTime(const NetworkMsg& reply, int show);
    int show_ = 0;  // counts the showings, so a reply of an earlier one is dropped
    RoutineHandle tick_;
};
