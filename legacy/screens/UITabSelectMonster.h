#pragma once
// First-generation adventure, tab 1: the unlocked monsters of one map, in map order up
// to the first one above the unlock level, and the fights-per-series counter. A passed
// monster is fought `times` times in a row; the one at the frontier once.
#include "core/ui/Factory.h"
#include "core/ui/FactoryInstance.h"
#include "core/ui/Tab.h"

class AdventureMapData;
class GameObject;
class Image;
class MonsterData;
class Text;
class UITabSelectMonster;

class MonsterSelectUI : public FactoryInstance {
public:
    Text* monsterNameText = nullptr;
    Image* monsterImage = nullptr;
    Text* monsterLevelText = nullptr;
    const MonsterData* monsterData = nullptr;
    UITabSelectMonster* tab = nullptr;

    void SetUITab(UITabSelectMonster* tabSelectMonster) { tab = tabSelectMonster; }
    void Load(const MonsterData* monster);
    void Fight();
    void ResetInstance() override;
};

class MonsterSelectUIFactory : public Factory<MonsterSelectUI> {};

class UITabSelectMonster : public Tab {
public:
    MonsterSelectUIFactory* factory = nullptr;
    GameObject* root = nullptr;
    int times = 1;
    int minTime = 1, maxTime = 5;
    Text* timeText = nullptr;
    const AdventureMapData* mapData = nullptr;

    void Init() override;
    void UpdateTimeUI();
    void IncreaseTime();
    void DecreaseTime();
    void Load(const AdventureMapData* map);
    void OnEnable() override { Reload(); }
    void Reload();
    void Fight(const MonsterData* data);
};
