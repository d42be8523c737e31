/*
 * Shows one item in the view that fits it and carries out the player's command on it. OpenFor
 * finds the item's type and calls the matching LoadItem, which hides all four views, shows one and
 * fills it. A view's command changes the hub records, marks the popup modified through root and
 * closes it. ForceClose then reads that mark, and isItemEquipped, to decide which panel to redraw.
 */
#include "legacy/screens/items/PopupInventoryItemInfo.h"

#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "legacy/screens/PanelsOld.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"
#include "model/hero/HeroInventory.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemPrice.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/items/ItemDrawer.h"

namespace {
void SetSprite(Image* i, const std::string& s) {
    if (i) i->SetSprite(s);
}
// Calls SetActive only on a real change of state.
void ShowObject(GameObject* o, bool show) {
    if (o && o->activeSelf() != show) o->SetActive(show);
}
void ShowView(Component* view, bool show) {
    if (view) ShowObject(view->gameObject(), show);
}

// Shared by stones and props, which are stacks: T must offer Data, Quantity and IsLocked. The
// grade caption, background and border are the same for each stack, entry 1, and do not come from
// the item.
template <class T>
void LoadMisc(UIMiscInfo& info, T* item) {
    // Stored before the null test, so after a null load the lock and sell commands have no item to
    // act on.
    info.data = item;
    if (!item) return;
    auto* data = item->Data();
    SetLabel(info.miscName, data ? data->BaseName() : std::string());
    ItemType* type = data ? data->GetItemType() : nullptr;
    SetLabel(info.miscType, type ? type->Name() : std::string());
    SetLabel(info.miscGrade, Str::Format("Grade <color=#5F60D2>{0}</color>", 1));
    SetSprite(info.miscIcon, data && !data->Icons().empty() ? data->Icons().front() : std::string());
    if (auto* grades = Datas::TryGetDict<ItemGradeDictionary>())
        if (ItemGrade* g = grades->Get(1)) SetSprite(info.miscIconGrade, g->GradeBG());
    if (auto* rarities = Datas::TryGetDict<ItemRarityDictionary>())
        if (ItemRarity* r = rarities->Get(1)) SetSprite(info.miscIconRarity, r->Border());
    SetLabel(info.miscQuantity, std::to_string(item->Quantity()));
    SetLabel(info.miscInfo, data ? data->Description() : std::string());
    SetLabel(info.miscPrice, std::to_string(ItemPrice::Sale(item)));
    ShowObject(info.obj_iconLock, item->IsLocked());
}
}  // namespace

// Names and descriptions come from the ItemDrawer, while grade, pictures, price and lock are read
// without it. An item with no grade is captioned 0.
void UIEquipmentInfo::LoadItem(Equipment* item) {
    data = item;
    if (!item) return;
    ItemDrawer* drawer = ItemDrawer::Current();
    if (drawer) {
        SetLabel(equipName, drawer->GetItemName(*item));
        SetLabel(equipType, drawer->GetRarityTextTypeWithColor(*item));
        SetLabel(equipLevel, drawer->GetItemLevelText(*item));
        SetLabel(equipInfo, drawer->GetItemInformation(*item, false));
    }
    SetLabel(equipGrade,
             Str::Format("Grade <color=#5F60D2>{0}</color>", item->Grade() ? item->Grade()->GradeValue() : 0));
    if (item->Data() && item->Grade()) SetSprite(equipIcon, item->Data()->GetItemIconAtGrade(*item->Grade()));
    if (item->Grade()) SetSprite(equipIconGrade, item->Grade()->GradeBG());
    if (item->Rarity()) SetSprite(equipIconRarity, item->Rarity()->Border());
    SetLabel(equipPrice, std::to_string(ItemDrawer::GetItemPrice(*item)));
    ShowObject(obj_iconLock, item->IsLocked());
}

// Flips the lock on the item itself and updates only the icon. The view's ActionLock follows with
// the button caption.
void UIEquipmentInfo::ToggleLock() {
    if (!data) return;
    data->SetIsLocked(!data->IsLocked());
    ShowObject(obj_iconLock, data->IsLocked());
}

void UIMiscInfo::LoadItem(Stone* item) { LoadMisc(*this, item); }
void UIMiscInfo::LoadItem(Prop* item) { LoadMisc(*this, item); }

void UIMiscInfo::ToggleLock() {
    if (!data) return;
    data->SetIsLocked(!data->IsLocked());
    ShowObject(obj_iconLock, data->IsLocked());
}

// The caption names what the button will do, not the present state: a locked item shows
// str_unlock. Selling is off for a locked item and when there is no item.
void UIInventoryView::ShowLock(const Item* item) {
    const bool locked = item && item->IsLocked();
    SetLabel(buttonLockText, locked ? str_unlock : str_lock);
    if (buttonSell) buttonSell->SetInteractable(item && !locked);
}

// The records are saved and the popup marked modified only if the inventory accepted the sale; the
// popup closes either way.
void UIInventoryView::Sell(Item* item) {
    InventoryManager* inventory = HubRecords::Inventory();
    if (item && inventory && inventory->SellItem(item)) {
        // Both records at once, so a later partial save cannot bring the item back.
        inventory->Save();
        if (UserManager* user = HubRecords::User()) user->Save();
        if (root) root->SetModified(true);
    }
    if (root) root->Close();
}

// ReplaceEquippedItem must succeed for the popup to count as modified, so a refused change causes
// no panel redraw.
void UIInventoryView::Equip(Equipment* item) {
    HeroInventory* worn = HubRecords::Worn();
    if (item && worn && worn->ReplaceEquippedItem(item) && root) root->SetModified(true);
    if (root) root->Close();
}

void UIInventoryEquipment::Load(Equipment* item) {
    equipInfo.LoadItem(item);
    ShowLock(item);
}
void UIInventoryEquipment::ActionLock() {
    // The lock is flipped first because ShowLock reads the item's new state; the other way round
    // the caption would lag one press behind.
    equipInfo.ToggleLock();
    ShowLock(equipInfo.Data());
}

// The selected item is the one that lock, sell and replace act on. The compared one, the worn
// piece, is only displayed.
void UIInventoryEquipmentComparer::Load(Equipment* selected, Equipment* compared) {
    selectedEquip.LoadItem(selected);
    comparedEquip.LoadItem(compared);
    ShowLock(selected);
}
void UIInventoryEquipmentComparer::ActionLock() {
    selectedEquip.ToggleLock();
    ShowLock(selectedEquip.Data());
}

void UIHeroEquipment::Load(Equipment* item) {
    equipInfo.LoadItem(item);
    SetLabel(buttonLockText, item && item->IsLocked() ? str_unlock : str_lock);
}
// LoadItem shows this view only with isItemEquipped set, so the modified mark makes ForceClose
// refresh the equipment panel.
void UIHeroEquipment::ActionUnEquip() {
    if (HeroInventory* worn = HubRecords::Worn()) worn->Unload(equipInfo.Data());
    if (root) {
        root->SetModified(true);
        root->Close();
    }
}
void UIHeroEquipment::ActionLock() {
    equipInfo.ToggleLock();
    SetLabel(buttonLockText, equipInfo.Data() && equipInfo.Data()->IsLocked() ? str_unlock : str_lock);
}

void UIInventoryMisc::Load(Stone* item) {
    miscInfo.LoadItem(item);
    ShowLock(item);
}
void UIInventoryMisc::Load(Prop* item) {
    miscInfo.LoadItem(item);
    ShowLock(item);
}
void UIInventoryMisc::ActionLock() {
    miscInfo.ToggleLock();
    ShowLock(miscInfo.Data());
}

// Gives each view its way back to the popup. With root null, a command would still change the
// records but could neither mark the popup nor close it.
void PopupInventoryItemInfo::OnPostInit() {
    for (UIInventoryView* view : std::initializer_list<UIInventoryView*>{
             popupInventoryEquipment, popupInventoryEquipmentComparer, popupHeroEquipment, popupInventoryMisc})
        if (view) view->root = this;
}

void PopupInventoryItemInfo::Show() {
    Popup::Show();
    // Starts each showing unmodified, so a change made in an earlier one does not cause another
    // redraw.
    isModified = false;
}

// Run before a view is shown, so the view of the previous item never stays beside the new one.
void PopupInventoryItemInfo::CloseAllPopup() {
    ShowView(popupInventoryEquipment, false);
    ShowView(popupInventoryEquipmentComparer, false);
    ShowView(popupHeroEquipment, false);
    ShowView(popupInventoryMisc, false);
}

void PopupInventoryItemInfo::LoadItem(Stone* data) {
    if (!data) return;
    CloseAllPopup();
    ShowView(popupInventoryMisc, true);
    if (popupInventoryMisc) popupInventoryMisc->Load(data);
}

void PopupInventoryItemInfo::LoadItem(Prop* data) {
    if (!data) return;
    CloseAllPopup();
    ShowView(popupInventoryMisc, true);
    if (popupInventoryMisc) popupInventoryMisc->Load(data);
}

void PopupInventoryItemInfo::LoadItem(Equipment* data, bool itemEquipped) {
    if (!data) return;
    isItemEquipped = itemEquipped;
    HeroInventory* worn = HubRecords::Worn();
    // The worn piece of the same equipment type, or null when nothing of that type is worn or the
    // item has no data.
    Equipment* same =
        worn && data->Data() ? worn->GetEquippedEquipmentWithType(data->Data()->GetEquipmentType()) : nullptr;
    CloseAllPopup();
    if (itemEquipped) {
        ShowView(popupHeroEquipment, true);
        if (popupHeroEquipment) popupHeroEquipment->Load(data);
    } else if (same && same != data) {
        ShowView(popupInventoryEquipmentComparer, true);
        if (popupInventoryEquipmentComparer) popupInventoryEquipmentComparer->Load(data, same);
    } else {
        ShowView(popupInventoryEquipment, true);
        if (popupInventoryEquipment) popupInventoryEquipment->Load(data);
    }
}

// Redraws only after a change, and only the panel the item was opened from as told by
// isItemEquipped; a panel that UISystem does not return is skipped.
void PopupInventoryItemInfo::ForceClose() {
    Popup::ForceClose();
    if (!isModified) return;
    if (isItemEquipped) {
        if (auto* panel = UISystem::GetPanel<PanelEquipment_Old>()) panel->Refresh();
    } else if (auto* panel = UISystem::GetPanel<PanelInventory_Old>()) {
        panel->ReloadInventory();
    }
}

void PopupInventoryItemInfo::OpenFor(Item* item) {
    // Tested before ShowPopup, so a null item opens nothing.
    if (!item) return;
    auto* popup = UISystem::ShowPopup<PopupInventoryItemInfo>();
    if (!popup) return;
    // The equipped flag comes from the item's own position, not from the panel that was tapped.
    if (auto* equip = dynamic_cast<Equipment*>(item))
        popup->LoadItem(equip, equip->Position() == ItemPositionEnum::HERO_EQUIP);
    else if (auto* stone = dynamic_cast<Stone*>(item))
        popup->LoadItem(stone);
    else if (auto* prop = dynamic_cast<Prop*>(item))
        popup->LoadItem(prop);
}
