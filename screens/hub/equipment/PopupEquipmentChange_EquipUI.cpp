/*
 * Shows one item on a card and wears it or takes it off through the hero's inventory. SetData
 * decides which item the buttons act on; a successful change ends in AfterChange, which closes the
 * popup and resets the equipment panel.
 */
#include "screens/hub/equipment/PopupEquipmentChange_EquipUI.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroInventory.h"
#include "model/items/Equipment.h"
#include "platform/log/Log.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/equipment/PanelEquipment.h"
#include "screens/hub/equipment/PopupEquipmentChange.h"
#include "screens/hub/items/ItemDrawer.h"

void PopupEquipmentChange_EquipUI::SetData(Equipment* equipment) {
    if (!equipment) {
        ExtensionClass::SetActiveSelf(gameObject(), false);
        // Clearing the item also makes Equip and UnEquip do nothing on a hidden card.
        equip = nullptr;
        return;
    }
    ExtensionClass::SetActiveSelf(gameObject(), true);
    equip = equipment;
    if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawEquipmentElement(*this, *equip, true);
}

void PopupEquipmentChange_EquipUI::Equip() {
    HeroInventory* worn = HubRecords::Worn();
    // A refused replacement leaves the popup open and the panel as it was.
    if (!equip || !worn || !worn->ReplaceEquippedItem(equip)) return;
    Log::Info("Replace success");
    AfterChange();
}

void PopupEquipmentChange_EquipUI::UnEquip() {
    HeroInventory* worn = HubRecords::Worn();
    if (!equip || !worn || !worn->Unload(equip)) return;
    Log::Info("Unequip success");
    AfterChange();
}

void PopupEquipmentChange_EquipUI::AfterChange() {
    if (popup) UISystem::ClosePopup(popup);
    if (auto* panel = UISystem::GetPanel<PanelEquipment>()) panel->ResetPanel();
}
