/*
 * Declares the card, which owns its copy of the opponent and its state, and the box, which only
 * points at the card it describes. Both can hold the tab they belong to, and the card reports
 * clicks to it.
 */
#pragma once
// One opponent card of the arena's opponent page, and the info box under the row.
#include <optional>
#include <string>

#include "legacy/online/ConnectRecords.h"
#include "platform/scene/Component.h"

class Image;
class Text;
class TabForgottenTowerMMRBattle;

class MMRBattleUnitUI : public Component {
public:
    // A card goes from Unknown to Reveal to Addition in that order; Die can be entered from any
    // state, and only SetData leads out of it.
    enum class UnitState { Unknown = 0, Reveal = 1, Addition = 2, Die = 3 };
    static constexpr const char* str_questionmark = "?";

    // May be null: a click then still reveals the card but selects nothing.
    TabForgottenTowerMMRBattle* config = nullptr;
    Image* heroIcon = nullptr;
    std::string sprite_heroDelete, sprite_heroQuestionMark, sprite_heroNormal;
    Image* selectIcon = nullptr;
    std::string sprite_selectOn, sprite_selectOff;
    Text* heroNameText = nullptr;
    Text* heroLevelText = nullptr;

    void SetConfig(TabForgottenTowerMMRBattle* tab) { config = tab; }
    void SetData(const std::optional<MMROpponentData::MMROpponent>& opponent);
    void ToggleClick();
    void SetSelected(bool selected);
    void Unlock();
    void MarkAsDie();

    const std::optional<MMROpponentData::MMROpponent>& OppData() const { return opp; }
    // True for Die as well as for the two early states, so ask IsDead first where the difference
    // matters.
    bool IsLockExternalInfo() const { return state != UnitState::Addition; }
    bool IsDead() const { return state == UnitState::Die; }
    UnitState State() const { return state; }

private:
    std::optional<MMROpponentData::MMROpponent> opp;
    // Until SetData supplies an opponent the card counts as dead.
    UnitState state = UnitState::Die;
};

class MMRUnitAdditionInfo : public Component {
public:
    struct Statement {
        static constexpr const char* SELECT_ONE_OPPONENT = "Select one opponent to reveal his/her name";
        static constexpr const char* UNLOCK_MORE_INFORMATION =
            "Pay <color=#00FFFF>5 gems</color> to get more information";
        static constexpr const char* CONNECTION_ERROR = "Connection error ! Please try again later";
        static constexpr const char* WIN_CHOOSE_ANOTHER = "Goodjob ! Choose another opponent !";
    };

    TabForgottenTowerMMRBattle* config = nullptr;
    Text* content = nullptr;
    // Not owned; the card must outlive its selection here.
    MMRBattleUnitUI* unit = nullptr;

    void SetConfig(TabForgottenTowerMMRBattle* tab) { config = tab; }
    // Passing null leaves the old text standing, since RefreshInfo returns early; ClearMessage
    // empties it.
    void SetSelected(MMRBattleUnitUI* card) {
        unit = card;
        RefreshInfo();
    }
    void RefreshInfo();
    void ShowConnectionError();
    void ShowSelectHeroMessage();
    void ClearMessage();
    void OnClick();
};
