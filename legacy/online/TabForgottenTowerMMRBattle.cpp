/*
 * Offers a set of opponent cards, lets the player select one, pay gems to see more about it, and
 * start a battle. The first opening requests opponents, and the answer fills the cards from the
 * shared user data. selectedUI links the later steps: selection sets it, while unlocking, battle
 * and the defeat mark act on it. It can still point to a defeated card, so the methods that act on
 * it test for that.
 */
#include "legacy/online/TabForgottenTowerMMRBattle.h"

#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/PopupDialog_Old.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "legacy/NetworkSystem.h"
#include "legacy/online/ConnectAPI.h"
#include "legacy/online/MMRBattleUnitUI.h"
#include "legacy/online/PanelForgottenTower.h"
#include "legacy/online/PopupCombatLeaderboard.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/RichText.h"
#include "screens/adventure/gemstore/PopupFreeGems.h"

// Hands this tab to the cards and the info panel, and runs before Open puts any data into them.
void TabForgottenTowerMMRBattle::Init() {
    Tab::Init();
    for (auto* card : units) card->SetConfig(this);
    if (unitInfo) unitInfo->SetConfig(this);
}

void TabForgottenTowerMMRBattle::Open() {
    Tab::Open();
    // Only the first opening clears the cards and requests opponents; later ones keep the cards
    // and the selection as they were.
    if (!firstTime) return;
    for (auto* card : units) card->SetData(std::nullopt);
    unitInfo->ClearMessage();
    firstTime = false;
    RefreshEnemy(true);
}

void TabForgottenTowerMMRBattle::RefreshEnemy(bool forceRefresh) {
    const float t = Time::time();
    // A forced refresh skips the wait but still stamps curTime, so it starts a new wait for the
    // next unforced one. With a refreshTime of 30 and a last request at 100, a call at 112 is
    // refused with 18 seconds to go.
    if (!forceRefresh && t - curTime < refreshTime) {
        const int wait = static_cast<int>(curTime - t + refreshTime);
        if (auto* dialog = UISystem::ShowPopup<PopupDialog_Old>())
            dialog->ShowMessageDialog("Refresh MMR", Str::Format("You need to wait {0}s to refresh", wait));
        return;
    }
    Ref<TabForgottenTowerMMRBattle> self(this);
    if (auto* api = NetworkSystem::API())
        api->RequestMMROpponent([self](int code) {
            if (self) self->OnRequestMMROpponentCallback(code);
        });
    UISystem::ShowPopup<PopupLoading_Old>();
    curTime = t;
}

void TabForgottenTowerMMRBattle::OnRequestMMROpponentCallback(int code) {
    auto* data = NetworkSystem::UserData();
    if (code == ConnectCode::EXECUTE_SUCCESS && data && data->oppData) {
        unitInfo->ShowSelectHeroMessage();
        const auto& list = data->oppData->datas;
        // Walks the cards, not the list: cards without an opponent are emptied, so none keeps an
        // old one, and opponents beyond the last card are ignored.
        for (size_t i = 0; i < units.size(); ++i)
            units[i]->SetData(i < list.size() ? std::optional(list[i]) : std::nullopt);
    } else {
        Log::Info("Opponent request: " + std::to_string(code));
        unitInfo->ShowConnectionError();
    }
    UISystem::ClosePopup<PopupLoading_Old>();
}

// The old card loses its mark before the new one is tested, so selecting it again also works. A
// null or defeated card hides the battle button but leaves selectedUI unchanged.
void TabForgottenTowerMMRBattle::SelectMMRUnitInfo(MMRBattleUnitUI* card) {
    if (selectedUI) selectedUI->SetSelected(false);
    if (card && !card->IsDead()) {
        selectedUI = card;
        card->SetSelected(true);
        unitInfo->SetSelected(card);
        battleButton->SetActive(true);
    } else {
        battleButton->SetActive(false);
    }
}

void TabForgottenTowerMMRBattle::UnlockCurrentHeroUI() {
    // Only a card that shows an opponent still to unlock.
    if (!selectedUI || selectedUI->IsDead() || !selectedUI->IsLockExternalInfo() || !selectedUI->OppData()) return;
    UserManager* user = UserManager::Current();
    // A missing user or wallet counts as zero gems and leads to the offer to get more.
    const int gems = user && user->Wallet() ? user->Wallet()->Gem() : 0;
    auto* dialog = UISystem::ShowPopup<PopupDialog_Old>();
    if (!dialog) return;
    Ref<TabForgottenTowerMMRBattle> self(this);
    if (gems >= kUnlockCost) {
        // The price in this text is a literal, separate from kUnlockCost, so a change to one needs
        // the same change to the other.
        dialog->ShowOptionDialog(
            "Unlock Information",
            Str::Format("Do you want to pay <color=#00FFFF>5 gems</color> to get more information of [{0}] ?",
                        EscapeRichText(selectedUI->OppData()->name)),
            "Ok", "Cancel",
            [self] {
                if (self) self->OnUnlockSuccess();
            },
            nullptr);
    } else {
        dialog->ShowOptionDialog(
            "Not enough Gems", "Out of gems !", "Get more", "Cancel",
            [self] {
                if (self) self->OnGetMoreGemSuccess();
            },
            nullptr);
    }
}

void TabForgottenTowerMMRBattle::OnUnlockSuccess() {
    // Tested again because the dialog's answer comes later than the first check, and a card
    // already unlocked must not be charged twice.
    if (!selectedUI || !selectedUI->IsLockExternalInfo() || selectedUI->IsDead()) return;
    UserManager* user = UserManager::Current();
    // The balance is checked again: the dialog may have stayed open while gems were spent.
    if (!user || !user->Wallet() || user->Wallet()->Gem() < kUnlockCost) return;
    user->Wallet()->AddGem(-kUnlockCost);
    if (Managers* managers = GameSystem::Manager())
        if (!managers->SaveIndividual<UserManager>()) Log::Error("Opponent unlock: the save failed");
    // The card is unlocked before the panel is refreshed, so the panel draws the new state. A
    // failed save is only logged and does not stop the unlock.
    selectedUI->Unlock();
    unitInfo->RefreshInfo();
}

void TabForgottenTowerMMRBattle::OnGetMoreGemSuccess() { UISystem::ShowPopup<PopupFreeGems>(); }

void TabForgottenTowerMMRBattle::Battle() {
    if (!selectedUI || selectedUI->IsDead() || !selectedUI->OppData()) return;
    if (auto* popup = UISystem::ShowPopup<PopupCombatLeaderboard>())
        popup->LoadCombatLeaderboard(selectedUI->OppData()->uid);
}

// The card is marked before the panel is refreshed, so the panel reads the new state. Passing null
// to the selection then removes the highlight. Without a defeat only the panel is redrawn and the
// selection stays.
void TabForgottenTowerMMRBattle::MarkSelectedOppAsDead(bool dead) {
    if (dead) {
        if (selectedUI) selectedUI->MarkAsDie();
        unitInfo->RefreshInfo();
        battleButton->SetActive(false);
        SelectMMRUnitInfo(nullptr);
    } else {
        unitInfo->RefreshInfo();
    }
}

// Leads to the leaderboard tab, from which GoToMyInfo opens the account page.
void TabForgottenTowerMMRBattle::BackToInfo() { PanelForgottenTower::Goto(PanelForgottenTower::kLeaderboardTab); }
