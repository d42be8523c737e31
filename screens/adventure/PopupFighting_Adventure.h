#pragma once
// The adventure mode of the fight popup: a series of fights against one monster. Each
// win adds to one reward; after the last win the whole reward is paid at once and the
// adventure progress rises; a loss anywhere drops what the series gathered.
#include <vector>

#include "combat/builders/HeroCombatInfoBuilder.h"
#include "combat/builders/MonsterCombatInfoBuilder.h"
#include "model/items/FightingReward.h"
#include "model/items/Item.h"  // the reward destroys its items inline
#include "platform/scene/Component.h"

class GameObject;
class MonsterData;
class PopupFighting;
class PopupFighting_ItemUI;
class Text;

class PopupFighting_Adventure : public Component {
public:
    HeroCombatInfoBuilder hero;
    MonsterCombatInfoBuilder monster;
    FightingReward reward;
    PopupFighting* root = nullptr;
    GameObject* object_win = nullptr;
    GameObject* object_lose = nullptr;
    float baseSpeed = 1.0f;
    float speedPerMonster = 0.25f;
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
    void Fight(const MonsterData* monster, int times);
    void SetupFight();
    void OnCombatFinish(bool isWin);
    // speed = baseSpeed + speedPerMonster * (maxTimes - 1), in single precision.
    float SeriesSpeed() const;

private:
    // Never advanced, so the adventure fights never show the banner (they only hide it).
    int combat_time = 0;
};
