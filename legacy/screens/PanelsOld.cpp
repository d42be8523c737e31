/*
 * Drives the shop, alchemy, equipment and inventory panels: each sets its title, reports its
 * screen and opens its tutorial page when opened, and goes back to the hub. The equipment panel
 * fills its cells from the worn items, while the inventory panel passes reloading and selling on
 * to its current tab.
 */
#include "legacy/screens/PanelsOld.h"

#include "core/ui/Tab.h"
#include "core/ui/UISystem.h"
#include "legacy/screens/OldPanelOpening.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/PopupHeroInformation_Old.h"
#include "legacy/screens/ShareContent_Old.h"
#include "legacy/screens/items/PopupSellAll.h"
#include "model/hero/HeroInventory.h"
#include "platform/log/Log.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/items/ItemEquipmentUI.h"

void PanelShop_Old::OnPostOpen() {
    PanelTab::OnPostOpen();
    OldPanelOpening::Run(shareContent, "Shop", "Shop", 4);
}
void PanelShop_Old::OnPhysicBackButtonDown() { UISystem::OpenPanel<PanelMain_Old>(); }

void PanelAlchemy_Old::OnPostOpen() {
    PanelTab::OnPostOpen();
    OldPanelOpening::Run(shareContent, "Alchemy", "Alchemy", 7);
}
void PanelAlchemy_Old::OnPhysicBackButtonDown() { UISystem::OpenPanel<PanelMain_Old>(); }

// The opening steps are called singly instead of through Run, so that the cells are filled before
// the tutorial popup is asked for.
void PanelEquipment_Old::OnPostOpen() {
    if (shareContent) shareContent->SetTitle("Equipment");
    OldPanelOpening::LogScreen("Equipment");
    Refresh();
    OldPanelOpening::OpenTutorial(2);
}
void PanelEquipment_Old::OnPhysicBackButtonDown() { UISystem::OpenPanel<PanelMain_Old>(); }

// Loads each cell even when nothing is worn: without a worn inventory every cell receives null, so
// no cell is skipped and left with an earlier item.
void PanelEquipment_Old::Refresh() {
    HeroInventory* worn = HubRecords::Worn();
    auto load = [](ItemEquipmentUI* cell, Equipment* item) {
        if (cell) cell->LoadItem(item);
    };
    load(helm, worn ? worn->Helm() : nullptr);
    load(armor, worn ? worn->Armor() : nullptr);
    load(gloves, worn ? worn->Gloves() : nullptr);
    load(boots, worn ? worn->Boots() : nullptr);
    load(amulet, worn ? worn->Amulet() : nullptr);
    load(accessory, worn ? worn->Accessory() : nullptr);
    load(charm, worn ? worn->Charm() : nullptr);
    load(primaryWeapon, worn ? worn->PrimaryWeapon() : nullptr);
    load(secondaryWeapon, worn ? worn->SecondaryWeapon() : nullptr);
}

void PanelEquipment_Old::OpenHeroInformationPopup() { UISystem::ShowPopup<PopupHeroInformation_Old>(); }

void PanelInventory_Old::OnPostInit() {
    PanelTab::OnPostInit();
    screenReported_ = false;
}

// The screen is reported once per scene, on the first opening: reported at scene start
// it would count a screen for every player, including those who never reach it.
void PanelInventory_Old::OnPostOpen() {
    PanelTab::OnPostOpen();
    if (!screenReported_) {
        OldPanelOpening::LogScreen("Inventory");
        screenReported_ = true;
    }
    if (shareContent) shareContent->SetTitle("Inventory");
    // Runs on each opening, unlike the screen report, so that the list follows changes made while
    // the panel was closed.
    ReloadInventory();
    OldPanelOpening::OpenTutorial(3);
}
void PanelInventory_Old::OnPhysicBackButtonDown() { UISystem::OpenPanel<PanelMain_Old>(); }

// Null when the index is outside the tabs or the tab is not an InventoryFunc; the callers then do
// nothing.
InventoryFunc* PanelInventory_Old::Current() const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(tabs.size())) return nullptr;
    return dynamic_cast<InventoryFunc*>(tabs[currentIndex]);
}

void PanelInventory_Old::ReloadInventory() {
    if (InventoryFunc* tab = Current()) tab->Reload();
}

void PanelInventory_Old::OpenSellPopup() {
    // The callback holds this panel by pointer, so the panel must outlive the popup's use of it.
    // The tab is looked up when the callback runs, so the sale applies to the tab current at that
    // time, not the one that was open when the popup appeared.
    if (auto* popup = UISystem::ShowPopup<PopupSellAll>()) popup->LoadPopup([this] { SellAll(); });
}

void PanelInventory_Old::SellAll() {
    if (InventoryFunc* tab = Current()) tab->SellAll();
}
