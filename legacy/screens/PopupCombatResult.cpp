/*
 * Fills the result popup in one of three forms (win, loss, rating change) and then holds input
 * back for a moment. ShowWinResult, ShowLoseResult and ShowMMRResult each empty the item cells,
 * switch the music and the three sections, and finish by starting WaitToEnd, whose handle in
 * settle_ marks the popup as settling. Only the win form changes the hero's records.
 * ShowDamageResult fills the damage labels and bars alone and starts nothing. The Return methods
 * go through CloseAll before they open the next panel.
 */
#include "legacy/screens/PopupCombatResult.h"

#include <cstdint>
#include <memory>

#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/records/GlobalSettings.h"
#include "core/sound/SoundBG.h"
#include "core/sound/SoundSystem.h"
#include "core/systems/GameSystem.h"
#include "core/systems/ThirdPartySystem.h"
#include "core/ui/UISystem.h"
#include "legacy/combat/CombatReward.h"
#include "legacy/combat/PopupCombat_Old.h"
#include "legacy/model/UnitDatabases.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/PanelsOld.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/PopupAds.h"
#include "screens/adventure/services/Analytics.h"
#include "screens/adventure/services/DisplayAds.h"
#include "screens/hub/items/ItemEquipmentUI.h"
#include "screens/hub/settings/PopupRate.h"

namespace {
void ShowObject(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
bool AdsAllowed() {
    GlobalSettings* settings = GameSystem::Settings();
    return settings && settings->IsShowAds();
}
void StopMusic() {
    if (SoundBG* music = SoundSystem::soundBGs()) music->Stop();
}
}  // namespace

void PopupCombatResult::Init() {
    Popup::Init();
    if (factory) factory->Init();
}

void PopupCombatResult::ForceClose() {
    // Closed while settling: the input the settle turned off comes back.
    if (settle_) {
        // A stopped routine never reaches its own EnableUIInteractive(true), so a close inside the
        // 0.6 second wait would otherwise leave the interface locked.
        StopRoutine(settle_);
        settle_ = {};
        UISystem::EnableUIInteractive(true);
    }
    Popup::ForceClose();
    UISystem::TemporaryHidePanel(false);
    if (AdsAllowed()) DisplayAds::Current()->HideBanner();
}

void PopupCombatResult::EmptyCells() {
    if (factory) factory->ClearAll();
}

void PopupCombatResult::PlayResultSound(const std::string& name) {
    if (SoundBG* music = SoundSystem::soundBGs()) music->PlayBackgroundSound(name, 1.0f);
}

// The share is taken against the need of the level passed in: 50 experience at a level needing 400
// gives "50" with "(12.50%)" on the next line. With no HeroDatabase, or at or above the cap, the
// percentage stays 0 while the amount is still shown.
std::string PopupCombatResult::ExpText(int expAdd, int heroLevel) {
    float percent = 0;
    const auto* heroes = Datas::TryGetDict<HeroDatabase>();
    if (heroes && heroLevel < heroes->levelDatabase.levelCap()) {
        const int need = heroes->levelDatabase.GetNextLevelExp(heroLevel);
        // A zero need (a damaged table) shows 0 rather than a division by zero.
        if (need > 0) percent = static_cast<float>(expAdd) * 100.0f / static_cast<float>(need);
    }
    return Str::Format("{0}\n({1:F2}%)", expAdd, percent);
}

// Call it once per reward: only reward.items is emptied afterwards, so the same reward passed
// again would add its gold, gems, souls and experience a second time.
void PopupCombatResult::ShowWinResult(CombatReward& reward) {
    SetLabel(headerText, "Obtain reward");
    if (logo) logo->SetSprite(logoWin);
    EmptyCells();
    ShowObject(winObj, true);
    ShowObject(loseObj, false);
    ShowObject(mmrObj, false);
    StopMusic();
    PlayResultSound("bg_win");
    SetLabel(goldText, std::to_string(reward.goldAdd));
    SetLabel(gemText, std::to_string(reward.gemAdd));
    UserManager* user = UserManager::Current();
    HeroStats* stats = user ? user->Stats() : nullptr;
    // The text is built before SetExp below, so the percentage refers to the level held before
    // this reward, even if the payment changes the level.
    SetLabel(expText, ExpText(reward.expAdd, stats ? stats->HeroLevel() : 0));
    SetLabel(soulText, std::to_string(reward.soulAdd));

    // SetExp takes the new total, whereas the wallet calls below take the amounts to add.
    if (stats) stats->SetExp(stats->Exp() + static_cast<int64_t>(reward.expAdd));
    if (HeroWallet* wallet = user ? user->Wallet() : nullptr) {
        wallet->AddGold(reward.goldAdd);
        wallet->AddGem(reward.gemAdd);
        wallet->AddSoul(reward.soulAdd);
    }
    InventoryManager* inventory = InventoryManager::Current();
    bool itemsAdded = false;
    for (auto& item : reward.items) {
        if (!item) continue;
        ItemEquipmentUI* cell = factory ? factory->GetInstance(root) : nullptr;
        if (cell) cell->gameObject()->SetActive(true);
        // The cell is filled through the raw pointer before AddItem, because the inventory may
        // take the item over in that call.
        Item* raw = item.get();
        const bool drawn = dynamic_cast<Equipment*>(raw) || dynamic_cast<Prop*>(raw) || dynamic_cast<Stone*>(raw);
        if (cell && drawn) {
            if (auto* e = dynamic_cast<Equipment*>(raw))
                cell->LoadItem(e);
            else if (auto* p = dynamic_cast<Prop*>(raw))
                cell->LoadItem(p);
            else if (auto* s = dynamic_cast<Stone*>(raw))
                cell->LoadItem(s);
        }
        // A Shard is stored without being drawn through LoadItem. An item of none of these four
        // kinds is neither drawn nor stored.
        if (drawn || dynamic_cast<Shard*>(raw)) {
            if (inventory && inventory->AddItem(item))
                itemsAdded = true;
            else
                Log::Error("A duel reward item could not enter the inventory");
        }
    }
    // The inventory now owns what it took; the rest is dropped with the reward.
    reward.items.clear();
    // What was paid is saved at once, so a crash cannot take it back or pay it twice.
    if (Managers* managers = GameSystem::Manager()) {
        managers->SaveIndividual<UserManager>();
        if (itemsAdded) managers->SaveIndividual<InventoryManager>();
    }

    if (auto* analytics = ThirdPartySystem::Get<Analytics>()) {
        if (reward.goldAdd > 0) analytics->LogEvent("Combating", "Combat Result", "Get gold", reward.goldAdd);
        if (reward.expAdd > 0) analytics->LogEvent("Combating", "Combat Result", "Get exp", reward.expAdd);
        if (reward.gemAdd > 0) analytics->LogEvent("Combating", "Combat Result", "Get gem", reward.gemAdd);
        if (reward.soulAdd > 0) analytics->LogEvent("Combating", "Combat Result", "Get soul", reward.soulAdd);
    }
    if (PopupRate* rate = UISystem::ShowPopup<PopupRate>()) rate->CheckClose();
    settle_ = StartRoutine(WaitToEnd(true));
}

// Nothing is paid or saved here, and passing false to WaitToEnd keeps the ad from being
// considered.
void PopupCombatResult::ShowLoseResult() {
    SetLabel(headerText, "Try again");
    if (logo) logo->SetSprite(logoLose);
    EmptyCells();
    StopMusic();
    PlayResultSound("bg_lose");
    ShowObject(winObj, false);
    ShowObject(loseObj, true);
    ShowObject(mmrObj, false);
    settle_ = StartRoutine(WaitToEnd(false));
}

// The sign of each change picks its colour and prefix: -12 is shown as "-12" in one colour, 12 as
// "+12" in the other, and 0 counts as a gain and shows "+0".
void PopupCombatResult::ShowMMRResult(bool isWin, int myMMRChange, int oppMMRChange) {
    SetLabel(headerText, "Battle Report");
    StopMusic();
    EmptyCells();
    PlayResultSound(isWin ? "bg_win" : "bg_lose");
    if (logo) logo->SetSprite(isWin ? logoWin : logoLose);
    ShowObject(winObj, false);
    ShowObject(loseObj, false);
    ShowObject(mmrObj, true);
    SetLabel(myMMR, myMMRChange < 0 ? Str::Format("Your point <color=#f64000>{0}</color>", myMMRChange)
                                    : Str::Format("Your point <color=#01ff13>+{0}</color>", myMMRChange));
    SetLabel(opMMR, oppMMRChange < 0 ? Str::Format("Opp's point <color=#f64000>{0}</color>", oppMMRChange)
                                     : Str::Format("Opp's point <color=#01ff13>+{0}</color>", oppMMRChange));
    settle_ = StartRoutine(WaitToEnd(isWin));
}

void PopupCombatResult::ShowDamageResult(int myDamage, int opDamage) {
    SetLabel(myDamageText, std::to_string(myDamage));
    SetLabel(opDamageText, std::to_string(opDamage));
    // With no damage on either side the own bar shows empty (0 / 0 is taken as 0).
    auto share = [](int part, int whole) {
        return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
    };
    if (opDamage < myDamage) {
        if (myDamageImg) myDamageImg->SetFillAmount(1.0f);
        if (opDamageImg) opDamageImg->SetFillAmount(share(opDamage, myDamage));
    } else {
        if (opDamageImg) opDamageImg->SetFillAmount(1.0f);
        if (myDamageImg) myDamageImg->SetFillAmount(share(myDamage, opDamage));
    }
}

Routine PopupCombatResult::WaitToEnd(bool win) {
    UISystem::EnableUIInteractive(false);
    ShowObject(tapToSkip, false);
    co_await Wait{0.6f};
    if (win) {
        UISystem* ui = UISystem::Instance();
        const int now = ui ? ui->GetSessionTime() : 0;
        // saved starts at 0 and then holds the session time of the last win that passed this test.
        // With the default cooldown of 120, a win at 120 is too early, one at 121 passes, and the
        // next must come at 242 or later. The time is stored even when ads are off.
        if (static_cast<float>(now - saved) > adsTimeCooldown) {
            saved = now;
            if (AdsAllowed()) UISystem::ShowPopup<PopupAds>();
        }
    }
    UISystem::EnableUIInteractive(true);
    ShowObject(tapToSkip, true);
    settle_ = {};
}

// The Return methods rely on this running first, so that their panel opens after the result and
// the duel are closed and the popup stack is cleared.
void PopupCombatResult::CloseAll() {
    UISystem::ClosePopup(this);
    if (PopupCombat_Old* duel = UISystem::GetPopup<PopupCombat_Old>()) UISystem::ClosePopup(duel);
    UISystem::ClearPopupStack();
}

void PopupCombatResult::ReturnMainMenu() {
    CloseAll();
    UISystem::OpenPanel<PanelMain_Old>();
}

void PopupCombatResult::ReturnEquipment() {
    CloseAll();
    UISystem::OpenPanel<PanelEquipment_Old>();
}

void PopupCombatResult::ReturnAlchemy() {
    CloseAll();
    UISystem::OpenPanel<PanelAlchemy_Old>();
}

void PopupCombatResult::ReturnShop() {
    CloseAll();
    UISystem::OpenPanel<PanelShop_Old>();
}
