/*
 * Ties the forge screen together: it keeps the gold label in step with the wallet and connects the
 * equipment list to the open tab. Opening the panel selects tab 0, which makes that tab the list's
 * listener and reloads the list.
 */
#include "screens/hub/alchemy/PanelAlchemy.h"

#include <string>

#include "core/PlugIns.h"
#include "core/ui/Tab.h"
#include "model/hero/HeroWallet.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/alchemy/IEquipmentSelectListener.h"
#include "screens/hub/alchemy/PanelAlchemy_EquipmentList.h"

void PanelAlchemy::OnPostInit() {
    PanelTab::OnPostInit();
    if (equipmentList) equipmentList->Init();
    // An id of 0 means not subscribed. Dropping the old handler first keeps a repeated init from
    // leaving two.
    if (goldId_) HeroWallet::onGoldChanged.Remove(goldId_);
    goldId_ = HeroWallet::onGoldChanged.Add([this](int v) { HeroWallet_onGoldChanged(v); });
    if (HeroWallet* wallet = HubRecords::Wallet()) HeroWallet_onGoldChanged(wallet->Gold());
}

void PanelAlchemy::OnDestroy() {
    // The handler captures this, so it must leave the wallet's event before the panel is gone.
    if (goldId_) HeroWallet::onGoldChanged.Remove(goldId_);
    goldId_ = 0;
    PanelTab::OnDestroy();
}

void PanelAlchemy::HeroWallet_onGoldChanged(int value) {
    if (text_gold) text_gold->SetText(std::to_string(value));
}

void PanelAlchemy::DefaultActionOnOpen() {
    RefreshTab();
    OnSelectTab(0);
    // The records may have been read again since the panel was made.
    if (HeroWallet* wallet = HubRecords::Wallet()) HeroWallet_onGoldChanged(wallet->Gold());
}

void PanelAlchemy::OnSelectTab(int index) {
    if (!equipmentList) return;
    equipmentList->SetSelectListener(GetTab<IEquipmentSelectListener>(index));
    equipmentList->LoadAllEquipments();
}

void PanelAlchemy::OnPhysicBackButtonDown() { OnClick_Back(); }
void PanelAlchemy::OnClick_Back() { Routes::Open<Routes::Hub>(); }
