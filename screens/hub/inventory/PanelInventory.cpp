/*
 * Turns the current tab and the filter into a list of items and shows one page of it in a fixed
 * set of cells. RefreshCompletely fetches from the inventory, lets the filter popup cut the list,
 * sets the page count and hands over to RefreshPage, which fills the cells; the navigation's
 * action runs only that last step. Opening, changing tab, applying the filter and selling all end
 * in RefreshCompletely, since the list holds pointers to items the inventory owns.
 */
#include "screens/hub/inventory/PanelInventory.h"

#include "core/PlugIns.h"
#include "core/managers/Managers.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/inventory/PanelInventory_ItemUI.h"
#include "screens/hub/inventory/PanelInventory_TabUI.h"
#include "screens/hub/inventory/ScreenNotice.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter.h"

void PanelInventory::OnPostInit() {
    items.clear();
    if (navigation) navigation->SetAction([this] { RefreshPage(); });
    maximum_per_page = static_cast<int>(itemUIs.size());
    for (PanelInventory_TabUI* tab : tabSelects)
        if (tab) tab->inv = this;
}

// ForceSelectTab is needed here: currentType and defaultTab both start as ALL, so SelectTab would
// return before any list is built.
void PanelInventory::OnPostOpen() { ForceSelectTab(defaultTab); }

void PanelInventory::OnPhysicBackButtonDown() { Routes::Open<Routes::Hub>(); }

void PanelInventory::SetTabSprite(int type, const std::string& sprite) {
    if (type < 0 || type >= static_cast<int>(tabSelects.size())) return;
    if (PanelInventory_TabUI* tab = tabSelects[type]; tab && tab->image_background)
        tab->image_background->SetSprite(sprite);
}

void PanelInventory::SelectTab(int type) {
    if (type == currentType) return;
    ForceSelectTab(type);
}

void PanelInventory::ForceSelectTab(int type) {
    // Off comes before on, so choosing the same tab again leaves it lit.
    SetTabSprite(currentType, image_tab_off);
    currentType = type;
    SetTabSprite(currentType, image_tab_on);
    RefreshCompletely();
}

void PanelInventory::RefreshCompletely() {
    items.clear();
    if (InventoryManager* inventory = HubRecords::Inventory()) inventory->FetchListItems(items, currentType);
    // The filter keeps its state whether it is showing or not; the button says when it
    // hides items, on every tab.
    auto* filter = UISystem::GetPopup<PopupInventoryFilter>();
    if (filter) filter->ApplyFilterWithItemList(items);
    if (text_filter) text_filter->SetText(filter && filter->IsFilterOn() ? kFilterOn : kFilterOff);
    // Rounds up: with 20 cells, 41 items give 40 / 20 + 1 = 3 pages. An empty list gives -1 / 20,
    // which truncates to 0, so 1 page.
    if (navigation && maximum_per_page > 0)
        navigation->SetMaximumPage((static_cast<int>(items.size()) - 1) / maximum_per_page + 1);
    RefreshPage();
}

void PanelInventory::RefreshPage() {
    const int n = maximum_per_page;
    if (n < 1) return;
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (int i = 0; i < n && i < static_cast<int>(itemUIs.size()); ++i) {
        // Pages count from 1: with 20 cells, page 3 starts at 20 * 2 = 40. For 41 items its first
        // cell gets the last item and the other 19 get null, which empties them.
        const int at = n * (page - 1) + i;
        Item* item = at >= 0 && at < static_cast<int>(items.size()) ? items[at] : nullptr;
        if (itemUIs[i]) itemUIs[i]->SetItem(item);
    }
}

void PanelInventory::OnClick_FilterItems() {
    if (auto* filter = UISystem::ShowPopup<PopupInventoryFilter>())
        filter->SetApplyCallback([this] { RefreshCompletely(); });
}

void PanelInventory::OnClick_SellAllItems() {
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog || !dialog->options) {
        Log::Error("Inventory: the shared dialog is missing");
        return;
    }
    dialog->ShowOptionDialog()
        .SetTitle("Sell All?")
        .SetContent(
            "Do you want to sell all unlocked items with currently filter? You can prevent selling an item "
            "by tap on it and select 'Lock'.")
        .SetConfirmText("Ok")
        .SetCancelText("Cancel")
        .SetConfirmCallback([this] { OnUserAcceptSellAllItem(); });
}

// Sells what the tab and filter list on all pages, not just the visible one; locked items are
// skipped and refused sales are not counted.
void PanelInventory::OnUserAcceptSellAllItem() {
    InventoryManager* inventory = HubRecords::Inventory();
    if (!inventory) return;
    HeroWallet* wallet = HubRecords::Wallet();
    // The gain is measured on the wallet, not added up from prices: 500 before and 740 after is
    // reported as 240. Without a wallet it is 0.
    const long long goldBefore = wallet ? wallet->Gold() : 0;
    int sold = 0;
    // The list is not changed while it is walked: every entry is visited once.
    for (Item* item : items)
        if (item && !item->IsLocked() && inventory->SellItem(item)) ++sold;
    // The entries point at items just sold, so they are dropped before anything can use them;
    // RefreshCompletely fetches a new list.
    items.clear();
    if (Managers* managers = HubRecords::Registry()) managers->SaveData();
    RefreshCompletely();
    const long long gained = wallet ? wallet->Gold() - goldBefore : 0;
    if (sold == 0)
        ShowNotice("Nothing to sell");
    else if (sold == 1)
        ShowNotice(Str::Format("Sold 1 item for {0} gold", gained));
    else
        ShowNotice(Str::Format("Sold {0} items for {1} gold", sold, gained));
}

void PanelInventory::ShowNotice(const std::string& message) {
    Log::Info("Inventory: " + message);
    if (notice) notice->Show(message);
}
