#pragma once
// First-generation adventure, tab 0: one pooled cell per adventure map the hero's
// progress reaches (six monster levels a map; the first ten maps from level 60 on).
#include "core/ui/Factory.h"
#include "core/ui/FactoryInstance.h"
#include "core/ui/Tab.h"

class AdventureMapData;
class GameObject;
class Image;
class Text;

class AdventureMapSelectUI : public FactoryInstance {
public:
    Image* background = nullptr;
    Text* levelRequirement = nullptr;
    Text* mapName = nullptr;
    const AdventureMapData* mapData = nullptr;

    void Load(const AdventureMapData* map);
    void ResetInstance() override;
    // Opens tab 1 of the adventure panel on this map.
    void OpenMapData();
};

class AdventureMapSelectUIFactory : public Factory<AdventureMapSelectUI> {};

class UITabSelectMap : public Tab {
public:
    AdventureMapSelectUIFactory* factory = nullptr;
    GameObject* root = nullptr;

    void Init() override;
    void Open() override;
    // How many maps an unlock level reaches, before the table's own length.
    static int ReachedMaps(int unlockedLevel);
};
