#pragma once
// The first-generation full-screen panels opened from the first-generation hub and its
// bar. Each sets the bar's title, reports its screen and opens its tutorial page; the
// back key returns to the first-generation hub.
#include "core/ui/Panel.h"
#include "core/ui/PanelTab.h"

class ItemEquipmentUI;
class ShareContent_Old;

// The item pages of the first-generation inventory panel.
class InventoryFunc {
public:
    virtual ~InventoryFunc() = default;
    virtual void Reload() = 0;
    virtual void SellAll() = 0;
};

class PanelShop_Old : public PanelTab {
public:
    ShareContent_Old* shareContent = nullptr;
    void OnPostOpen() override;
    void OnPhysicBackButtonDown() override;
};

class PanelAlchemy_Old : public PanelTab {
public:
    ShareContent_Old* shareContent = nullptr;
    void OnPostOpen() override;
    void OnPhysicBackButtonDown() override;
};

class PanelEquipment_Old : public Panel {
public:
    ShareContent_Old* shareContent = nullptr;
    ItemEquipmentUI* helm = nullptr;
    ItemEquipmentUI* armor = nullptr;
    ItemEquipmentUI* gloves = nullptr;
    ItemEquipmentUI* boots = nullptr;
    ItemEquipmentUI* amulet = nullptr;
    ItemEquipmentUI* accessory = nullptr;
    ItemEquipmentUI* charm = nullptr;
    ItemEquipmentUI* primaryWeapon = nullptr;
    ItemEquipmentUI* secondaryWeapon = nullptr;

    void OnPostOpen() override;
    void OnPhysicBackButtonDown() override;
    void Refresh();
    void OpenHeroInformationPopup();
};

class PanelInventory_Old : public PanelTab {
public:
    ShareContent_Old* shareContent = nullptr;
    void OnPostInit() override;
    void OnPostOpen() override;
    void OnPhysicBackButtonDown() override;
    void ReloadInventory();
    void OpenSellPopup();
    void SellAll();

private:
    InventoryFunc* Current() const;
    bool screenReported_ = false;
};
