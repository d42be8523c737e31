/*
 * Fills the shop's detail panel from either a goods entry or a store offer, then carries out the
 * purchase. The two Load overloads set the state that CheckItemBuyable and Buy work from: one of
 * the two source pointers, and for goods exactly one non-zero price. Buy tests the store offer
 * first and hands it to the store. Otherwise it makes the item, charges the wallet with the price
 * stored by Load and puts the item in the inventory.
 */
#include "legacy/screens/shop/PanelShopTabItemInfo.h"

#include <algorithm>
#include <cmath>

#include "core/data/Datas.h"
#include "legacy/screens/shop/ItemIAPUI.h"
#include "model/data/items/ItemData.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/shop/ShopItemData.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "model/items/Item.h"
#include "model/items/ItemGenerator.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/services/InappPurchase.h"
#include "screens/hub/HubRecords.h"

namespace {
// Acts only when the state differs, so repeated loads do not set an object to the state it already
// has.
void ShowObject(GameObject* o, bool show) {
    if (o && o->activeSelf() != show) o->SetActive(show);
}
void SetSprite(Image* i, const std::string& s) {
    if (i) i->SetSprite(s);
}
ItemData* DefinitionOf(const ShopItemData& entry) {
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    return items ? items->GetItemData(entry.ItemCodeId()) : nullptr;
}
// Takes no item, so both kinds of offer get the same picture; a missing table or rarity gives an
// empty name.
std::string RarityBorder() {
    auto* rarities = Datas::TryGetDict<ItemRarityDictionary>();
    ItemRarity* r = rarities ? rarities->GetRarityWithOptionCount(0) : nullptr;
    return r ? r->Border() : std::string();
}
std::string FirstGradeBG() {
    auto* grades = Datas::TryGetDict<ItemGradeDictionary>();
    ItemGrade* g = grades ? grades->GetGradeWithValue(1) : nullptr;
    return g ? g->GradeBG() : std::string();
}
}  // namespace

PanelShopTabItemInfo* PanelShopTabItemInfo::Open() {
    gameObject()->SetActive(true);
    return this;
}

void PanelShopTabItemInfo::Close() {
    gameObject()->SetActive(false);
    gemPrice = goldPrice = 0;
    shopItemData = nullptr;
}

// The quantity is written before the item is looked up, so callers get it even for an unknown
// item, whose price is 1. Gold example: base cost 7, quantity 1 and discount 0.25 give a unit of
// 14, then 10.5, cut to 10.
int PanelShopTabItemInfo::PriceOf(const ShopItemData& entry, int* quantity) {
    ItemData* data = DefinitionOf(entry);
    const int q = entry.GetQuantity(1);
    if (quantity) *quantity = q;
    if (!data) return 1;
    int64_t unit = 0;
    if (entry.SellGem()) {
        auto* stack = dynamic_cast<StackableData*>(data);
        // Only stackable items carry a gem cost; another item sold for gems has unit 0 and ends at
        // the minimum price of 1.
        unit = stack ? stack->GemCost() : 0;
    } else {
        unit = 2 * static_cast<int64_t>(data->BaseCost());
    }
    // The product is formed in 64 bits and clamped before it is narrowed to int.
    const int base = static_cast<int>(std::clamp<int64_t>(unit * q, INT32_MIN, INT32_MAX));
    const float discounted = static_cast<float>(base) * (1.0f - entry.DiscountRate());
    const int price = static_cast<int>(std::trunc(discounted));
    return price <= 0 ? 1 : price;
}

void PanelShopTabItemInfo::Load(const ShopItemData& entry) {
    // Both prices are cleared first because only one is set below, and a leftover gem price would
    // make CheckItemBuyable and Buy ignore the gold price.
    gemPrice = goldPrice = 0;
    ShowObject(cashObj, false);
    Open();
    ItemData* data = DefinitionOf(entry);
    SetSprite(backgroundImg, RarityBorder());
    SetSprite(borderImg, FirstGradeBG());
    SetSprite(itemImg, data && !data->Icons().empty() ? data->Icons().front() : std::string());
    SetLabel(itemNameText, data ? data->BaseName() : std::string());
    SetLabel(descriptionText, data ? data->Description() : std::string());
    int quantity = 0;
    const int price = PriceOf(entry, &quantity);
    SetLabel(itemQuantityText, std::to_string(quantity));
    ShowObject(gemObj, entry.SellGem());
    ShowObject(goldObj, !entry.SellGem());
    (entry.SellGem() ? gemPrice : goldPrice) = price;
    SetLabel(priceText, std::to_string(price));
    // Only the address is kept, so the entry must outlive its display here.
    shopItemData = &entry;
    // Buy looks at iapInfo first; left set, it would send a goods purchase to the store.
    iapInfo = nullptr;
    CheckItemBuyable();
}

void PanelShopTabItemInfo::Load(const IAPUIUnit& product) {
    ShowObject(cashObj, true);
    ShowObject(goldObj, false);
    ShowObject(gemObj, false);
    Open();
    shopItemData = nullptr;
    iapInfo = &product;
    gemPrice = goldPrice = 0;
    SetSprite(backgroundImg, RarityBorder());
    SetSprite(borderImg, FirstGradeBG());
    SetSprite(itemImg, product.icon);
    SetLabel(itemNameText, product.name);
    SetLabel(descriptionText, product.desc);
    SetLabel(itemQuantityText, "");
    SetLabel(priceText, product.price);
    // No wallet check applies here, since the store takes the payment.
    if (buyButton) buyButton->SetInteractable(true);
}

// Must run after the prices are set. A positive gemPrice selects the gem balance, otherwise gold
// decides: with gemPrice 0, goldPrice 225 and 200 gold, the button is disabled.
void PanelShopTabItemInfo::CheckItemBuyable() {
    Log::Info(Str::Format("gem {0} gold {1}", gemPrice, goldPrice));
    HeroWallet* wallet = HubRecords::Wallet();
    if (!buyButton) return;
    if (!wallet) {
        buyButton->SetInteractable(false);
        return;
    }
    buyButton->SetInteractable(gemPrice <= 0 ? wallet->Gold() >= goldPrice : wallet->Gem() >= gemPrice);
}

void PanelShopTabItemInfo::Buy() {
    if (iapInfo) {
        const std::string product = iapInfo->productname;
        gameObject()->SetActive(false);
        if (InappPurchase* store = InappPurchase::Current()) store->BuyProduct(product);
        return;
    }
    HeroWallet* wallet = HubRecords::Wallet();
    InventoryManager* inventory = HubRecords::Inventory();
    if (!shopItemData || !wallet || !inventory) return;
    int quantity = 0;
    // Called for the quantity alone; the charge below uses the price stored by Load.
    PriceOf(*shopItemData, &quantity);
    ItemGenerator* generator = ItemGenerator::Get();
    std::unique_ptr<Item> item = generator ? generator->GenerateItemFromShop(*shopItemData, quantity) : nullptr;
    if (!item) {
        // Nothing to hand over: take nothing.
        Log::Error("Shop: the entry " + shopItemData->ItemCodeId() + " makes no item");
        CheckItemBuyable();
        return;
    }
    if (gemPrice > 0) {
        // The balance is tested again at the moment of payment, as it may have changed since the
        // button was last updated.
        if (wallet->Gem() < gemPrice) return CheckItemBuyable();
        wallet->AddGem(-static_cast<int64_t>(gemPrice));
    } else if (goldPrice > 0) {
        if (wallet->Gold() < goldPrice) return CheckItemBuyable();
        wallet->AddGold(-static_cast<int64_t>(goldPrice));
    } else {
        return CheckItemBuyable();
    }
    if (!inventory->AddItem(item)) Log::Error("Shop: the bought item could not be added to the inventory");
    // The balance has dropped, so the button must be judged again for a repeat purchase.
    CheckItemBuyable();
}
