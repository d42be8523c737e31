/*
 * Binds a shop cell to one goods entry and forwards a tap to the detail panel. Load keeps the
 * entry and the panel, then draws the cell from the item, rarity and grade dictionaries;
 * OpenUIItem later uses the two kept pointers.
 */
#include "legacy/screens/items/ItemSellableUI.h"

#include "core/data/Datas.h"
#include "legacy/screens/shop/PanelShopTabItemInfo.h"
#include "model/data/items/ItemData.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/shop/ShopItemData.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void ItemSellableUI::Load(const ShopItemData* entry, PanelShopTabItemInfo* info) {
    gameObject()->SetActive(true);
    // Brings the cell back to full size, whatever scale it was left with.
    if (auto* rect = GetComponent<RectTransform>()) rect->scale = {1.0f, 1.0f};
    shopItemData = entry;
    itemInfo = info;
    // The pointers are stored before this test, so loading null also drops the former entry and a
    // tap cannot open it.
    if (!entry) return;
    ItemData* data = nullptr;
    if (auto* items = Datas::TryGetDict<ItemDataDictionary>()) data = items->GetItemData(entry->ItemCodeId());
    if (auto* rarities = Datas::TryGetDict<ItemRarityDictionary>())
        if (ItemRarity* r = rarities->GetRarityWithOptionCount(0); r && borderImg) borderImg->SetSprite(r->Border());
    if (auto* grades = Datas::TryGetDict<ItemGradeDictionary>())
        if (ItemGrade* g = grades->GetGradeWithValue(1); g && backgroundImg) backgroundImg->SetSprite(g->GradeBG());
    if (itemImg) itemImg->SetSprite(data && !data->Icons().empty() ? data->Icons().front() : std::string());
    if (itemQuantityText) itemQuantityText->SetText(std::to_string(entry->GetQuantity(1)));
}

void ItemSellableUI::OpenUIItem() {
    if (itemInfo && shopItemData) {
        itemInfo->Load(*shopItemData);
        return;
    }
    Log::Info("Wtf man");
}

// Clears what a tap needs, so a reset cell holds no pointer to an old entry or panel.
void ItemSellableUI::ResetInstance() {
    shopItemData = nullptr;
    itemInfo = nullptr;
}
