/*
 * Pages the player's equipment through a fixed set of cells and tracks the selected one.
 * LoadAllEquipments rebuilds the flat item vector, and RefreshPage maps the current page of it
 * onto the cells. A pressed cell comes back through SelectElement, which moves the highlight and
 * tells the listener. Init has to run first, since it sets the page size and gives the cells their
 * way back here.
 */
#include "screens/hub/alchemy/PanelAlchemy_EquipmentList.h"

#include "core/ui/NavigationPage.h"
#include "model/items/InventoryManager.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/alchemy/IEquipmentSelectListener.h"
#include "screens/hub/alchemy/PanelAlchemy_EquipmentUI.h"

void PanelAlchemy_EquipmentList::Init() {
    equipments.clear();
    if (navigation) navigation->SetAction([this] { RefreshPage(); });
    max_page_item = static_cast<int>(itemUIs.size());
    for (PanelAlchemy_EquipmentUI* cell : itemUIs)
        if (cell) cell->SetRoot(this);
}

void PanelAlchemy_EquipmentList::LoadAllEquipments() {
    // The cells are refilled: an earlier selection no longer stands.
    if (selectedUI) selectedUI->SetSelected(false);
    selectedUI = nullptr;
    equipments.clear();
    heroItemCount = 0;
    if (InventoryManager* inventory = HubRecords::Inventory()) {
        inventory->FetchHeroEquippedItem(equipments);
        // Counted before the bag items are fetched, so with 5 worn items positions 0 to 4 get the
        // worn marker.
        heroItemCount = static_cast<int>(equipments.size());
        inventory->FetchListItems(equipments);
    }
    // Rounds up: with 8 cells, 8 items make 1 page and 9 make 2. The size is cast to int first so
    // that an empty list gives -1 / 8 + 1 = 1 instead of wrapping.
    if (navigation && max_page_item > 0)
        navigation->SetMaximumPage((static_cast<int>(equipments.size()) - 1) / max_page_item + 1);
    RefreshPage();
}

void PanelAlchemy_EquipmentList::RefreshPage() {
    const int n = max_page_item;
    if (n < 1) return;
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (int i = 0; i < n && i < static_cast<int>(itemUIs.size()); ++i) {
        PanelAlchemy_EquipmentUI* cell = itemUIs[i];
        if (!cell) continue;
        // Pages count from 1: on page 2 with 8 cells, cell 3 shows item 8 * 1 + 3 = 11. Cells past
        // the end are emptied below.
        const int at = n * (page - 1) + i;
        if (at >= 0 && at < static_cast<int>(equipments.size())) {
            cell->SetEquipment(equipments[at]);
            cell->SetUserEquipped(at < heroItemCount);
        } else {
            cell->SetEquipment(nullptr);
            cell->SetUserEquipped(false);
        }
    }
}

void PanelAlchemy_EquipmentList::SelectElement(PanelAlchemy_EquipmentUI* cell) {
    if (selectedUI) selectedUI->SetSelected(false);
    // Pressing an empty cell clears the selection, and the listener is told null.
    if (cell && !cell->Item()) cell = nullptr;
    if (cell) cell->SetSelected(true);
    selectedUI = cell;
    if (listener) listener->OnSelect(cell ? cell->Item() : nullptr);
}

void PanelAlchemy_EquipmentList::RefreshCurrentSelectedElement() {
    if (selectedUI) selectedUI->RefreshElement(true);
}
