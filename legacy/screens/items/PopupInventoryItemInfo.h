#pragma once
// The item popup of the first-generation inventory and equipment panels, with four
// views: a bag item, a bag item beside the worn one of its type, a worn item, and a
// stone or prop. Commands (wear, replace, take off, sell) close it; lock keeps it open.
// A sale saves the inventory and the user record at once.
#include <string>

#include "core/ui/Popup.h"
#include "model/items/Equipment.h"
#include "platform/scene/Component.h"

class Button;
class Equipment;
class GameObject;
class Image;
class Item;
class PopupInventoryItemInfo;
class Prop;
class Stone;
class Text;

struct UIEquipmentInfo {
    Text* equipName = nullptr;
    GameObject* obj_iconLock = nullptr;
    Image* equipIcon = nullptr;
    Image* equipIconRarity = nullptr;
    Image* equipIconGrade = nullptr;
    Text* equipType = nullptr;
    Text* equipGrade = nullptr;
    Text* equipLevel = nullptr;
    Text* equipInfo = nullptr;
    Text* equipPrice = nullptr;
    Equipment* data = nullptr;

    Equipment* Data() const { return data; }
    void LoadItem(Equipment* item);
    void ToggleLock();
};

struct UIMiscInfo {
    Text* miscName = nullptr;
    GameObject* obj_iconLock = nullptr;
    Image* miscIcon = nullptr;
    Image* miscIconRarity = nullptr;
    Image* miscIconGrade = nullptr;
    Text* miscType = nullptr;
    Text* miscGrade = nullptr;
    Text* miscQuantity = nullptr;
    Text* miscInfo = nullptr;
    Text* miscPrice = nullptr;
    Item* data = nullptr;

    Item* Data() const { return data; }
    void LoadItem(Stone* item);
    void LoadItem(Prop* item);
    void ToggleLock();
};

// The parts every view shares.
class UIInventoryView : public Component {
public:
    PopupInventoryItemInfo* root = nullptr;
    Text* buttonLockText = nullptr;
    Button* buttonSell = nullptr;
    std::string str_lock = "Lock";
    std::string str_unlock = "Unlock";

protected:
    void ShowLock(const Item* item);
    // Sells a bag item (saving both records) and closes.
    void Sell(Item* item);
    void Equip(Equipment* item);
};

class UIInventoryEquipment : public UIInventoryView {
public:
    UIEquipmentInfo equipInfo;
    void Load(Equipment* item);
    void ActionEquip() { Equip(equipInfo.Data()); }
    void ActionSell() { Sell(equipInfo.Data()); }
    void ActionLock();
};

class UIInventoryEquipmentComparer : public UIInventoryView {
public:
    UIEquipmentInfo selectedEquip;
    UIEquipmentInfo comparedEquip;
    void Load(Equipment* selected, Equipment* compared);
    void ActionReplace() { Equip(selectedEquip.Data()); }
    void ActionSell() { Sell(selectedEquip.Data()); }
    void ActionLock();
};

class UIHeroEquipment : public UIInventoryView {
public:
    UIEquipmentInfo equipInfo;
    void Load(Equipment* item);
    void ActionEquip() { Equip(equipInfo.Data()); }
    void ActionSell() { Sell(equipInfo.Data()); }
    void ActionUnEquip();
    void ActionLock();
};

class UIInventoryMisc : public UIInventoryView {
public:
    UIMiscInfo miscInfo;
    void Load(Stone* item);
    void Load(Prop* item);
    void ActionSell() { Sell(miscInfo.Data()); }
    void ActionLock();
};

class PopupInventoryItemInfo : public Popup {
public:
    bool isModified = false;
    bool isItemEquipped = false;
    UIInventoryEquipment* popupInventoryEquipment = nullptr;
    UIInventoryEquipmentComparer* popupInventoryEquipmentComparer = nullptr;
    UIHeroEquipment* popupHeroEquipment = nullptr;
    UIInventoryMisc* popupInventoryMisc = nullptr;

    void OnPostInit() override;
    void Show() override;
    void ForceClose() override;
    void SetModified(bool modified) { isModified = modified; }
    void CloseAllPopup();
    void LoadItem(Stone* data);
    void LoadItem(Prop* data);
    void LoadItem(Equipment* data, bool itemEquipped);

    // Shows the popup on an item of a cell: the view follows its kind and place.
    static void OpenFor(Item* item);
};
