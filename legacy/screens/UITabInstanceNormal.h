#pragma once
// The first-generation instance list: one cell per first-generation instance map,
// showing the last monsters of its row; a cell fights the whole row in one series.
#include <vector>

#include "core/ui/Factory.h"
#include "core/ui/FactoryInstance.h"
#include "core/ui/Tab.h"

class GameObject;
class Image;
class MonsterData_Old;
class Text;
struct InstanceMapData_Old;

class MonsterUILoader : public Component {
public:
    Image* icon = nullptr;
    Text* level = nullptr;
    const MonsterData_Old* monsterData = nullptr;

    void Load(const MonsterData_Old* monster);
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
