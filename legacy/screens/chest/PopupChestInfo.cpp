/*
 * Sells and opens chests: each card checks and takes the price, shakes the chest, rolls the prizes
 * into the inventory and reveals them. LoadChest shows one card and calls its Load, which resets
 * it to the state before opening. Buying charges first and then starts the Purchase routine, which
 * runs the shared ChestShake, RollInto and ShowItem steps in that order. The single-prize cards
 * share one routine and differ in their Pay, Table and ActiveAfterButtons.
 */
#include "legacy/screens/chest/PopupChestInfo.h"

#include <algorithm>

#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "legacy/screens/chest/PanelChest.h"
#include "legacy/screens/items/ItemRewardUI.h"
#include "model/data/chests/SpecialChestDictionary.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "model/items/Item.h"
#include "model/items/ItemGenerator.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/adventure/gemstore/PopupFreeGems.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/items/ItemDrawer.h"

namespace {
SpecialChestDictionary* Chests() { return Datas::TryGetDict<SpecialChestDictionary>(); }
// A missing wallet counts as 0, so nothing with a price above 0 looks affordable.
int Gold() { return HubRecords::Wallet() ? HubRecords::Wallet()->Gold() : 0; }
int Gems() { return HubRecords::Wallet() ? HubRecords::Wallet()->Gem() : 0; }
void ShowObject(GameObject* o, bool show) {
    if (o && o->activeSelf() != show) o->SetActive(show);
}
void Enable(Button* b, bool on) {
    if (b) b->SetInteractable(on);
}
std::string Priced(int price, bool affordable, const char* colour) {
    return Str::Format(
        affordable ? std::string("<color=") + colour + ">{0}</color>" : std::string("<color=red>{0}</color>"), price);
}
void SetScale(Component* c, float s) {
    if (auto* rect = c->GetComponent<RectTransform>()) rect->scale = {s, s};
}
}  // namespace

// Swings chestAngle between -9 and 9 and opens the chest after twenty hits on these bounds. The
// length depends on the hits, not on a fixed time, and callers await it before they roll a prize.
Routine ChestInfoUI::ChestShake() {
    if (chestObj) chestObj->SetSprite(chestObj_close);
    float a = 0, v = 0, c = 200;
    int n = 20;
    while (n > 0) {
        const float dt = Time::deltaTime();
        v += c * dt;
        a += v * dt;
        if (a < -9) {
            a = -9;
            v = -v;
            c = std::abs(c);
            --n;
        } else if (a > 9) {
            a = 9;
            // The speed is reversed and the acceleration is pointed at the other bound, so each
            // swing gains speed and the shake gets faster. From rest, the first hit comes at about
            // 60 units a second and the second at about 104.
            v = -v;
            c = -std::abs(c);
            --n;
        }
        chestAngle = a;
        co_await EndOfFrame{};
    }
    chestAngle = 0;
    if (chestObj) chestObj->SetSprite(chestObj_open);
}

// Pops the cell in: the scale grows from 0.7 past 1.2 and then settles at 1. At 2.2 a second this
// takes about 0.23 seconds up and 0.09 down.
Routine ChestInfoUI::ShowItem(ItemRewardUI* cell) {
    if (!cell) co_return;
    cell->SetActive(true);
    float s = 0.7f;
    SetScale(cell, s);
    while (s < 1.2f) {
        co_await NextFrame{};
        s += 2.2f * Time::deltaTime();
        SetScale(cell, s);
    }
    while (s > 1.0f) {
        co_await NextFrame{};
        s -= 2.2f * Time::deltaTime();
        SetScale(cell, s);
    }
    // The last frame usually steps a little below 1, so the exact size is set at the end.
    SetScale(cell, 1.0f);
}

// Rolls one prize, shows it in the cell and adds it to the inventory. The returned pointer does
// not own the item; it is null when the roll gave nothing or the inventory did not take the prize.
Item* ChestInfoUI::RollInto(const TreasureChestData* table, ItemRewardUI* cell) {
    std::unique_ptr<Item> prize;
    if (table && ItemGenerator::Get()) prize = ItemGenerator::Get()->GenerateItemFromTreasureChest(*table, 0);
    // The plain pointer is taken now because AddItem receives the unique_ptr itself and may empty
    // it.
    Item* shown = prize.get();
    if (cell) cell->LoadPrize(shown);
    if (!prize) {
        Log::Warning("Chest: the roll gave no item");
        return nullptr;
    }
    InventoryManager* inventory = HubRecords::Inventory();
    if (!inventory || !inventory->AddItem(prize)) {
        Log::Error("Chest: the prize could not be added to the inventory");
        return nullptr;
    }
    return shown;
}

// ---- normal chest ----

void ChestInfoUINormal::Load() {
    ShowObject(preOpenObj, true);
    ShowObject(afterOpenObject, false);
    SpecialChestDictionary* chests = Chests();
    const int price = chests ? chests->NormalChestPrice() : 0;
    SetLabel(buy1PriceText, Priced(price, Gold() >= price, "yellow"));
    // Ten chests cost as much as nine: at a price of 500 the button asks for 4500.
    SetLabel(buy10PriceText, Priced(9 * price, Gold() >= 9 * price, "yellow"));
    // Without the chest table the price is 0 and would look affordable, so the table is tested as
    // well.
    Enable(buy1, chests && Gold() >= price);
    Enable(buy10, chests && Gold() >= 9 * price);
}

void ChestInfoUINormal::Buy(int amount) {
    SpecialChestDictionary* chests = Chests();
    HeroWallet* wallet = HubRecords::Wallet();
    if (!chests || !wallet || (amount != 1 && amount != 10)) return;
    const int64_t cost = static_cast<int64_t>(chests->NormalChestPrice()) * (amount == 1 ? 1 : 9);
    // The buttons are disabled when the gold is short; the price is checked again here.
    if (wallet->Gold() < cost) return;
    // The gold is taken before the animation starts. The amount is remembered so that
    // ActiveAfterButtons can test the price of the same purchase again.
    wallet->AddGold(-cost);
    previousBuy = amount;
    StartRoutine(Purchase(amount));
}

Routine ChestInfoUINormal::Purchase(int amount) {
    // Input stays off until the last line of the routine, so no second purchase can be started
    // from the screen meanwhile. An early return added in between would have to switch it on
    // again.
    UISystem::EnableUIInteractive(false);
    ShowObject(preOpenObj, false);
    ShowObject(afterOpenObject, true);
    ShowObject(afterOpenButtons, false);
    for (ItemRewardUI* cell : itemRewards)
        if (cell) cell->SetActive(false);
    co_await ChestShake();
    SpecialChestDictionary* chests = Chests();
    const TreasureChestData* table = chests ? chests->NormalChestData() : nullptr;
    for (int i = 0; i < amount && i < static_cast<int>(itemRewards.size()); ++i) {
        // Each prize is added to the inventory before its animation, and the next roll waits until
        // that animation is over.
        RollInto(table, itemRewards[i]);
        co_await ShowItem(itemRewards[i]);
    }
    ActiveAfterButtons();
    UISystem::EnableUIInteractive(true);
}

void ChestInfoUINormal::ActiveAfterButtons() {
    ShowObject(afterOpenButtons, true);
    SpecialChestDictionary* chests = Chests();
    const int price = chests ? chests->NormalChestPrice() : 0;
    // Stays false when nothing has been bought yet, as no amount could be repeated.
    bool again = false;
    if (previousBuy == 1)
        again = Gold() >= price;
    else if (previousBuy == 10)
        again = Gold() >= 9 * price;
    Enable(tryAgainButton, chests && again);
}

// ---- gem and soul chests ----

void ChestInfoUISingle::Buy() {
    // Pay is the subclass's own check and charge in one call; the chest opens only when it returns
    // true.
    if (!Pay()) return;
    StartRoutine(Purchase());
}

Routine ChestInfoUISingle::Purchase() {
    UISystem::EnableUIInteractive(false);
    ShowObject(preOpenObj, false);
    ShowObject(afterOpenObject, true);
    ShowObject(afterOpenButtons, false);
    if (itemReward) itemReward->SetActive(false);
    co_await ChestShake();
    Item* prize = RollInto(Table(), itemReward);
    ItemDrawer* drawer = ItemDrawer::Current();
    // The name is set before the prize pops in, and is cleared when there is no prize to name.
    SetLabel(itemName, prize && drawer ? drawer->GetItemName(prize) : std::string());
    co_await ShowItem(itemReward);
    ActiveAfterButtons();
    UISystem::EnableUIInteractive(true);
}

void ChestInfoUIGem::Load() {
    ShowObject(preOpenObj, true);
    ShowObject(afterOpenObject, false);
    SpecialChestDictionary* chests = Chests();
    const int price = chests ? chests->GemChestPrice() : 0;
    SetLabel(chestRemaining, Priced(price, Gems() >= price, "aqua"));
    Enable(buyButton, chests && Gems() >= price);
}

bool ChestInfoUIGem::Pay() {
    SpecialChestDictionary* chests = Chests();
    HeroWallet* wallet = HubRecords::Wallet();
    // The balance is checked here as well as in Load, so the call does not depend on the button's
    // state, and a refusal takes nothing.
    if (!chests || !wallet || wallet->Gem() < chests->GemChestPrice()) return false;
    wallet->AddGem(-static_cast<int64_t>(chests->GemChestPrice()));
    return true;
}

const TreasureChestData* ChestInfoUIGem::Table() const { return Chests() ? Chests()->GemChestData() : nullptr; }

void ChestInfoUIGem::ActiveAfterButtons() {
    ShowObject(afterOpenButtons, true);
    SpecialChestDictionary* chests = Chests();
    Enable(tryAgainButton, chests && Gems() >= chests->GemChestPrice());
}

void ChestInfoUIGem::GetFreeGems() { UISystem::ShowPopup<PopupFreeGems>(); }

void ChestInfoUIGem::SpecialChest_OnGemRefreshed() {
    SpecialChestDictionary* chests = Chests();
    // Repeats the gem test for the try-again button alone, without showing or hiding anything, so
    // it can run whenever the balance has changed.
    Enable(tryAgainButton, chests && Gems() >= chests->GemChestPrice());
}

void ChestInfoUISoul::Load() {
    ShowObject(preOpenObj, true);
    ShowObject(afterOpenObject, false);
    SpecialChestDictionary* chests = Chests();
    const int count = chests ? chests->GetCurrentSoulChestCount() : 0;
    // The card shows how many soul chests can be opened, not a price; a count of 0 is red and
    // disables the button.
    SetLabel(chestRemaining, count >= 1 ? std::to_string(count) : Str::Format("<color=red>{0}</color>", count));
    Enable(buyButton, count >= 1);
}

bool ChestInfoUISoul::Pay() {
    SpecialChestDictionary* chests = Chests();
    // The check and the charge are both left to the chest table, so this card never touches the
    // wallet.
    return chests && chests->BuySoulChest();
}

const TreasureChestData* ChestInfoUISoul::Table() const { return Chests() ? Chests()->SoulChestData() : nullptr; }

void ChestInfoUISoul::ActiveAfterButtons() {
    ShowObject(afterOpenButtons, true);
    SpecialChestDictionary* chests = Chests();
    Enable(tryAgainButton, chests && chests->GetCurrentSoulChestCount() >= 1);
}

// ---- popup ----

void PopupChestInfo::LoadChest(int index) {
    // Every card is hidden before the index is checked, so an index out of range leaves none
    // showing instead of the previous one.
    for (ChestInfoUI* card : chestUIs)
        if (card) ShowObject(card->gameObject(), false);
    if (index < 0 || index >= static_cast<int>(chestUIs.size()) || !chestUIs[index]) return;
    ShowObject(chestUIs[index]->gameObject(), true);
    chestUIs[index]->Load();
}

void PopupChestInfo::ForceClose() {
    Popup::ForceClose();
    // Purchases made in the popup change the balances and counts the panel behind it displays, so
    // the panel is redrawn on closing.
    if (auto* panel = UISystem::GetPanel<PanelChest>()) panel->Refresh();
}
