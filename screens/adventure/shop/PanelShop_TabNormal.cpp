/*
 * Runs the stock of the normal shop page against two time stamps in the user record. Open loads
 * the next renewal time, Update counts down to it, and both the expired countdown and the paid
 * renewal stamp new times, call RenewShop and then save. RenewShop writes only the record's slots;
 * RefreshTab afterwards makes the cells read them, so the record stays the single source of what
 * is on sale. Quest items are placed first, and pool rows fill the other slots.
 */
#include "screens/adventure/shop/PanelShop_TabNormal.h"

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/quests/QuestCollectKinds.h"
#include "model/data/shop/ShopItemDataDictionary.h"
#include "model/hero/HeroExtraObject.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/hero/quests/Quest.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/adventure/EconomyDialogs.h"
#include "screens/adventure/shop/PanelShop_ShopItemUI.h"

namespace {
HeroExtraObject* Extra() {
    UserManager* user = UserManager::Current();
    return user ? user->ExtraObject() : nullptr;
}
}  // namespace

// Without a timer the clock reads 0, so callers need no null check of their own.
int64_t PanelShop_TabNormal::Now() const { return timer ? timer->GetCurrentTime() : 0; }

int PanelShop_TabNormal::HeroLevel() {
    UserManager* user = UserManager::Current();
    return user && user->Stats() ? user->Stats()->HeroLevel() : 1;
}

// Writes the user manager alone, which is enough for stock, stamps and gems; a purchase in a cell
// calls SaveData instead.
void PanelShop_TabNormal::SaveUser() {
    if (Managers* managers = GameSystem::Manager()) managers->SaveIndividual<UserManager>();
}

void PanelShop_TabNormal::Init() {
    Tab::Init();
    datas.clear();
    // The cells' DrawPrice reads these shared names, so they have to be in place before the first
    // refresh of the page.
    PanelShop_ShopItemUI::sprite_gold = sprite_gold;
    PanelShop_ShopItemUI::sprite_gem = sprite_gem;
    PanelShop_ShopItemUI::sprite_soul = sprite_soul;
    for (auto* cell : itemUIs)
        if (cell) cell->root = this;
    timer = UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER);
}

void PanelShop_TabNormal::Open() {
    Tab::Open();
    HeroExtraObject* extra = Extra();
    if (!extra) return;
    const int64_t now = Now();
    const auto& shop = GlobalConfiguration::Shop();
    // Catches a stamp too far ahead of the clock, as after the clock has been set back. If
    // GetShopRefreshTime(false) is 3600, a stamp 8000 seconds ahead exceeds the limit of 7200 and
    // is replaced by one SHOP_REFRESH_TIME from now.
    if (static_cast<float>(extra->CurrentNormalShopRefreshTime() - now) >
        2.0f * static_cast<float>(shop.GetShopRefreshTime(false))) {
        extra->SetCurrentNormalShopRefreshTime(now + shop.SHOP_REFRESH_TIME());
        SaveUser();
    }
    // Update compares the clock with this copy rather than with the record, so it is reloaded at
    // each opening.
    time_nextRefresh = extra->NextNormalShopRefreshTime();
    RefreshTab();
}

void PanelShop_TabNormal::RefreshTab() {
    HeroExtraObject* extra = Extra();
    if (!extra) return;
    auto& slots = extra->ShopItems();
    for (std::size_t i = 0; i < itemUIs.size(); ++i)
        if (itemUIs[i])
            itemUIs[i]->LoadDataFromExtraShop(i < slots.size() ? slots[i].get() : nullptr, static_cast<int>(i));
    const int64_t now = Now();
    const int64_t period = GlobalConfiguration::Shop().SHOP_REFRESH_TIME();
    // Keeps the stored renewal at most one period away: with a period of 3600, a time 5000 seconds
    // ahead becomes 3600. Right after a renewal the difference is no more than the period, so
    // nothing is written twice.
    if (extra->NextNormalShopRefreshTime() - now > period) {
        extra->SetNextNormalShopRefreshTime(now + period);
        SaveUser();
    }
}

void PanelShop_TabNormal::Update() {
    HeroExtraObject* extra = Extra();
    if (!extra) return;
    const int64_t now = Now();
    const int64_t period = GlobalConfiguration::Shop().SHOP_REFRESH_TIME();
    int64_t remaining = 0;
    // The new deadline counts from now, not from the missed one, so several missed periods cost a
    // single renewal. The stamps are set before RenewShop because it ends in RefreshTab, which
    // checks the next time; saving comes last so that stock and stamps are stored together.
    if (time_nextRefresh < now) {
        time_nextRefresh = now + period;
        extra->SetCurrentNormalShopRefreshTime(now);
        extra->SetNextNormalShopRefreshTime(time_nextRefresh);
        RenewShop(HeroLevel());
        SaveUser();
        remaining = period;
    } else {
        remaining = time_nextRefresh - now;
    }
    // Update runs repeatedly within the same second, so the label is rebuilt only when the
    // remaining seconds change. Minutes are not split into hours: 3725 seconds shows as 62:05.
    if (remaining == time_previousDisplayTime) return;
    time_previousDisplayTime = remaining;
    if (text_autorefresh) text_autorefresh->SetText(Str::Format("{0:D2}:{1:D2}", remaining / 60, remaining % 60));
}

void PanelShop_TabNormal::OnClickRenew() {
    EconomyDialogs::Ask("Renew Shop",
                        Str::Format("Do you want to spend <#00FFFF>{0} gems</color> to renew shop?",
                                    GlobalConfiguration::Shop().NORMAL_SHOP_REFRESH_COST()),
                        "Ok", "Cancel", [this] { OnUserAcceptRenewShop(); });
}

void PanelShop_TabNormal::OnUserAcceptRenewShop() {
    UserManager* user = UserManager::Current();
    HeroWallet* wallet = user ? user->Wallet() : nullptr;
    HeroExtraObject* extra = Extra();
    if (!wallet || !extra) return;
    const int cost = GlobalConfiguration::Shop().NORMAL_SHOP_REFRESH_COST();
    // The balance is checked on acceptance, not when the question is asked. The dialog is given
    // the shortfall: a cost of 50 with 30 gems held passes 20.
    if (wallet->Gem() < cost) {
        EconomyDialogs::NotEnoughGems(cost - wallet->Gem());
        return;
    }
    wallet->SetGem(wallet->Gem() - cost);
    const int64_t now = Now();
    extra->SetCurrentNormalShopRefreshTime(now);
    // A paid renewal restarts the countdown too, so the next free one is a full period away.
    time_nextRefresh = now + GlobalConfiguration::Shop().SHOP_REFRESH_TIME();
    extra->SetNextNormalShopRefreshTime(time_nextRefresh);
    RenewShop(HeroLevel());
    SaveUser();
}

void PanelShop_TabNormal::RenewShop(int heroLevel) {
    Log::Info("Renew shop?");
    HeroExtraObject* extra = Extra();
    auto* pools = Datas::TryGetDict<ShopItemDataDictionary>();
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    // Checked before any list or slot is touched, so missing data leaves the old stock as it was.
    if (!extra || !pools || !items) {
        Log::Error("Shop: the stock cannot be renewed without the records and the shop data");
        return;
    }
    const int cells = static_cast<int>(itemUIs.size());
    // Asks for one pool row per cell. The list may come back shorter, which the slot loop handles
    // by emptying the slots that have no row.
    pools->FetchListShopNormalItem(datas, heroLevel, cells);

    questItems.clear();
    questChances.clear();
    UserManager* user = UserManager::Current();
    // questItems and questChances are parallel lists: the same position describes one quest, so
    // entries are added and erased in pairs.
    if (HeroQuest* quests = user ? user->Quest() : nullptr) {
        for (int slot = 1; slot <= 5; ++slot) {
            const Quest* quest = quests->GetQuest(slot);
            const auto* collect = quest ? dynamic_cast<const Quest_CollectShopItem*>(quest->Data()) : nullptr;
            if (!collect) continue;
            questItems.push_back(collect->GetItemId());
            questChances.push_back(collect->ChanceToSpawnAtShop());
        }
    }
    InventoryManager* inventory = InventoryManager::Current();
    for (std::size_t i = 0; i < questItems.size();) {
        const bool held = inventory && inventory->CountPropWithId(questItems[i]) > 0;
        // An item already held is not offered again. Otherwise the chance is a percentage: at 30,
        // a roll of 45 drops the entry and a roll of 12 keeps it. The index moves on only when an
        // entry is kept, since an erase shifts the next one into its place.
        if (held || Random::Range(0.0f, 100.0f) > questChances[i]) {
            questItems.erase(questItems.begin() + static_cast<std::ptrdiff_t>(i));
            questChances.erase(questChances.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    questLocations.clear();
    const int kept = static_cast<int>(questItems.size());
    if (kept > 0) {
        // Starts from every cell and removes random ones until as many remain as there are quest
        // items, which gives distinct cells without retrying. With 6 cells and 2 items, four go
        // and perhaps 1 and 4 remain. With more items than cells nothing is removed, and the
        // surplus items are left out.
        for (int i = 0; i < cells; ++i) questLocations.push_back(i);
        for (int r = 0; r < cells - kept; ++r)
            questLocations.erase(questLocations.begin() + Random::Range(0, static_cast<int>(questLocations.size())));
    }

    auto& slots = extra->ShopItems();
    for (int i = 0; i < cells && i < static_cast<int>(slots.size()); ++i) {
        // A slot emptied by a purchase or an earlier renewal is null, so it needs a new entry
        // before it can be filled.
        if (!slots[i]) slots[i] = std::make_unique<HeroExtraObject::ShopItem>();
        HeroExtraObject::ShopItem& slot = *slots[i];
        int questEntry = -1;
        // The position in questLocations is also the position in questItems: with locations 1 and
        // 4, slot 4 takes the second quest item.
        for (int j = 0; j < static_cast<int>(questLocations.size()); ++j)
            if (questLocations[j] == i) questEntry = j;
        if (questEntry >= 0 && questEntry < kept) {
            Log::Info(questItems[questEntry]);
            const ItemData* def = items->GetItemData(questItems[questEntry]);
            slot.item_id = def ? def->Id() : 0;
            slot.amount = 1;
            slot.priceTag = 1;
            slot.priceAmount = 1;
            continue;
        }
        const ShopItemPoolData* row = i < static_cast<int>(datas.size()) ? datas[i] : nullptr;
        if (!row) {
            // Nothing is sold at this level: the slot stays empty.
            slots[i].reset();
            continue;
        }
        // The amount is settled first because the price functions take it.
        slot.amount = row->GetAmountBaseOnLevel(heroLevel);
        const ItemData* def = items->GetItemData(row->ItemId());
        slot.item_id = def ? def->Id() : 0;
        slot.priceTag = Random::Range(1, 4);
        // Tag 3 is souls, 2 is gems and the rest is gold, the same coding LoadDataFromExtraShop
        // reads back; the two must change together.
        slot.priceAmount = slot.priceTag == 3   ? row->GetSoulPrice(slot.amount)
                           : slot.priceTag == 2 ? row->GetGemPrice(slot.amount)
                                                : row->GetGoldPrice(slot.amount);
    }
    RefreshTab();
}
