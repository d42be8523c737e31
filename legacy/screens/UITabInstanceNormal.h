#pragma once
// The first-generation instance list: one cell per first-generation instance map,
// showing the last monsters of its row; a cell fights the whole row in one series.
// The cells show the current monster definitions of the row's ids: the duel fights
// those, so what a cell shows is what is fought.
#include <vector>

#include "core/ui/Factory.h"
#include "core/ui/FactoryInstance.h"
#include "core/ui/Tab.h"

class GameObject;
class Image;
class MonsterData;
class Text;
struct InstanceMapData_Old;

class MonsterUILoader : public Component {
public:
    Image* icon = nullptr;
    Text* level = nullptr;
    const MonsterData* monsterData = nullptr;

    void Load(const MonsterData* monster);
    void SetActive(bool active);
};

class InstanceMapSelectUI : public FactoryInstance {
public:
    Image* background = nullptr;
    Text* mapName = nullptr;
    std::vector<MonsterUILoader*> monsterLoaders;
    const InstanceMapData_Old* mapData = nullptr;

    void Load(const InstanceMapData_Old* map);
    void ResetInstance() override;
    void OpenMapData();
};

class InstanceMapSelectUIFactory : public Factory<InstanceMapSelectUI> {};

class UITabInstanceNormal : public Tab {
public:
    InstanceMapSelectUIFactory* factory = nullptr;
    GameObject* root = nullptr;

    void Init() override;
    void Open() override;
};
