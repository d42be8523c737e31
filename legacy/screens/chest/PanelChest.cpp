/*
 * Shows the prices and soul counts of the chests and opens the chest popup on the card that was
 * pressed. Refresh reads the chest table and the wallet and colours each price by whether it can
 * be paid. It runs when the panel opens and again when the popup closes, while Update only
 * advances the gem chest's countdown text.
 */
#include "legacy/screens/chest/PanelChest.h"

#include <cmath>

#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "legacy/screens/OldPanelOpening.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/chest/PopupChestInfo.h"
#include "model/data/chests/SpecialChestDictionary.h"
#include "model/hero/HeroWallet.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"

void PanelChest::OnPostOpen() {
    Refresh();
    OldPanelOpening::Run(shareContent, "Chest", "Chest", 8);
}

void PanelChest::OnPhysicBackButtonDown() { UISystem::OpenPanel<PanelMain_Old>(); }

void PanelChest::Refresh() {
    auto* chests = Datas::TryGetDict<SpecialChestDictionary>();
    HeroWallet* wallet = HubRecords::Wallet();
    if (!chests || !wallet) return;
    if (normalChestRequire)
        normalChestRequire->SetText(Str::Format(
            wallet->Gold() >= chests->NormalChestPrice() ? "<color=yellow>{0}</color>" : "<color=red>{0}</color>",
            chests->NormalChestPrice()));
    if (soulChestCurrentCount) soulChestCurrentCount->SetText(std::to_string(chests->GetCurrentSoulChestCount()));
    if (soulChestCurrentMonster) soulChestCurrentMonster->SetText(chests->GetCurrentSoulCount());
    if (gemChestRequire)
        gemChestRequire->SetText(
            Str::Format(wallet->Gem() >= chests->GemChestPrice() ? "<color=aqua>{0}</color>" : "<color=red>{0}</color>",
                        chests->GemChestPrice()));
}

void PanelChest::Update() {
    if (!gemChestTimeRequire) return;
    if (currentTime > 0) {
        currentTime -= Time::deltaTime();
        // Rounding up keeps 0:0 from showing while time is left: 0.4 seconds gives 0:1 and 64.2
        // gives 1:5. The last step can take the time below zero, so it is clamped first.
        const int s = static_cast<int>(std::ceil(std::max(0.0f, currentTime)));
        gemChestTimeRequire->SetText(Str::Format("Avaiable in {0}:{1}", s / 60, s % 60));
    } else {
        gemChestTimeRequire->SetText("Available");
    }
}

void PanelChest::OpenChest(int index) {
    if (auto* popup = UISystem::ShowPopup<PopupChestInfo>()) popup->LoadChest(index);
}
