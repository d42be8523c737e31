/*
 * Runs a chain of fights against one monster, where each win starts the next round. Fight stores
 * the monster and the count, hooks OnCombatFinish into the CombatManager and starts the first
 * round through SetupFight; OnCombatFinish then calls SetupFight again until times reaches 0. The
 * wins add up in reward, which is paid only after the last one and cleared after a loss or the
 * payout. Init and Show belong before Fight, since they reset the builders and hide the old signs.
 */
#include "screens/adventure/PopupFighting_Adventure.h"

#include <string>

#include "combat/CombatManager.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/UISystem.h"
#include "model/data/MonsterData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/adventure/FightSteps.h"
#include "screens/adventure/PopupAds.h"
#include "screens/adventure/PopupCombat.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupSelectEnemy.h"
#include "screens/adventure/services/DisplayAds.h"

namespace {
void SaveUser() {
    if (Managers* m = GameSystem::Manager()) m->SaveIndividual<UserManager>();
}
}  // namespace

void PopupFighting_Adventure::Init() {
    hero = HeroCombatInfoBuilder();
    monster = MonsterCombatInfoBuilder();
    reward.ClearRewards();
}

void PopupFighting_Adventure::Show() {
    UISystem::TemporaryHidePanel(true);
    if (PopupSelectEnemy* select = UISystem::GetPopup<PopupSelectEnemy>()) select->gameObject()->SetActive(false);
    if (root) {
        if (root->Object_Win()) root->Object_Win()->SetActive(false);
        if (root->Object_Lose()) root->Object_Lose()->SetActive(false);
    }
}

// The longer the series, the faster its fights: with the default fields a count of 5 gives 1.0 +
// 0.25 * 4 = 2.0, and a single fight runs at baseSpeed. It uses maxTimes, not times, so the speed
// stays the same from the first round to the last.
float PopupFighting_Adventure::SeriesSpeed() const {
    return baseSpeed + speedPerMonster * static_cast<float>(maxTimes - 1);
}

void PopupFighting_Adventure::Fight(const MonsterData* data, int count) {
    monsterData = data;
    times = maxTimes = count;
    UISystem::ShowPopup<PopupCombat>();
    if (root) root->SetShareObjectEnable(false);
    CombatManager* combat = CombatManager::Instance();
    // Set before SetupFight so that the first result finds its handler; later rounds reuse it, as
    // SetupFight sets none.
    if (combat) combat->SetCombatCallback([this](bool isWin) { OnCombatFinish(isWin); });
    if (root) root->PlayCombatMusic();
    const auto* maps = Datas::TryGetDict<MapDataDictionary>();
    const AdventureMapData* map = maps && data ? maps->GetAdventureMapMonsterBelongTo(data) : nullptr;
    if (map && combat) combat->SetBackground(map->Background());
    SetupFight();
}

void PopupFighting_Adventure::SetupFight() {
    if (!monsterData || !FightSteps::PrepareFighters(hero, monster, *monsterData)) return;
    // The round number counts up while times counts down: in a series of 3, times 3, 2, 1 gives
    // rounds 1, 2, 3.
    FightSteps::StartFight(*monsterData, SeriesSpeed(), maxTimes - times + 1, maxTimes);
    const int frequency = GlobalConfiguration::Ads().ADS_BANNER_FREQUENCY();
    // Without combat_time > 0 a count of 0 would pass, as 0 % frequency is 0; frequency > 0
    // prevents a division by zero.
    if (combat_time > 0 && frequency > 0 && combat_time % frequency == 0) DisplayAds::Current()->ShowBanner();
}

void PopupFighting_Adventure::OnCombatFinish(bool isWin) {
    DisplayAds::Current()->HideBanner();
    if (!monsterData) return;
    if (!isWin) {
        FightSteps::CloseView(root, object_win, object_lose, false, true);
        FightSteps::ShowNothingPaid(text_gold, text_gem, text_soul, text_exp, itemUIs);
        reward.ClearRewards();
        if (root) root->PlayLoseSound();
        return;
    }
    times -= 1;
    FightSteps::AddWin(reward, *monsterData);
    UserManager* user = UserManager::Current();
    if (HeroQuest* quest = user ? user->Quest() : nullptr) {
        quest->QuestCallback_KillMonster(monsterData->Id());
        const auto* maps = Datas::TryGetDict<MapDataDictionary>();
        if (const AdventureMapData* map = maps ? maps->GetAdventureMapMonsterBelongTo(monsterData) : nullptr)
            quest->QuestCallback_KillMonsterMap(map->Id());
    }
    if (times > 0) {
        SetupFight();
    } else {
        if (root) root->PlayWinSound();
        FightSteps::CloseView(root, object_win, object_lose, true, true);
        SetLabel(text_gold, std::to_string(reward.gold));
        SetLabel(text_gem, std::to_string(reward.gem));
        SetLabel(text_soul, std::to_string(reward.soul));
        SetLabel(text_exp, std::to_string(reward.exp));
        const bool hadItems = FightSteps::PayAndDraw(reward, itemUIs);
        if (hadItems)
            if (Managers* m = GameSystem::Manager()) m->SaveIndividual<InventoryManager>();
        const auto* monsters = Datas::TryGetDict<MonsterDataDictionary>();
        if (user && user->Progress() && monsters)
            user->Progress()->SetMonsterUnlockedLevel(monsters->GetNextUnlockedMonsterLevel(monsterData->Id()));
        // Refresh reads the unlocked level again, so it has to follow SetMonsterUnlockedLevel for
        // a newly opened monster to appear.
        if (PopupSelectEnemy* select = UISystem::GetPopup<PopupSelectEnemy>()) select->Refresh();
        reward.ClearRewards();
    }
    // Reached after a win in mid-series too, so the kills counted for quests are saved even if a
    // later round is lost.
    SaveUser();
    UISystem::ShowPopup<PopupAds>();
}
