/*
 * Runs the goods page and the gem page of the shop. The goods page deals the shop table's entries
 * out to a fixed set of cells, which share one detail panel. The gem page subscribes to the
 * store's purchase events in Init and drops them in OnDestroy. Between the two, its handlers match
 * product ids against the offers to choose a message. Each Open also refreshes the offers' prices
 * from the store.
 */
#include "legacy/screens/shop/UIShopTabs.h"

#include "core/data/Datas.h"
#include "core/records/GlobalSettings.h"
#include "core/systems/GameSystem.h"
#include "core/ui/PopupDialog_Old.h"
#include "core/ui/UISystem.h"
#include "legacy/screens/items/ItemSellableUI.h"
#include "legacy/screens/shop/ItemIAPUI.h"
#include "legacy/screens/shop/PanelShopTabItemInfo.h"
#include "model/data/shop/ShopItemDataDictionary.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "screens/adventure/services/InappPurchase.h"

void UITabGoods::Open() {
    Tab::Open();
    LoadAllItems();
    if (tabItemInfo) tabItemInfo->Close();
}

// Every cell is reset and hidden before any is filled, so cells beyond the last entry stay hidden
// when the table is shorter. With 6 cells and 4 entries, the last 2 stay hidden; with 8 entries,
// the last 2 are not shown.
void UITabGoods::LoadAllItems() {
    for (ItemSellableUI* cell : cells)
        if (cell) {
            cell->ResetInstance();
            cell->gameObject()->SetActive(false);
        }
    auto* shop = Datas::TryGetDict<ShopItemDataDictionary>();
    if (!shop) return;
    size_t i = 0;
    for (const ShopItemData& entry : shop->ShopItems()) {
        if (i >= cells.size()) break;
        // The cell receives the address of the entry, along with the panel shared by the page.
        if (cells[i]) cells[i]->Load(&entry, tabItemInfo);
        ++i;
    }
}

void UITabGems::Init() {
    Tab::Init();
    GlobalSettings* settings = GameSystem::Settings();
    // The ad-free offer can be bought only while ads are on; without settings it is disabled.
    if (noAdsIAP) noAdsIAP->EnableIAP(settings && settings->IsShowAds());
    if (InappPurchase* store = InappPurchase::Current()) {
        // The handlers capture this tab, so their ids are kept for OnDestroy to remove them before
        // the tab is gone.
        completeId_ =
            store->onPurchaseComplete.Add([this](const std::string& id) { UITabGems_onPurchaseComplete(id); });
        failedId_ = store->onPurchaseFailed.Add(PurchaseEvent::Handler(
            [this](const std::string& id, const std::string& reason) { UITabGems_onPurchaseFailed(id, reason); }));
    }
}

void UITabGems::OnDestroy() {
    if (InappPurchase* store = InappPurchase::Current()) {
        // An id of 0 means no subscription, as when no store existed during Init.
        if (completeId_) store->onPurchaseComplete.Remove(completeId_);
        if (failedId_) store->onPurchaseFailed.Remove(failedId_);
    }
    completeId_ = failedId_ = 0;
    Tab::OnDestroy();
}

// The purchase handler has already credited and saved the purchase (gems, the count
// and the current settings' ads) before this event: the tab only tells the player, and
// an ad-free purchase also clears the older settings' ads flag.
// The messages show only while the tab is on screen, so a purchase made in the current
// gem store gets that store's message alone.
void UITabGems::UITabGems_onPurchaseComplete(const std::string& productId) {
    auto* dialog = isActive() ? UISystem::ShowPopup<PopupDialog_Old>() : nullptr;
    if (noAdsIAP && productId == noAdsIAP->iap.productname) {
        if (dialog) dialog->ShowMessageDialog("Purchase Complete", "Thank you for your supporting Kestrivon!");
        // Disabling the offer also makes its OnClick do nothing, so it cannot be opened for a
        // second purchase from here.
        noAdsIAP->EnableIAP(false);
        if (GlobalSettings* settings = GameSystem::Settings()) settings->SetIsShowAds(false);
        return;
    }
    // The pack's gem count only fills in the text here: a pack of 100 reads "You get 100 gems."
    for (ItemIAPUI* pack : itemIAPs)
        if (pack && pack->iap.productname == productId && dialog)
            dialog->ShowMessageDialog("Purchase Complete",
                                      Str::Format("Thanks for your purchase. You get {0} gems.", pack->iap.gem));
}

void UITabGems::UITabGems_onPurchaseFailed(const std::string&, const std::string& reason) {
    if (!isActive()) return;
    auto* dialog = UISystem::ShowPopup<PopupDialog_Old>();
    if (!dialog) return;
    if (InappPurchase::IsCancel(reason))
        dialog->ShowMessageDialog(InappPurchase::CANCELLED_TITLE, InappPurchase::CANCELLED_TEXT);
    else
        dialog->ShowMessageDialog("Purchase Failed", "An error occured. Please try again later!");
}

void UITabGems::Open() {
    Tab::Open();
    // The store's price texts arrive once it is ready.
    InappPurchase* store = InappPurchase::Current();
    if (!store) return;
    auto refresh = [store](ItemIAPUI* offer) {
        if (!offer) return;
        const std::string price = store->GetProductPrice(offer->iap.productname);
        // An empty answer keeps the price text the offer already had, and the labels are redrawn
        // either way.
        if (!price.empty()) offer->iap.price = price;
        offer->RefreshLabels();
    };
    refresh(noAdsIAP);
    for (ItemIAPUI* pack : itemIAPs) refresh(pack);
}

// Searches the gem packs only, not noAdsIAP. An id that matches no pack gives 0, and the first
// match wins if two packs share an id.
int UITabGems::GetGemByPackageName(const std::string& productId) const {
    for (const ItemIAPUI* pack : itemIAPs)
        if (pack && pack->iap.productname == productId) return pack->iap.gem;
    return 0;
}
