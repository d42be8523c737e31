/*
 * Turns a stock slot of the user record into an item on display with a price, and carries out its
 * sale. Loading returns the previous item to the pool, generates the new one and draws icon and
 * price; the buy button asks first, and the dialog's callback does the purchase. A sale touches
 * three places that have to agree: the wallet, the inventory and the stock slot the cell was
 * loaded from, which it finds again through index. The sprite names are static and must be filled
 * before a cell draws its price.
 */
#include "screens/adventure/shop/PanelShop_ShopItemUI.h"

#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/ExtensionClass.h"
#include "model/data/items/ItemData.h"
#include "model/data/shop/ShopItemPoolData.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemCreator.h"
#include "model/items/ItemGenerator.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/EconomyDialogs.h"
#include "screens/hub/items/ItemDrawer.h"

std::string PanelShop_ShopItemUI::sprite_gold;
std::string PanelShop_ShopItemUI::sprite_gem;
std::string PanelShop_ShopItemUI::sprite_soul;

namespace {

// The quantity and definition of a stackable item (shard, stone or prop); false else.
bool Stack(Item* item, int** quantity, const ItemData** def) {
    // The quantity output points into the item itself, so a write through it changes the item's
    // count. On false neither output is written, which is why callers preset both.
    if (auto* s = dynamic_cast<Stone*>(item)) {
        *quantity = &s->quantity;
        *def = s->Data();
        return true;
    }
    if (auto* p = dynamic_cast<Prop*>(item)) {
        *quantity = &p->quantity;
        *def = p->Data();
        return true;
    }
    if (auto* sh = dynamic_cast<Shard*>(item)) {
        *quantity = &sh->quantity;
        *def = sh->Data();
        return true;
    }
    return false;
}

// Picks the wallet field that matches the currency, so the affordability check needs no switch of
// its own; the purchase only reads through it and changes balances with the wallet's setters.
int* Balance(HeroWallet& wallet, ShopItemCurrency currency) {
    switch (currency) {
        case ShopItemCurrency::Gold: return &wallet.gold;
        case ShopItemCurrency::Gem: return &wallet.gem;
        case ShopItemCurrency::Soul: return &wallet.soul;
    }
    return nullptr;
}

}  // namespace

// The header only forward-declares Item, and the unique_ptr member needs the complete type to
// destroy it, so constructor and destructor are defaulted here.
PanelShop_ShopItemUI::PanelShop_ShopItemUI() = default;
PanelShop_ShopItemUI::~PanelShop_ShopItemUI() = default;

// Gives the item on display to the pool, or destroys it when there is no pool; either way the cell
// holds none afterwards, ready for the next load.
void PanelShop_ShopItemUI::ReturnItem() {
    if (!item) return;
    if (ItemCreator* pool = ItemCreator::Get()) pool->AddItemToPool(std::move(item));
    item.reset();
}

void PanelShop_ShopItemUI::LoadDataFromExtraShop(const HeroExtraObject::ShopItem* slot, int slotIndex) {
    // A slot is null once its offer is bought, when nothing is sold at the hero's level, or when
    // there are more cells than slots; the cell is then hidden and not reloaded.
    if (!slot) {
        ExtensionClass::SetActiveSelf(gameObject(), false);
        return;
    }
    ExtensionClass::SetActiveSelf(gameObject(), true);
    ReturnItem();
    ItemGenerator* generator = ItemGenerator::Get();
    item = generator ? generator->GenerateItemFromExtraObjectShop(*slot) : nullptr;
    index = slotIndex;
    if (!item) {
        // A stock slot of a definition that is gone (or not a stone or prop): not sold.
        Log::Error("Shop slot " + std::to_string(slotIndex) + ": no stone or prop with id " +
                   std::to_string(slot->Item_id()));
        ExtensionClass::SetActiveSelf(gameObject(), false);
        return;
    }
    int* quantity = nullptr;
    const ItemData* def = nullptr;
    // The count comes from the stock slot, so it replaces the one the generated item came with.
    if (Stack(item.get(), &quantity, &def)) *quantity = slot->Amount();
    // Stored tags run one above the enum values: tag 3 is Soul, whose enum value is 2. Casting the
    // tag directly would pick the wrong currency.
    switch (slot->PriceTag()) {
        case 3: currency = ShopItemCurrency::Soul; break;
        case 2: currency = ShopItemCurrency::Gem; break;
        case 1: currency = ShopItemCurrency::Gold; break;
        default: break;
    }
    value = slot->PriceAmount();
    if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawItemIconElement(item.get(), *this);
    DrawPrice();
    ExtensionClass::SetActiveSelf(object_buttonPurchase, true);
}

void PanelShop_ShopItemUI::DrawPrice() {
    if (image_currency) {
        const std::string& sprite = currency == ShopItemCurrency::Soul  ? sprite_soul
                                    : currency == ShopItemCurrency::Gem ? sprite_gem
                                                                        : sprite_gold;
        image_currency->SetSprite(sprite);
    }
    if (text_itemPrice) text_itemPrice->SetText(std::to_string(value));
}

// Only builds the question; no balance is looked at here. The affordability check happens in
// PurchaseThisItem, once the player has agreed.
void PanelShop_ShopItemUI::OnClick_Purchase() {
    std::string cost;
    switch (currency) {
        case ShopItemCurrency::Gold: cost = Str::Format("<color=yellow>{0} {1}</color>", value, "Golds"); break;
        case ShopItemCurrency::Gem: cost = Str::Format("<#00FFFF>{0} {1}</color>", value, "Gems"); break;
        case ShopItemCurrency::Soul: cost = Str::Format("{0} {1}", value, "Souls"); break;
    }
    int quantity = 0;
    std::string name;
    int* q = nullptr;
    const ItemData* def = nullptr;
    if (item && Stack(item.get(), &q, &def)) {
        quantity = *q;
        name = def ? def->BaseName() : "";
    }
    EconomyDialogs::Ask("Purchase Item",
                        Str::Format("Do you want to spend {0} to purchase [<color=yellow>{1}</color>] x "
                                    "[<color=yellow>{2}</color>]",
                                    cost, quantity, name),
                        "Ok", "Cancel", [this] { PurchaseThisItem(); });
}

void PanelShop_ShopItemUI::PurchaseThisItem() {
    UserManager* user = UserManager::Current();
    HeroWallet* wallet = user ? user->Wallet() : nullptr;
    InventoryManager* inventory = InventoryManager::Current();
    if (!wallet || !inventory || !item) return;
    int* balance = Balance(*wallet, currency);
    // Refused before anything changes: with a balance of 40 and a price of 50 the player just gets
    // the message, while a balance of exactly 50 passes. The words must stay in enum order, since
    // the currency's value indexes them.
    if (*balance < value) {
        const char* words[] = {"Not enough Golds.", "Not enough Gems.", "Not enough Souls."};
        EconomyDialogs::Message("Purchase Items", words[static_cast<int>(currency)]);
        return;
    }
    switch (currency) {
        case ShopItemCurrency::Gold: wallet->SetGold(wallet->Gold() - value); break;
        case ShopItemCurrency::Gem: wallet->SetGem(wallet->Gem() - value); break;
        case ShopItemCurrency::Soul: wallet->SetSoul(wallet->Soul() - value); break;
    }
    EconomyDialogs::Message("Purchase Items", "Purchases items completed.");
    // The price is already taken at this point, so a refused item sends the same value back in the
    // same currency. Returning here leaves the stock slot filled and the cell visible.
    if (!inventory->AddItem(item)) {
        Log::Error("Shop: the bought item could not be added; the price is refunded");
        switch (currency) {
            case ShopItemCurrency::Gold: wallet->AddGold(value); break;
            case ShopItemCurrency::Gem: wallet->AddGem(value); break;
            case ShopItemCurrency::Soul: wallet->AddSoul(value); break;
        }
        return;
    }
    item.reset();  // the inventory owns it now
    // Emptying the stock slot keeps the bought offer from reappearing, because a null slot hides
    // its cell at the next refresh. It has to happen before SaveData, or the saved record would
    // still offer the item.
    if (HeroExtraObject* extra = user->ExtraObject()) {
        auto& slots = extra->ShopItems();
        if (index >= 0 && index < static_cast<int>(slots.size())) slots[index].reset();
    }
    ExtensionClass::SetActiveSelf(gameObject(), false);
    if (Managers* managers = GameSystem::Manager()) managers->SaveData();
}

// Leaves index and the cell's visibility alone, since no stock slot stands behind this offer. When
// nothing can be generated, the earlier price stays drawn.
void PanelShop_ShopItemUI::LoadData(const ShopItemPoolData& row, int level) {
    ReturnItem();
    ItemGenerator* generator = ItemGenerator::Get();
    item = generator ? generator->GenerateItemFromShopItemData(row, level) : nullptr;
    if (!item) return;
    int* q = nullptr;
    const ItemData* def = nullptr;
    // An item that does not stack is priced as a single piece.
    const int quantity = Stack(item.get(), &q, &def) ? *q : 1;
    const int pick = Random::Range(0, 3);
    currency = static_cast<ShopItemCurrency>(pick);
    // The price function must match the currency just cast from the same pick: 0 is gold, 1 is
    // gems, 2 is souls.
    value = pick == 0 ? row.GetGoldPrice(quantity) : pick == 1 ? row.GetGemPrice(quantity) : row.GetSoulPrice(quantity);
    if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawItemIconElement(item.get(), *this);
    DrawPrice();
}
