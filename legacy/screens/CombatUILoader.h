#pragma once
// The duel's information panel: both fighters' icons and levels, the turn and series
// counters, the monster's stats and possible drops, and for a replayed server fight
// the opponent's stats and a win-chance estimate.
#include <string>
#include <vector>

#include "legacy/online/LeaderboardCombat.h"
#include "platform/scene/Component.h"

class CombatItemUI;
class GameObject;
class Image;
class Text;
class UnitCombatElement;

class CombatUILoader : public Component {
public:
    Image* heroIcon = nullptr;
    Image* monsterIcon = nullptr;
    Text* heroIconLevelText = nullptr;
    Text* monsterIconLevelText = nullptr;
    Text* currentRaidInfo = nullptr;
    Text* currentTurnInfo = nullptr;
    Image* monsterImg = nullptr;
    Text* monsterName = nullptr;
    Text* monsterLevel = nullptr;
    Text* monsterAtkInfoText = nullptr;
    Text* monsterDefInfoText = nullptr;
    Text* monsterHpInfoText = nullptr;
    Text* monsterARInfoText = nullptr;
    Text* monsterASPDInfoText = nullptr;
    Text* monsterCRITInfoText = nullptr;
    std::vector<CombatItemUI*> itemUIs;
    GameObject* itemObject = nullptr;
    GameObject* estimateMMR = nullptr;
    Text* estimateMMRText = nullptr;

    void LoadUI(const UnitCombatElement& hero, const UnitCombatElement& monster);
    void LoadTurn(int turn);
    void LoadRaidTime(int time, int maxTime);
    void LoadImage(const std::string& heroSprite, const std::string& monsterSprite);
    void LoadLevel(int myLevel, int opLevel);
    void LoadStats(const LeaderboardCombat::UnitStat& unit);
    void LoadPredict(const LeaderboardCombat& combat, int mymmr, int opmmr);
};
