/*
 * Fights the monsters of one instance map one after another, with the hero prepared anew for each.
 * Fight turns the map's codes into a queue, SetupFight takes the front monster and starts its
 * round, and OnCombatFinish either calls SetupFight again or settles the whole run. While a round
 * is running, monsters holds times - 1 entries, so after a win with times still above 0 there is a
 * next monster to take. The reward gathers across rounds and is cleared at either end.
 */
#include "screens/adventure/PopupFighting_Instance.h"

#include <string>

#include "combat/CombatManager.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/UISystem.h"
#include "model/data/MonsterData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/maps/InstanceNormalMapData.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/adventure/FightSteps.h"
#include "screens/adventure/PopupAds.h"
#include "screens/adventure/PopupCombat.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupSelectEnemy.h"

void PopupFighting_Instance::Init() {
    reward.ClearRewards();
    monsters.clear();
    hero = HeroCombatInfoBuilder();
    monster = MonsterCombatInfoBuilder();
}

void PopupFighting_Instance::Show() {
    if (root) {
        if (root->Object_Win()) root->Object_Win()->SetActive(false);
        if (root->Object_Lose()) root->Object_Lose()->SetActive(false);
    }
    UISystem::TemporaryHidePanel(true);
    if (PopupSelectEnemy* select = UISystem::GetPopup<PopupSelectEnemy>()) select->gameObject()->SetActive(false);
}

void PopupFighting_Instance::Fight(const InstanceNormalMapData* map) {
    instanceMap = map;
    monsters.clear();
    const auto* dict = Datas::TryGetDict<MonsterDataDictionary>();
    if (map && dict) {
        for (const std::string& code : map->Monsters()) {
            // A code the dictionary does not know is logged and left out, so a map with 4 codes
            // and one unknown gives 3 rounds. A code listed twice is fought twice.
            if (const MonsterData* m = dict->Get(code))
                monsters.push_back(m);
            else
                Log::Error("Instance " + map->CodeId() + " names an unknown monster " + code);
        }
    }
    times = maxTimes = static_cast<int>(monsters.size());
    // The view and the callback come before SetupFight, which with an empty queue calls
    // OnCombatFinish itself and so closes the view at once.
    UISystem::ShowPopup<PopupCombat>();
    if (root) root->SetShareObjectEnable(false);
    CombatManager* combat = CombatManager::Instance();
    if (combat) {
        combat->SetCombatCallback([this](bool isWin) { OnCombatFinish(isWin); });
        if (map) combat->SetBackground(map->Background());
    }
    SetupFight();
    if (root) root->PlayCombatMusic();
}

void PopupFighting_Instance::SetupFight() {
    if (monsters.empty()) {
        // Nothing to fight (an instance without known monsters): end as a loss.
        Log::Error("Instance fight without monsters");
        OnCombatFinish(false);
        return;
    }
    monsterData = monsters.front();
    // Only the queue entry goes; the monster data is not owned by the vector, so monsterData stays
    // usable for the reward after the win.
    monsters.erase(monsters.begin());
    if (!FightSteps::PrepareFighters(hero, monster, *monsterData)) return;
    FightSteps::StartFight(*monsterData, combatSpeed, maxTimes - times + 1, maxTimes);
}

void PopupFighting_Instance::OnCombatFinish(bool isWin) {
    if (!isWin || !monsterData) {
        FightSteps::CloseView(root, object_win, object_lose, false, false);
        FightSteps::ShowNothingPaid(text_gold, text_gem, text_soul, text_exp, itemUIs);
        reward.ClearRewards();
        if (root) root->PlayLoseSound();
        return;
    }
    times -= 1;
    FightSteps::AddWin(reward, *monsterData);
    if (times > 0) {
        SetupFight();
        return;
    }
    // Added before the labels and the payout so that both include it, and only here, so a run lost
    // earlier never earns it.
    reward.gem = FightSteps::Add(reward.gem, instanceMap ? instanceMap->GemReward() : 0);
    FightSteps::CloseView(root, object_win, object_lose, true, false);
    SetLabel(text_gold, std::to_string(reward.gold));
    SetLabel(text_gem, std::to_string(reward.gem));
    SetLabel(text_soul, std::to_string(reward.soul));
    SetLabel(text_exp, std::to_string(reward.exp));
    FightSteps::PayAndDraw(reward, itemUIs);
    UserManager* user = UserManager::Current();
    if (HeroQuest* quest = user ? user->Quest() : nullptr)
        if (instanceMap) quest->QuestCallback_CompleteInstance(instanceMap->Id());
    // Comes after the payout and the quest callback so that the save holds both.
    if (Managers* m = GameSystem::Manager()) m->SaveData();
    reward.ClearRewards();
    if (root) root->PlayWinSound();
    UISystem::ShowPopup<PopupAds>();
}
