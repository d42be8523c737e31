/*
 * Carries out the commands shared by the inspector's views on whatever item the derived view
 * returns from ShownItem. Selling and wearing close the popup first, then change the model and
 * rebuild the inventory panel; locking leaves the popup open and redraws it. The two panel helpers
 * do nothing when the panel is not found.
 */
#include "screens/hub/inspector/PopupItemInspector_BaseTab.h"

#include "core/managers/Managers.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroInventory.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemPrice.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/inspector/PopupItemInspector.h"
#include "screens/hub/inventory/PanelInventory.h"

namespace {
void Notice(const std::string& message) {
    if (auto* panel = UISystem::GetPanel<PanelInventory>()) panel->ShowNotice(message);
}
void RefreshInventory() {
    if (auto* panel = UISystem::GetPanel<PanelInventory>()) panel->RefreshCompletely();
}
}  // namespace

// Derived views draw their card and then call this. No item gives the label "Lock" and a disabled
// sell button; a locked item gives "Unlock" and also a disabled button.
void PopupItemInspector_BaseTab::Refresh() {
    const Item* item = ShownItem();
    const bool locked = item && item->IsLocked();
    if (text_lockButton) text_lockButton->SetText(locked ? "Unlock" : "Lock");
    if (button_Sell) button_Sell->SetInteractable(item && !locked);
}

void PopupItemInspector_BaseTab::ShowCommand(bool show) { ExtensionClass::SetActiveSelf(object_command, show); }

void PopupItemInspector_BaseTab::CloseRoot() {
    if (root) root->ForceClose();
}

void PopupItemInspector_BaseTab::OnClick_Sell() {
    Item* item = ShownItem();
    CloseRoot();
    InventoryManager* inventory = HubRecords::Inventory();
    if (!item || !inventory) return;
    // The price is read before the sale, while the item is still in the bag.
    const int price = ItemPrice::Sale(item);
    const bool sold = inventory->SellItem(item);
    // The panel lists raw item pointers, so it is rebuilt right after the bag changes.
    RefreshInventory();
    if (Managers* managers = HubRecords::Registry()) managers->SaveData();
    Notice(sold ? Str::Format("Sold for {0} gold", price) : std::string("This item cannot be sold"));
}

void PopupItemInspector_BaseTab::OnClick_Lock() {
    Item* item = ShownItem();
    if (!item) return;
    item->SetIsLocked(!item->IsLocked());
    // A virtual call: the derived view redraws its card along with the label and button.
    Refresh();
    if (Managers* managers = HubRecords::Registry()) managers->SaveIndividual<InventoryManager>();
}

bool PopupItemInspector_BaseTab::WearAndRefresh(Item* item) {
    CloseRoot();
    auto* equip = dynamic_cast<Equipment*>(item);
    HeroInventory* worn = HubRecords::Worn();
    // Stops at the first obstacle: an item that is not equipment, no worn records or a refused
    // replacement gives false and the notice below.
    const bool ok = equip && worn && worn->ReplaceEquippedItem(equip);
    RefreshInventory();
    if (!ok) Notice("This item cannot be worn");
    return ok;
}
