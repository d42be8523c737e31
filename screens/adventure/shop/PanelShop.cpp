/*
 * Keeps three balance labels in step with the wallet: the handlers subscribed in OnPostInit
 * rewrite a label when its event fires, until OnDestroy drops the subscriptions.
 */
#include "screens/adventure/shop/PanelShop.h"

#include <string>

#include "core/PlugIns.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/ui/Text.h"

void PanelShop::OnPostInit() {
    PanelTab::OnPostInit();
    goldId_ = HeroWallet::onGoldChanged.Add([this](int v) { HeroWallet_onGoldChanged(v); });
    gemId_ = HeroWallet::onGemChanged.Add([this](int v) { HeroWallet_onGemChanged(v); });
    soulId_ = HeroWallet::onSoulChanged.Add([this](int v) { HeroWallet_onSoulChanged(v); });
    UserManager* user = UserManager::Current();
    // Calling the handlers by hand fills the labels at once instead of waiting for a first event;
    // without a user or wallet they keep their text.
    if (HeroWallet* wallet = user ? user->Wallet() : nullptr) {
        HeroWallet_onGoldChanged(wallet->Gold());
        HeroWallet_onGemChanged(wallet->Gem());
        HeroWallet_onSoulChanged(wallet->Soul());
    }
}

void PanelShop::OnDestroy() {
    // The subscribed lambdas capture this, so they must not outlive the panel. An id of 0 means
    // not subscribed.
    if (goldId_) HeroWallet::onGoldChanged.Remove(goldId_);
    if (gemId_) HeroWallet::onGemChanged.Remove(gemId_);
    if (soulId_) HeroWallet::onSoulChanged.Remove(soulId_);
    goldId_ = gemId_ = soulId_ = 0;
    PanelTab::OnDestroy();
}

void PanelShop::RefreshTab() { PanelTab::RefreshTab(); }

void PanelShop::HeroWallet_onGoldChanged(int value) {
    if (text_gold) text_gold->SetText(std::to_string(value));
}
void PanelShop::HeroWallet_onGemChanged(int value) {
    if (text_gem) text_gem->SetText(std::to_string(value));
}
void PanelShop::HeroWallet_onSoulChanged(int value) {
    if (text_soul) text_soul->SetText(std::to_string(value));
}

void PanelShop::OnPhysicBackButtonDown() { OnClick_Back(); }
void PanelShop::OnClick_Back() { Routes::Open<Routes::Hub>(); }
