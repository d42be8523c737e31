/*
 * Turns the hero's monster unlock level into a list of map cells and hands the pressed cell's map
 * to the monster tab. Open rebuilds the list from nothing: it clears the factory, works out how
 * many maps the level reaches and loads that many from the front of the table. A cell keeps only a
 * pointer to its map, which OpenMapData passes on to tab 1.
 */
#include "legacy/screens/UITabSelectMap.h"

#include <algorithm>

#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "legacy/screens/PanelAdventure_Old.h"
#include "legacy/screens/UITabSelectMonster.h"
#include "model/data/maps/AdventureMapData.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/hero/HeroProgress.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void AdventureMapSelectUI::Load(const AdventureMapData* map) {
    gameObject()->SetActive(true);
    mapData = map;
    if (!map) return;
    if (mapName) mapName->SetText(map->Name());
    if (background) background->SetSprite(map->MiniImg());
    if (levelRequirement)
        levelRequirement->SetText(Str::Format("Level: {0}-{1}", map->MinLevelRequire(), map->MaxLevelRequire()));
}

void AdventureMapSelectUI::ResetInstance() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->scale = {1.0f, 1.0f};
}

void AdventureMapSelectUI::OpenMapData() {
    if (!mapData) return;
    PanelAdventure_Old* panel = UISystem::GetPanel<PanelAdventure_Old>();
    if (!panel) return;
    // The tab is opened before it is loaded, so it ends on this map even if opening it reloads the
    // one it held.
    panel->OpenTab(1);
    if (auto* tab = panel->GetTab<UITabSelectMonster>(1)) tab->Load(mapData);
}

void UITabSelectMap::Init() {
    Tab::Init();
    if (factory) factory->Init();
}

// Rounds up, so a map opens at the first level of its six: 6 gives 1, 7 gives 2 and 59 gives 10.
int UITabSelectMap::ReachedMaps(int unlockedLevel) {
    if (unlockedLevel >= 60) return 10;
    if (unlockedLevel <= 0) return 0;
    return unlockedLevel / 6 + (unlockedLevel % 6 != 0 ? 1 : 0);
}

void UITabSelectMap::Open() {
    Tab::Open();
    if (!factory) return;
    factory->ClearAll();
    const auto* maps = Datas::TryGetDict<MapDataDictionary>();
    UserManager* user = UserManager::Current();
    if (!maps || !user || !user->Progress()) return;
    const auto& list = maps->AdventureMaps();
    const int count = std::min(ReachedMaps(user->Progress()->MonsterUnlockedLevel()), static_cast<int>(list.size()));
    for (int i = 0; i < count; ++i)
        if (AdventureMapSelectUI* cell = factory->GetInstance(root)) cell->Load(list[static_cast<size_t>(i)].get());
}
