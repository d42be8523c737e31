#pragma once
// The bag: a row of tabs by item kind, a page of item cells, the filter and the
// sell-all buttons. A cell opens the item inspector, which changes the bag and asks
// this panel to rebuild its list. Worn items are never listed here.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "model/items/InventoryItemType.h"

class Item;
class NavigationPage;
class PanelInventory_ItemUI;
class PanelInventory_TabUI;
class ScreenNotice;
class Text;

class PanelInventory : public Panel {
public:
    int currentType = InventoryItemType::ALL;
    int defaultTab = InventoryItemType::ALL;
    // Indexed by the kind value; kinds without a tab hold null.
    std::vector<PanelInventory_TabUI*> tabSelects;
    std::string image_tab_on;
    std::string image_tab_off;
    std::vector<PanelInventory_ItemUI*> itemUIs;
    int maximum_per_page = 1;
    std::vector<Item*> items;  // the listed items, owned by the inventory
    NavigationPage* navigation = nullptr;
    ScreenNotice* notice = nullptr;
    Text* text_filter = nullptr;  // the filter button's label: says when a filter is on

    void OnPostInit() override;
    void OnPostOpen() override;
    // Back to the hub.
    void OnPhysicBackButtonDown() override;

    void SelectTab(int type);
    void ForceSelectTab(int type);
    // Rebuilds the list under the current tab and filter, then shows page 1.
    void RefreshCompletely();
    void RefreshPage();

    static constexpr const char* kFilterOff = "Filter";
    static constexpr const char* kFilterOn = "Filter: on";

    void OnClick_FilterItems();
    void OnClick_SellAllItems();
    void OnUserAcceptSellAllItem();

    // Tells the player what a command did.
    void ShowNotice(const std::string& message);

private:
    void SetTabSprite(int type, const std::string& sprite);
};
