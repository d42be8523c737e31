/*
 * Lists one kind of inventory item in pages, filtered and sorted, and sells the whole filtered
 * list on request. Reload fetches the items, keeps the matching ones in filterList, returns to the
 * first page and redraws; the page buttons only move currentPage over that list. One template
 * serves equipment, stones and props. The equipment tab also hands its filter record to the filter
 * popup, which calls Reload once the record is changed.
 */
#include "legacy/screens/items/UIInventoryTabs.h"

#include <algorithm>

#include "core/ui/UISystem.h"
#include "legacy/screens/items/PopupConfigFiltering.h"
#include "model/data/items/EquipmentData.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemPrice.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/items/ItemEquipmentUI.h"

// These tabs sell with the classic caps (item level up to 99, a stack up to its cap).
template <class T, class F, class C>
int UIInventoryTab<T, F, C>::SellPrice(const T& item) {
    return ItemPrice::ClassicSale(&item);
}

template <class T, class F, class C>
void UIInventoryTab<T, F, C>::Init() {
    Tab::Init();
    filterList.clear();
    items.clear();
    // Back to the filter's default choice; the record keeps its address, so a pointer given to the
    // filter popup stays good.
    itemFiltering = F();
}

template <class T, class F, class C>
void UIInventoryTab<T, F, C>::Open() {
    Tab::Open();
    Reload();
}

template <class T, class F, class C>
void UIInventoryTab<T, F, C>::ComputeMaxPage() {
    const int count = static_cast<int>(filterList.size());
    // Rounds up, with at least one page: at 10 items a page, 21 items give (21 + 9) / 10 = 3, and
    // an empty list gives 1, shown as "1/1".
    maxPage = std::max(1, (count + ITEM_PER_PAGE - 1) / ITEM_PER_PAGE);
}

template <class T, class F, class C>
void UIInventoryTab<T, F, C>::Reload() {
    // The order matters: the page count comes from the filtered list, and the cells and label from
    // both.
    FilterItems();
    currentPage = 0;
    ComputeMaxPage();
    LoadItems();
    UpdatePageIndexUI();
}

template <class T, class F, class C>
void UIInventoryTab<T, F, C>::FilterItems() {
    filterList.clear();
    items.clear();
    if (InventoryManager* inventory = HubRecords::Inventory()) inventory->FetchListItems(items);
    for (T* item : items) {
        // The null test comes first because the filter takes a reference; it also means the
        // comparer below never meets a null item.
        if (item && itemFiltering.IsItemMatchRequirement(*item))
            filterList.push_back(item);
        else if constexpr (std::is_same_v<T, Equipment>)
            Log::Info("Item not match requirement");
    }
    std::sort(filterList.begin(), filterList.end(), comparer);
}

template <class T, class F, class C>
void UIInventoryTab<T, F, C>::LoadItems() {
    const int count = static_cast<int>(filterList.size());
    for (int i = 0; i < static_cast<int>(itemEquipments.size()); ++i) {
        ItemEquipmentUI* cell = itemEquipments[i];
        if (!cell) continue;
        // At 10 items a page, cell 3 of the second page (currentPage 1) shows entry 13. Cells past
        // the end of the list, or beyond one page, are hidden.
        const int index = currentPage * ITEM_PER_PAGE + i;
        if (i < ITEM_PER_PAGE && index < count)
            cell->LoadItem(filterList[index]);
        else
            cell->gameObject()->SetActive(false);
    }
}

template <class T, class F, class C>
void UIInventoryTab<T, F, C>::UpdatePageIndexUI() {
    if (pageCountText) pageCountText->SetText(Str::Format("{0}/{1}", currentPage + 1, maxPage));
}

template <class T, class F, class C>
void UIInventoryTab<T, F, C>::PreviousPage() {
    if (currentPage <= 0) return;
    --currentPage;
    LoadItems();
    UpdatePageIndexUI();
}
template <class T, class F, class C>
void UIInventoryTab<T, F, C>::NextPage() {
    // currentPage counts from 0, so the last page is maxPage - 1.
    if (currentPage >= maxPage - 1) return;
    ++currentPage;
    LoadItems();
    UpdatePageIndexUI();
}
template <class T, class F, class C>
void UIInventoryTab<T, F, C>::FirstPage() {
    if (currentPage == 0) return;
    currentPage = 0;
    LoadItems();
    UpdatePageIndexUI();
}
template <class T, class F, class C>
void UIInventoryTab<T, F, C>::LastPage() {
    if (currentPage == maxPage - 1) return;
    currentPage = maxPage - 1;
    LoadItems();
    UpdatePageIndexUI();
}

// Sells every unlocked item the filter shows; the gold comes in one change, and both
// the inventory and the wallet are saved at once, so a later partial save can never
// bring a sold item back.
template <class T, class F, class C>
void UIInventoryTab<T, F, C>::SellAll() {
    InventoryManager* inventory = HubRecords::Inventory();
    if (!inventory) return;
    int64_t sum = 0;
    for (size_t i = 0; i < filterList.size();) {
        T* item = filterList[i];
        // The price is read before the removal, so the item is not touched once it has left the
        // inventory.
        const int price = item ? SellPrice(*item) : 0;
        if (item && !item->IsLocked() && inventory->RemoveInventoryItem(item)) {
            // Erasing moves the next item into slot i, so i advances only when an item stays.
            // Locked items and those the inventory refuses to remove remain listed.
            filterList.erase(filterList.begin() + static_cast<std::ptrdiff_t>(i));
            sum += price;
        } else {
            ++i;
        }
    }
    // With nothing sold, or only items worth 0, the wallet is not changed.
    if (sum > 0)
        if (HeroWallet* wallet = HubRecords::Wallet()) wallet->AddGold(sum);
    inventory->Save();
    if (UserManager* user = HubRecords::User()) user->Save();
    ReloadFrequently();
}

// Redraws after a sale without fetching or filtering again, since SellAll has already taken the
// sold items out of filterList. The page is kept if it still exists, otherwise the first one is
// shown: on page index 2 with two pages left, it goes to 0.
template <class T, class F, class C>
void UIInventoryTab<T, F, C>::ReloadFrequently() {
    ComputeMaxPage();
    if (currentPage >= maxPage) {
        currentPage = 0;
        UpdatePageIndexUI();
    }
    LoadItems();
    UpdatePageIndexUI();
}

// The template's bodies live in this source file, so each item kind used elsewhere needs its
// instantiation here; a new kind without one would fail to link.
template class UIInventoryTab<Equipment, EquipmentItemFilter, ItemEquipmentComparer>;
template class UIInventoryTab<Stone, StoneItemFilter, ItemStoneComparer>;
template class UIInventoryTab<Prop, PropItemFilter, ItemPropComparer>;

void UIInventoryTabEquipment::Open() {
    UIInventoryTab::Open();
    // The filter object is visible only while this tab is open; Close hides it again.
    if (filterObj) filterObj->SetActive(true);
}

void UIInventoryTabEquipment::Close() {
    UIInventoryTab::Close();
    if (filterObj) filterObj->SetActive(false);
}

void UIInventoryTabEquipment::OpenFilterSetting() {
    // The popup gets a pointer to this tab's own filter, not a copy, so ApplyFilter changes it in
    // place and the Reload that follows sees the new values.
    if (auto* popup = UISystem::ShowPopup<PopupConfigFiltering>()) popup->Load(&itemFiltering, this);
}
