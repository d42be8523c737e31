#pragma once
// The instance mode of the fight popup: the monsters of an instance map in a row, at
// one speed. Winning the whole row adds the map's gem reward, pays everything at once,
// counts the instance for the quest board and saves the game; a loss drops the reward
// (the keys paid on entry stay spent).
#include <vector>

#include "combat/builders/HeroCombatInfoBuilder.h"
#include "combat/builders/MonsterCombatInfoBuilder.h"
#include "model/items/FightingReward.h"
#include "model/items/Item.h"  // the reward destroys its items inline
#include "platform/scene/Component.h"

class GameObject;
class InstanceNormalMapData;
class MonsterData;
class PopupFighting;
class PopupFighting_ItemUI;
class Text;

class PopupFighting_Instance : public Component {
public:
    FightingReward reward;
    PopupFighting* root = nullptr;
    HeroCombatInfoBuilder hero;
    MonsterCombatInfoBuilder monster;
    GameObject* object_win = nullptr;
    GameObject* object_lose = nullptr;
    float combatSpeed = 1.5f;
    const InstanceNormalMapData* instanceMap = nullptr;
    std::vector<const MonsterData*> monsters;
    Text* text_gold = nullptr;
    Text* text_gem = nullptr;
    Text* text_soul = nullptr;
    Text* text_exp = nullptr;
    std::vector<PopupFighting_ItemUI*> itemUIs;
    const MonsterData* monsterData = nullptr;
    int times = 0;
    int maxTimes = 0;

    void Init();
    void SetRoot(PopupFighting* popup) { root = popup; }
    void Show();
    void Fight(const InstanceNormalMapData* map);
    void SetupFight();
    void OnCombatFinish(bool isWin);
};
