/*
 * Picks the drawer call for the full card by the item's runtime type; a null item or an absent
 * drawer leaves the card as it was.
 */
#include "screens/hub/inspector/PopupItemInspector_ItemUI.h"

#include "model/items/Equipment.h"
#include "screens/hub/items/ItemDrawer.h"

void PopupItemInspector_ItemUI::DrawItem(const Item* item) {
    ItemDrawer* drawer = ItemDrawer::Current();
    if (!item || !drawer) return;
    if (const auto* equip = dynamic_cast<const Equipment*>(item))
        drawer->DrawEquipmentElement(*this, *equip, false);
    else
        drawer->DrawItemElement(*this, *item);
}
