#pragma once
// The outcome of a first-generation duel series or replay. A won series is shown and
// paid (experience, wallet, items) and saved at once; a lost one shows "Try again";
// a replay shows both rating changes and damage sums. Input is off while it settles;
// its buttons close it together with the duel.
#include <string>

#include "core/ui/Popup.h"
#include "platform/routine/Routine.h"

class CombatReward;
class GameObject;
class Image;
class ItemEquipmentUIFactory;
class Text;

class PopupCombatResult : public Popup {
public:
    Text* headerText = nullptr;
    Image* logo = nullptr;
    std::string logoWin, logoLose;
    GameObject* winObj = nullptr;
    GameObject* loseObj = nullptr;
    GameObject* mmrObj = nullptr;
    Text* goldText = nullptr;
    Text* gemText = nullptr;
    Text* expText = nullptr;
    Text* soulText = nullptr;
    ItemEquipmentUIFactory* factory = nullptr;
    GameObject* root = nullptr;
    GameObject* tapToSkip = nullptr;
    Text* myMMR = nullptr;
    Text* opMMR = nullptr;
    Text* myDamageText = nullptr;
    Text* opDamageText = nullptr;
    Image* myDamageImg = nullptr;
    Image* opDamageImg = nullptr;
    float adsTimeCooldown = 120;
    int saved = 0;

    void Init() override;
    void Show() override { Popup::Show(); }
    void ForceClose() override;
    void OnPhysicBackButtonDown() override {}

    void ShowWinResult(CombatReward& reward);
    void ShowLoseResult();
    void ShowMMRResult(bool isWin, int myMMRChange, int oppMMRChange);
    void ShowDamageResult(int myDamage, int opDamage);
    // The experience line: "{0}\n({1:F2}%)" of the next level's need (0 at the cap).
    static std::string ExpText(int expAdd, int heroLevel);

    void CloseAll();
    // Back to the first-generation hub.
    void ReturnMainMenu();
    void ReturnEquipment();
    void ReturnAlchemy();
    void ReturnShop();
    bool IsSettling() const { return static_cast<bool>(settle_); }

private:
    void EmptyCells();
    void PlayResultSound(const std::string& name);
    Routine WaitToEnd(bool win);
    RoutineHandle settle_;
};
