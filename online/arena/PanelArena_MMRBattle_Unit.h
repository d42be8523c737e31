/*
 * Declares the card's state and the calls through which the page and the player's taps drive it.
 * The scene objects are public pointers that start as null; the opponent and the two flags are
 * private, so that changes go through methods that redraw the card as well.
 */
#pragma once
// One opponent card of the battle page: hidden (no opponent), locked or unlocked
// (its statistics revealed for gems), selected or not, beaten or not.
#include <optional>

#include "online/messages/NetworkMsg_Arena.h"
#include "platform/scene/Component.h"

class Button;
class GameObject;
class Image;
class PanelArena_MMRBattle;
class Text;

class PanelArena_MMRBattle_Unit : public Component {
public:
    using MMROpponent = NetworkMsg_GetMMROpponents::MMROpponent;

    // Set by the page's Init; without it a tap selects nothing.
    PanelArena_MMRBattle* root = nullptr;
    Image* image_heroIcon = nullptr;
    Text* text_heroLevel = nullptr;
    Text* text_heroName = nullptr;
    Text* text_heroMMR = nullptr;
    Text* text_heroMMRDiff = nullptr;
    GameObject* object_highlight = nullptr;
    GameObject* object_ButtonUnlock = nullptr;
    GameObject* object_infoLock = nullptr;
    GameObject* object_infoUnlock = nullptr;
    GameObject* object_clear = nullptr;
    Button* button_battle = nullptr;

    bool IsClear() const { return isClear; }
    void SetIsClear(bool value);
    bool IsUnlocked() const { return isUnlock; }
    // Null while the card has no opponent. The pointer reaches into the card's own copy, so it
    // must not be kept past the next SetMMROpp.
    const MMROpponent* MMROpp() const { return mmrOpp ? &*mmrOpp : nullptr; }

    void SetRoot(PanelArena_MMRBattle* tab) { root = tab; }
    void SetMMROpp(const MMROpponent* opp);
    void SetEnable(bool enable);
    void SetSelected(bool selected);
    void RefreshUI();
    void OnSelect();
    void Unlock();
    void CallbackUnlockComplete();
    void Battle();
    void CallbackAcceptBattle();
    void OnFightCallback(bool isWin);
    void MarkAsClear();

    // "<color=green>+{0}</color>" or "<color=red>{0}</color>" with -absmmr.
    static std::string MMRDiffText(int absmmr);

private:
    bool isClear = false;
    bool isUnlock = false;
    // Held by value, so the card does not depend on the server's reply staying alive.
    std::optional<MMROpponent> mmrOpp;
};
