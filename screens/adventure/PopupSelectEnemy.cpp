/*
 * Lists the monsters of a map in a fixed set of cells and starts a series of fights against the
 * one clicked. The setters fill cells by position through Load, which hides a cell given null. A
 * click goes from the cell through root to AttackMonster, which opens the fight popup and passes
 * on the chosen attack count. advMapData remembers the adventure map for Refresh, until OnPreClose
 * drops it.
 */
#include "screens/adventure/PopupSelectEnemy.h"

#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/hero/HeroProgress.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupFighting_Adventure.h"

namespace {
const MonsterData* MonsterByCode(const std::string& code) {
    const auto* dict = Datas::TryGetDict<MonsterDataDictionary>();
    return dict ? dict->Get(code) : nullptr;
}
}  // namespace

void PopupSelectEnemy::OnPostInit() {
    currentAttackCount = minAllowedAttack;
    UpdateAttackTimeGraphic();
    // Without its root a cell ignores clicks.
    for (auto* cell : monsterUIs)
        if (cell) cell->SetRoot(this);
}

void PopupSelectEnemy::OnPreClose() { advMapData = nullptr; }

void PopupSelectEnemy::UpdateAttackTimeGraphic() {
    if (text_attackCount) text_attackCount->SetText(Str::Format("{0:D2}/{1:D2}", currentAttackCount, maxAllowedAttack));
}

// Steps past the upper limit wrap to the lower one, and DecreaseAttackTime wraps the other way:
// with limits 1 and 5, 5 goes up to 1 and 1 goes down to 5.
void PopupSelectEnemy::IncreaseAttackTime() {
    currentAttackCount += 1;
    if (currentAttackCount > maxAllowedAttack) currentAttackCount = minAllowedAttack;
    UpdateAttackTimeGraphic();
}

void PopupSelectEnemy::DecreaseAttackTime() {
    currentAttackCount -= 1;
    if (currentAttackCount < minAllowedAttack) currentAttackCount = maxAllowedAttack;
    UpdateAttackTimeGraphic();
}

void PopupSelectEnemy::SetTitle(const std::string& title) {
    if (text_title) text_title->SetText(title);
}

void PopupSelectEnemy::SetDataFromAdventureMap(const AdventureMapData* map) {
    advMapData = map;
    if (!map) return;
    SetTitle(map->Name());
    UserManager* user = UserManager::Current();
    // Without a user or progress the level is 0, so monsters above level 0 stay hidden.
    const int unlocked = user && user->Progress() ? user->Progress()->MonsterUnlockedLevel() : 0;
    const auto& codes = map->Monsters();
    for (size_t i = 0; i < monsterUIs.size(); ++i) {
        if (!monsterUIs[i]) continue;
        const MonsterData* m = i < codes.size() ? MonsterByCode(codes[i]) : nullptr;
        // Locked monsters leave their cell hidden and the others do not move up: with level 5
        // unlocked, monsters of level 4, 5 and 6 fill two cells and hide the third. Cells beyond
        // the list are hidden too, and codes beyond the cells are not shown.
        monsterUIs[i]->Load(m && m->Level() <= unlocked ? m : nullptr);
    }
}

void PopupSelectEnemy::Refresh() {
    if (advMapData) SetDataFromAdventureMap(advMapData);
}

void PopupSelectEnemy::AttackMonster(const MonsterData* monster) {
    if (!monster) return;
    Log::Info(Str::Format("Attack monster {0} x{1} time(s)", monster->Name(), currentAttackCount));
    PopupFighting* fighting = UISystem::ShowPopup<PopupFighting>();
    PopupFighting_Adventure* part = fighting ? fighting->ShowAdventureFight() : nullptr;
    if (part) part->Fight(monster, currentAttackCount);
}

// Applies no unlock filter and leaves advMapData alone, so Refresh does not bring this list back.
void PopupSelectEnemy::SetDataFromMonsterCodes(const std::vector<std::string>& monsters) {
    for (size_t i = 0; i < monsterUIs.size(); ++i)
        if (monsterUIs[i]) monsterUIs[i]->Load(i < monsters.size() ? MonsterByCode(monsters[i]) : nullptr);
}

void PopupSelectEnemy::SetDataFromListMonsters(const std::vector<const MonsterData*>& monsters) {
    for (size_t i = 0; i < monsterUIs.size(); ++i)
        if (monsterUIs[i]) monsterUIs[i]->Load(i < monsters.size() ? monsters[i] : nullptr);
}

void PopupSelectEnemy::TestLa() {
    OnPostInit();
    SetTitle("Test map");
    const auto* maps = Datas::TryGetDict<MapDataDictionary>();
    advMapData = maps ? maps->GetAdventureMap(test_id) : nullptr;
    if (advMapData) SetDataFromMonsterCodes(advMapData->Monsters());
}

void PopupSelectEnemy_MonsterUI::Load(const MonsterData* data) {
    if (!data) {
        // Forgetting the monster along with hiding the cell keeps OnClick from attacking one that
        // is no longer listed.
        monster = nullptr;
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    monster = data;
    if (text_enemyName) text_enemyName->SetText(data->Name());
    if (text_enemyLevel) text_enemyLevel->SetText(Str::Format("Lv. {0}", data->Level()));
    if (text_enemyIcon) text_enemyIcon->SetSprite(data->Icon());
}

void PopupSelectEnemy_MonsterUI::OnClick() {
    if (root && monster) root->AttackMonster(monster);
}
