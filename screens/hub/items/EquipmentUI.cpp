/*
 * Binds an item to the slot, switches between item graphics and empty picture, and has the shared
 * ItemDrawer fill the cell through its icon interface. A press is logged and passed to the OnClick
 * hook.
 */
#include "screens/hub/items/EquipmentUI.h"

#include "model/items/Equipment.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/hub/items/ItemDrawer.h"

void EquipmentUI::SetEquipment(Equipment* equipment) {
    data = equipment;
    if (data) {
        SetShowItem(true);
        if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawItemIconElement(data, *this);
    } else {
        SetShowItem(false);
    }
    // Runs for a null item too, and last, so an override sees the new data and graphics.
    OnPostSetEquipment();
}

void EquipmentUI::SetShowItem(bool show) {
    if (object_itemUI && object_itemUI->activeSelf() != show) object_itemUI->SetActive(show);
    if (image_emptyItem && image_emptyItem->enabled() == show) image_emptyItem->SetEnabled(!show);
}

void EquipmentUI::OnClick_Equipment() {
    Log::Info("Onclick Equipment");
    OnClick();
}
