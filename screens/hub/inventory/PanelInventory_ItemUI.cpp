/*
 * Binds one cell to an item, or to none, and opens the inspector for that item when pressed.
 */
#include "screens/hub/inventory/PanelInventory_ItemUI.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/hub/inspector/PopupItemInspector.h"
#include "screens/hub/items/ItemDrawer.h"

void PanelInventory_ItemUI::SetItem(Item* value) {
    item = value;
    if (!item) {
        SetEnable(false);
        return;
    }
    SetEnable(true);
    if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawItemIconElement(item, *this);
}

// image_empty is the opposite of the rest: it shows when the cell is off. The button and this
// image are written only on a change: with enable true, an image_empty that is still enabled gets
// switched off.
void PanelInventory_ItemUI::SetEnable(bool enable) {
    if (button_itemInspect && button_itemInspect->interactable != enable) button_itemInspect->SetInteractable(enable);
    if (image_empty && image_empty->enabled() == enable) image_empty->SetEnabled(!enable);
    ExtensionClass::SetActiveSelf(obj_item, enable);
}

void PanelInventory_ItemUI::OnClick_InpsectItem() {
    Log::Info("Inspect this Item");
    if (!item) return;
    if (auto* inspector = UISystem::ShowPopup<PopupItemInspector>()) inspector->ShowItem(item);
}
