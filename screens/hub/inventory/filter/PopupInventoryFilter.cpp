/*
 * Passes each request on to the filter pages among its tabs, which hold the choices themselves.
 * Showing the popup makes the pages note their state, and closing without saving makes them go
 * back to it. Applying therefore only runs the callback and closes, as the pages already hold the
 * new choices.
 */
#include "screens/hub/inventory/filter/PopupInventoryFilter.h"

#include "core/ui/UISystem.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter_FilterTab.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter_Toggle.h"

namespace {
// Tabs that are null or of another type fail the cast and are skipped.
template <class F>
void EachPage(const std::vector<Tab*>& tabs, F&& f) {
    for (Tab* tab : tabs)
        if (auto* page = dynamic_cast<PopupInventoryFilter_FilterTab*>(tab)) f(*page);
}
}  // namespace

void PopupInventoryFilter::Init() {
    Popup::Init();
    DefaultActionOnOpen();
}

void PopupInventoryFilter::OnPostInit() {
    // Static members, so one pair of sprites serves all the toggles; they are set before the base
    // step runs.
    PopupInventoryFilter_Toggle::toggle_on = sprite_on;
    PopupInventoryFilter_Toggle::toggle_off = sprite_off;
    PopupTab::OnPostInit();
}

// Replaces the base step: the page shown last stays open.
void PopupInventoryFilter::OnPostShow() {
    EachPage(tabs, [](PopupInventoryFilter_FilterTab& page) { page.CacheCurrentState(); });
}

// The pages work on the same list one after another, so an item has to pass them all to stay.
void PopupInventoryFilter::ApplyFilterWithItemList(std::vector<Item*>& items) {
    EachPage(tabs, [&items](PopupInventoryFilter_FilterTab& page) { page.DoFilterItems(items); });
}

bool PopupInventoryFilter::IsFilterOn() const {
    bool on = false;
    EachPage(tabs, [&on](PopupInventoryFilter_FilterTab& page) { on = on || page.IsNarrowing(); });
    return on;
}

void PopupInventoryFilter::OnApplyFilter() {
    if (callback) callback();
    UISystem::ClosePopup(this);
}

void PopupInventoryFilter::OnCloseWithoutSave() {
    EachPage(tabs, [](PopupInventoryFilter_FilterTab& page) { page.RevertState(); });
    UISystem::ClosePopup(this);
}

// Neither runs the callback nor closes the popup: the inventory's list is not rebuilt from here,
// and closing without saving still undoes the reset.
void PopupInventoryFilter::ResetFilter() {
    EachPage(tabs, [](PopupInventoryFilter_FilterTab& page) { page.DoReset(); });
}
