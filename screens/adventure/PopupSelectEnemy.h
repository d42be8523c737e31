#pragma once
// The monster selection of one adventure map: the monsters the hero's progress has
// unlocked, in the map's order (locked ones hidden), and the number of fights in a row.
// Hidden, not closed, while a series runs.
#include <string>
#include <vector>

#include "core/ui/Popup.h"

class AdventureMapData;
class Image;
class MonsterData;
class PopupSelectEnemy_MonsterUI;
class Text;

class PopupSelectEnemy : public Popup {
public:
    std::vector<PopupSelectEnemy_MonsterUI*> monsterUIs;
    Text* text_attackCount = nullptr;
    Text* text_title = nullptr;
    int currentAttackCount = 1;
    int minAllowedAttack = 1;
    int maxAllowedAttack = 10;
    const AdventureMapData* advMapData = nullptr;
    int test_id = 1;

    void OnPostInit() override;
    void OnPreClose() override;

    void UpdateAttackTimeGraphic();
    void IncreaseAttackTime();
    void DecreaseAttackTime();
    void SetTitle(const std::string& title);
    void SetDataFromAdventureMap(const AdventureMapData* map);
    void Refresh();
    void AttackMonster(const MonsterData* monster);
    void SetDataFromMonsterCodes(const std::vector<std::string>& monsters);
    void SetDataFromListMonsters(const std::vector<const MonsterData*>& monsters);
    void TestLa();
};

class PopupSelectEnemy_MonsterUI : public Component {
public:
    Text* text_enemyName = nullptr;
    Image* text_enemyIcon = nullptr;
    Text* text_enemyLevel = nullptr;
    const MonsterData* monster = nullptr;
    PopupSelectEnemy* root = nullptr;

    void SetRoot(PopupSelectEnemy* popup) { root = popup; }
    void Load(const MonsterData* data);
    void OnClick();
};
