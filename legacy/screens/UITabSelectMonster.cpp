/*
 * Lists the monsters of one map up to the unlock level and starts a series of fights against the
 * one pressed. Load stores the map and Reload builds the cells from it, which also happens when
 * the tab is enabled. Each cell is given a pointer back to the tab and sends its monster to Fight.
 * Fight fills the combat popup's stack first, then shows the popup and begins the battle.
 */
#include "legacy/screens/UITabSelectMonster.h"

#include <string>

#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "legacy/combat/PopupCombat_Old.h"
#include "model/data/MonsterData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/maps/AdventureMapData.h"
#include "model/hero/HeroProgress.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Without a user or progress the level is 0, so a monster of level 1 or higher is not listed.
int UnlockedLevel() {
    UserManager* user = UserManager::Current();
    return user && user->Progress() ? user->Progress()->MonsterUnlockedLevel() : 0;
}
}  // namespace

void MonsterSelectUI::Load(const MonsterData* monster) {
    gameObject()->SetActive(true);
    monsterData = monster;
    if (!monster) return;
    if (monsterNameText) monsterNameText->SetText(monster->Name());
    if (monsterLevelText) monsterLevelText->SetText(Str::Format("Lv:<color=yellow>{0}</color>", monster->Level()));
    if (monsterImage) monsterImage->SetSprite(monster->Icon());
}

void MonsterSelectUI::Fight() {
    if (tab) tab->Fight(monsterData);
}

void MonsterSelectUI::ResetInstance() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->scale = {1.0f, 1.0f};
}

void UITabSelectMonster::Init() {
    Tab::Init();
    if (factory) factory->Init();
    times = 1;
    UpdateTimeUI();
}

void UITabSelectMonster::UpdateTimeUI() {
    if (timeText) timeText->SetText(Str::Format("{0}/{1}", times, maxTime));
}

void UITabSelectMonster::IncreaseTime() {
    times += 1;
    // The counter wraps at both ends: with the range 1 to 5, a step up from 5 gives 1 and a step
    // down from 1 gives 5.
    if (times > maxTime) times = minTime;
    UpdateTimeUI();
}

void UITabSelectMonster::DecreaseTime() {
    times -= 1;
    if (times < minTime) times = maxTime;
    UpdateTimeUI();
}

void UITabSelectMonster::Load(const AdventureMapData* map) {
    mapData = map;
    Reload();
}

void UITabSelectMonster::Reload() {
    if (!mapData || !factory) return;
    factory->ClearAll();
    const int unlocked = UnlockedLevel();
    // The popup gets the map's background here because Fight receives only a monster, not its map.
    if (PopupCombat_Old* combat = UISystem::GetPopup<PopupCombat_Old>()) combat->SetEnvironment(mapData->Background());
    const auto* monsters = Datas::TryGetDict<MonsterDataDictionary>();
    if (!monsters) return;
    for (const std::string& code : mapData->Monsters()) {
        const MonsterData* monster = monsters->Get(code);
        if (!monster) continue;
        if (monster->Level() > unlocked) break;  // later monsters are not listed either
        if (MonsterSelectUI* cell = factory->GetInstance(root)) {
            cell->SetUITab(this);
            cell->Load(monster);
        }
    }
}

void UITabSelectMonster::Fight(const MonsterData* data) {
    PopupCombat_Old* combat = UISystem::GetPopup<PopupCombat_Old>();
    if (!combat || !data) return;
    const int unlocked = UnlockedLevel();
    // Entries left from an earlier series would otherwise be fought before the new ones.
    combat->ClearCombatStack();
    // The test is strict: at unlock level 12 with times at 3, a level 11 monster is stacked three
    // times and a level 12 monster once.
    if (data->Level() < unlocked)
        for (int i = 0; i < times; ++i) combat->AddUnitToStack(data->Id(), 1, 1);
    else
        combat->AddUnitToStack(data->Id(), 1, 1);
    if (PopupCombat_Old* shown = UISystem::ShowPopup<PopupCombat_Old>()) shown->BeginBattle();
}
