/*
 * Lists the instance maps as cells and starts a duel from a chosen one. Opening the tab clears the
 * old cells and makes one per map in MapDatabase; each cell keeps its map and shows the monsters
 * of its units in a fixed row of loaders. OpenMapData then hands the map's units to the duel popup
 * and begins the battle.
 */
#include "legacy/screens/UITabInstanceNormal.h"

#include <string>

#include "core/data/Datas.h"
#include "core/systems/ThirdPartySystem.h"
#include "core/ui/UISystem.h"
#include "legacy/combat/PopupCombat_Old.h"
#include "legacy/model/MapDatabase.h"
#include "model/data/MonsterData.h"
#include "model/data/MonsterDataDictionary.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/adventure/services/Analytics.h"

void MonsterUILoader::Load(const MonsterData* monster) {
    monsterData = monster;
    SetActive(monster != nullptr);
    if (!monster) return;
    if (icon) icon->SetSprite(monster->Icon());
    if (level) level->SetText(std::to_string(monster->Level()));
}

void MonsterUILoader::SetActive(bool active) { gameObject()->SetActive(active); }

void InstanceMapSelectUI::Load(const InstanceMapData_Old* map) {
    gameObject()->SetActive(true);
    ResetInstance();
    mapData = map;
    if (!map) return;
    if (mapName) mapName->SetText(map->name);
    if (background) background->SetSprite(map->background);
    const auto* monsters = Datas::TryGetDict<MonsterDataDictionary>();
    const size_t loaders = monsterLoaders.size();
    const size_t units = map->instanceUnits.size();
    // The last `loaders` units of the row; a short row leaves the first loaders empty.
    for (size_t i = 0; i < loaders; ++i) {
        MonsterUILoader* loader = monsterLoaders[i];
        if (!loader) continue;
        // With 5 loaders and 3 units, loaders 0 and 1 stay empty and loader 2 takes unit 0; with 7
        // units, loader 0 starts at unit 2. When has is false the subtraction on the next line
        // wraps around, so unit must not be used then.
        const bool has = units + i >= loaders;
        const size_t unit = units + i - loaders;
        loader->Load(has && monsters ? monsters->Get(map->instanceUnits[unit].id) : nullptr);
    }
}

void InstanceMapSelectUI::ResetInstance() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->scale = {1.0f, 1.0f};
}

void InstanceMapSelectUI::OpenMapData() {
    PopupCombat_Old* combat = UISystem::GetPopup<PopupCombat_Old>();
    if (!combat || !mapData) return;
    // Units are added one by one, so the stack is emptied first. The whole map is queued,
    // including units the row had no loader for, and the background is set before BeginBattle.
    combat->ClearCombatStack();
    for (const auto& unit : mapData->instanceUnits) combat->AddUnitToStack(unit.id, unit.factor, 1);
    combat->SetEnvironment(mapData->background);
    if (PopupCombat_Old* shown = UISystem::ShowPopup<PopupCombat_Old>()) shown->BeginBattle();
    if (auto* analytics = ThirdPartySystem::Get<Analytics>())
        analytics->LogEvent("Instance", "Start Instance", "Attack on Instance " + std::to_string(mapData->id),
                            mapData->id);
}

void UITabInstanceNormal::Init() {
    Tab::Init();
    if (factory) factory->Init();
}

void UITabInstanceNormal::Open() {
    Tab::Open();
    if (!factory) return;
    factory->ClearAll();
    const auto* maps = Datas::TryGetDict<MapDatabase>();
    if (!maps) return;
    // Each cell stores the address of its map entry, so the entries must stay in place for as long
    // as the cells use them.
    for (const InstanceMapData_Old& map : maps->instanceMap.MapDatas())
        if (InstanceMapSelectUI* cell = factory->GetInstance(root)) cell->Load(&map);
}
