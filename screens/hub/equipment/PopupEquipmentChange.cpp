/*
 * Fills the change popup: the worn item goes to its own card and the matching bag items are spread
 * over pages of cards. Init sets the page size and the cards' back pointers and must come before
 * ShowWithEquipmentType, which collects the items and draws them through RefreshPage.
 */
#include "screens/hub/equipment/PopupEquipmentChange.h"

#include "core/ui/NavigationPage.h"
#include "model/hero/HeroInventory.h"
#include "model/items/InventoryManager.h"
#include "platform/log/Log.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/equipment/PopupEquipmentChange_EquipUI.h"

void PopupEquipmentChange::Init() {
    Popup::Init();
    InitElement();
}

void PopupEquipmentChange::InitElement() {
    changeEquipments.clear();
    // At least 1, because ShowWithEquipmentType divides by it.
    max_page_item = changeEquipUIs.empty() ? 1 : static_cast<int>(changeEquipUIs.size());
    for (auto* cell : changeEquipUIs)
        if (cell) cell->popup = this;
    if (currentEquipUI) currentEquipUI->popup = this;
    if (navigation) navigation->SetAction([this] { RefreshPage(); });
}

void PopupEquipmentChange::ShowWithEquipmentType(int type) {
    HeroInventory* worn = HubRecords::Worn();
    if (currentEquipUI) currentEquipUI->SetData(worn ? worn->GetEquippedEquipmentWithType(type) : nullptr);
    changeEquipments.clear();
    if (InventoryManager* inventory = HubRecords::Inventory())
        inventory->FetchListEquipmentWithSameType(type, changeEquipments);
    const int count = static_cast<int>(changeEquipments.size());
    // Rounds up: 17 items on 8 cards give 16 / 8 + 1 = 3 pages.
    if (navigation) navigation->SetMaximumPage((count - 1) / max_page_item + 1);
    RefreshPage();
}

void PopupEquipmentChange::RefreshPage() {
    Log::Info("Refresh page?");
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (int i = 0; i < static_cast<int>(changeEquipUIs.size()); ++i) {
        // Pages count from 1: with 8 cards, page 2 starts at 8 * 1 + 0 = 8. Cards past the end of
        // the list get null and hide.
        const int at = max_page_item * (page - 1) + i;
        Equipment* item = at >= 0 && at < static_cast<int>(changeEquipments.size()) ? changeEquipments[at] : nullptr;
        if (changeEquipUIs[i]) changeEquipUIs[i]->SetData(item);
    }
}
