/*
 * Runs the prize wheel and its free-chest counter. A single spin goes from StartWheel, directly or
 * through the gem question, to DrawAndGivePrize, then the payment, SavePaidSpin and finally the
 * Wheel routine, which changes no wealth. Open-all repeats the draw without the animation and
 * hands the prizes to the overlay. The vectors items and chances run parallel to itemUIs, so one
 * index means the same cell in all three. Update keeps the counter and the countdown in step with
 * the game clock while extraObject is set.
 */
#include "screens/adventure/chest/PopupChest.h"

#include <algorithm>
#include <cmath>

#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "model/data/items/EquipmentType.h"
#include "model/hero/HeroExtraObject.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemCreator.h"
#include "model/items/ItemGenerator.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/adventure/EconomyDialogs.h"
#include "screens/adventure/chest/PopupChest_ItemUI.h"
#include "screens/adventure/chest/PopupChest_OpenMultiply.h"
#include "screens/hub/inspector/PopupItemInspector.h"

namespace {

// Falls back to level 1 when no user or stats are loaded, so the quantity formulas still get a
// valid level.
int HeroLevel() {
    UserManager* user = UserManager::Current();
    return user && user->Stats() ? user->Stats()->HeroLevel() : 1;
}

HeroWallet* Wallet() {
    UserManager* user = UserManager::Current();
    return user ? user->Wallet() : nullptr;
}

// The upper bound of Range is exclusive: the draw is 0 to 3 and one of the four values hits.
bool OneInFour() { return Random::Range(0, 4) == 1; }

// Copies by concrete class, since an Item cannot be copied through its base. A class not listed
// here gives null, and DrawAndGivePrize then refuses the prize before anything is paid.
std::unique_ptr<Item> CopyOfPrize(const Item& prize) {
    if (auto* e = dynamic_cast<const Equipment*>(&prize)) return std::make_unique<Equipment>(*e);
    if (auto* s = dynamic_cast<const Stone*>(&prize)) return std::make_unique<Stone>(*s);
    if (auto* p = dynamic_cast<const Prop*>(&prize)) return std::make_unique<Prop>(*p);
    return nullptr;
}

}  // namespace

PopupChest::PopupChest() = default;
PopupChest::~PopupChest() = default;

int64_t PopupChest::Now() const { return timer_ ? timer_->GetCurrentTime() : 0; }

void PopupChest::OnPostInit() {
    // The cover sprites are static in the cell class and shared by all cells, so they have to be
    // set before the first ShowCover.
    PopupChest_ItemUI::sprite_cover_border_on = sprite_cover_border_on;
    PopupChest_ItemUI::sprite_cover_border_off = sprite_cover_border_off;
    PopupChest_ItemUI::sprite_cover_bg_on = sprite_cover_bg_on;
    PopupChest_ItemUI::sprite_cover_bg_off = sprite_cover_bg_off;
    items.clear();
    items.resize(itemUIs.size());
    chances.assign(itemUIs.size(), 0);
    shuffleList.clear();
    timer_ = UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER);
}

void PopupChest::OnPostShow() {
    UserManager* user = UserManager::Current();
    extraObject = user ? user->ExtraObject() : nullptr;
    for (auto* cell : itemUIs)
        if (cell) cell->ShowCover(false);
    UpdateFreeChestCount();
    if (openMultiply) openMultiply->Close();
    if (!extraObject) return;
    const auto& chest = GlobalConfiguration::Chest();
    const int64_t now = Now();
    // A next chest more than two periods away cannot come from normal counting, but appears when
    // the clock stands far behind the stored time. The wait is then cut to one period: with a
    // period of 600, a chest due in 5000 is moved to 600 from now.
    if (extraObject->FreeChestCount() < chest.MAX_FREE_CHEST() &&
        static_cast<float>(extraObject->NextFreeChestTime() - now) >
            2.0f * static_cast<float>(chest.CHEST_REFRESH_TIME())) {
        extraObject->SetNextFreeChestTime(now + chest.CHEST_REFRESH_TIME());
        if (Managers* managers = GameSystem::Manager()) managers->SaveIndividual<UserManager>();
    }
}

void PopupChest::Update() {
    if (!extraObject) return;
    const int64_t now = Now();
    // The work below runs once per change of the clock value, not once per frame.
    if (now == oldTime) return;
    oldTime = now;
    extraObject->SetCurrentChestTime(now);
    const auto& chest = GlobalConfiguration::Chest();
    const int period = chest.CHEST_REFRESH_TIME();
    // At the cap the due time is pushed along with the clock, so the first chest spent starts a
    // full period and no waiting time is stored up.
    if (extraObject->FreeChestCount() >= chest.MAX_FREE_CHEST()) {
        extraObject->SetNextFreeChestTime(now + period);
        UpdateFreeChestTimer(period);
        return;
    }
    if (now > extraObject->NextFreeChestTime() && period > 0) {
        // Counts all periods that ended since the due time. With a due time of 1000, a period of
        // 600 and now at 2300, b is 1300 / 600 + 1 = 3, and the due time moves to 2800, which is
        // past now again. The due time advances by the full b even when the cap cuts the chests
        // gained.
        const int64_t b = (now - extraObject->NextFreeChestTime()) / period + 1;
        const int64_t count = std::min<int64_t>(extraObject->FreeChestCount() + b, chest.MAX_FREE_CHEST());
        extraObject->SetFreeChestCount(static_cast<int>(count));
        UpdateFreeChestCount();
        extraObject->SetNextFreeChestTime(extraObject->NextFreeChestTime() + b * period);
    }
    UpdateFreeChestTimer(static_cast<int>(extraObject->NextFreeChestTime() - now));
}

// Shows either the gem price or the free-chest state, never both. The price turns red when the
// wallet is missing or too poor; open-all needs at least two free chests.
void PopupChest::UpdateFreeChestCount() {
    const auto& chest = GlobalConfiguration::Chest();
    const int count = extraObject ? extraObject->FreeChestCount() : 0;
    if (text_freeChestCount) text_freeChestCount->SetText(Str::Format("{0}/{1}", count, chest.MAX_FREE_CHEST()));
    if (count <= 0) {
        ExtensionClass::SetActiveSelf(obj_requireGem, true);
        ExtensionClass::SetActiveSelf(obj_buttonOpenAll, false);
        HeroWallet* wallet = Wallet();
        const bool short_ = !wallet || wallet->Gem() < chest.GEM_PER_CHEST();
        if (text_requireGem)
            text_requireGem->SetText(short_ ? Str::Format("<color=red>{0}</color>", chest.GEM_PER_CHEST())
                                            : std::to_string(chest.GEM_PER_CHEST()));
    } else {
        ExtensionClass::SetActiveSelf(obj_requireGem, false);
        ExtensionClass::SetActiveSelf(obj_buttonOpenAll, count > 1);
    }
}

void PopupChest::UpdateFreeChestTimer(int seconds) {
    // Seconds are padded to two digits, so 605 reads 10:05.
    if (text_freeChestTimer) text_freeChestTimer->SetText(Str::Format("{0}:{1:D2}", seconds / 60, seconds % 60));
}

void PopupChest::StartWheel() {
    if (spinning_ || !extraObject) return;
    if (extraObject->FreeChestCount() > 0) {
        // The prize comes first and the chest is taken after it: a draw that fails returns here
        // with the count untouched.
        const int prize = DrawAndGivePrize();
        if (prize < 0) return;
        extraObject->SetFreeChestCount(extraObject->FreeChestCount() - 1);
        SavePaidSpin();
        wheel_ = StartRoutine(Wheel(prize));
        return;
    }
    EconomyDialogs::Ask("Purchase Chest",
                        Str::Format("Do you want to spend <#00FFFF>{0} Gems</color> to open a chest?",
                                    GlobalConfiguration::Chest().GEM_PER_CHEST()),
                        "Yes", "No", [this] { OnUserAcceptSpendGemOnChest(); });
}

// Runs when the question is answered, which can be much later than it was asked, so wallet, spin
// state and balance are all checked again here.
void PopupChest::OnUserAcceptSpendGemOnChest() {
    HeroWallet* wallet = Wallet();
    if (!wallet || spinning_) return;
    const int price = GlobalConfiguration::Chest().GEM_PER_CHEST();
    if (wallet->Gem() < price) {
        EconomyDialogs::NotEnoughGems(price - wallet->Gem());
        return;
    }
    const int prize = DrawAndGivePrize();
    if (prize < 0) return;
    // Charged only once the prize is in the bag, and before SavePaidSpin, so that the save holds
    // both.
    wallet->SetGem(wallet->Gem() - price);
    SavePaidSpin();
    wheel_ = StartRoutine(Wheel(prize));
}

// The order matters: fill the cells, draw, copy, then hand over. The copy has to exist before
// AddItem, because afterwards items[prize] may be empty.
int PopupChest::DrawAndGivePrize() {
    for (auto* cell : itemUIs) cell->ShowCover(false);
    GenerateItems();
    const int prize = GetPrizeIndex();
    InventoryManager* inventory = InventoryManager::Current();
    if (prize >= static_cast<int>(items.size()) || !items[prize] || !inventory) {
        Log::Error("Prize wheel: no prize could be drawn; nothing was paid");
        return -1;
    }
    // The cell and the inspector show a copy: the prize itself may merge into a stack.
    std::unique_ptr<Item> shown = CopyOfPrize(*items[prize]);
    // AddItem takes the prize (or merges it into a stack) only when it answers true.
    if (!shown || !inventory->AddItem(items[prize])) {
        Log::Error("Prize wheel: the prize could not be added; nothing was paid");
        return -1;
    }
    // The cell still points at the item that was given away, so it is loaded again with the copy,
    // which stays in items until the next fill.
    items[prize] = std::move(shown);
    itemUIs[prize]->LoadItem(items[prize].get());
    return prize;
}

void PopupChest::SavePaidSpin() {
    UpdateFreeChestCount();
    // The payment and the prize in one write, before the wheel turns: a quit or a kill
    // during the spin leaves both or neither.
    if (Managers* managers = GameSystem::Manager()) managers->SaveData();
}

// Returns the last spin's prizes to the pool, or destroys them when there is no pool, and zeroes
// the weights. Cells keep their raw pointers until GenerateItems loads them again.
void PopupChest::ClearPrizes() {
    ItemCreator* pool = ItemCreator::Get();
    for (auto& prize : items) {
        if (prize && pool) pool->AddItemToPool(std::move(prize));
        prize.reset();
    }
    std::fill(chances.begin(), chances.end(), 0);
}

// Fills fixed positions with a prize and a weight each, then shuffles the pairs round the ring.
// Equipment takes positions 0 to 3, stones 4 to 9 and props 10 and 11. Quantities grow with the
// hero's level L by integer division.
void PopupChest::GenerateItems() {
    ClearPrizes();
    ItemGenerator* gen = ItemGenerator::Get();
    const int cells = static_cast<int>(itemUIs.size());
    if (!gen || cells == 0) return;
    const int L = HeroLevel();
    auto equipment = [&](int options) -> std::unique_ptr<Item> {
        return gen->GenerateRandomizeEquipmentWithType(EquipmentTypeEnum::GetRandomizeType(), L, options);
    };
    auto stone = [&](int rarity, int quantity) -> std::unique_ptr<Item> {
        return gen->GenerateRandomizeStone(L, rarity, quantity);
    };
    auto prop = [&](int rarity, int quantity) -> std::unique_ptr<Item> {
        return gen->GenerateRandomizeProp(L, rarity, quantity);
    };
    // At level 37 this gives 4 to 8, as 37 / 10 is 3 and the upper bound 9 is excluded. The scaled
    // form multiplies by 1.3 and rounds down, so 7 becomes 9.
    auto q45 = [&] { return Random::Range(L / 10 + 1, L / 10 + 6); };
    auto scaled = [](int q) { return static_cast<int>(std::floor(static_cast<float>(q) * 1.3f)); };
    // Drops prizes for positions the wheel has no cell for, so a smaller ring works without
    // writing past the vectors.
    auto put = [&](int pos, std::unique_ptr<Item> item, int weight) {
        if (pos >= cells) return;
        items[pos] = std::move(item);
        chances[pos] = weight;
    };
    // Weights are relative, not percentages. If none of the one-in-four variants comes up and all
    // twelve positions are filled, they sum to 3100, so this one-option equipment wins 300 of 3100
    // draws, about 9.7 %. The five-option variant has only 25.
    if (OneInFour())
        put(0, equipment(5), 25);
    else
        put(0, equipment(1), 300);
    put(1, equipment(2), 200);
    put(2, equipment(3), 100);
    put(3, equipment(4), 50);
    put(4, stone(2, q45()), 600);
    put(5, stone(2, scaled(q45())), 500);
    put(6, stone(3, Random::Range(L / 20 + 1, L / 20 + 3)), 250);
    put(7, stone(4, L / 50 + 1), 100);
    if (OneInFour())
        put(8, stone(3, Random::Range(L / 20 + 2, L / 20 + 4)), 150);
    else
        put(8, stone(2, scaled(q45())), 500);
    if (OneInFour())
        put(9, stone(5, L / 100 + 1), 25);
    else
        put(9, stone(4, Random::Range(L / 50 + 1, L / 50 + 3)), 50);
    put(10, prop(2, Random::Range(1, 4)), 300);
    if (OneInFour())
        put(11, prop(4, Random::Range(1, 4)), 100);
    else
        put(11, prop(2, Random::Range(2, 5)), 150);

    // A position whose generator gave nothing cannot be won.
    for (int i = 0; i < cells; ++i) {
        if (!items[i]) {
            if (i < 12) Log::Warning("Prize wheel: no prize for position " + std::to_string(i));
            chances[i] = 0;
        }
    }

    shuffleList.clear();
    for (int i = 0; i < cells; ++i) shuffleList.push_back(i);
    // Each position is drawn once from shuffleList as a swap partner. Prize and weight are swapped
    // together; moving only one would give a prize the odds of another.
    for (int k = 0; k < cells; ++k) {
        const int at = Random::Range(0, static_cast<int>(shuffleList.size()));
        const int c = shuffleList[at];
        shuffleList.erase(shuffleList.begin() + at);
        std::swap(items[k], items[c]);
        std::swap(chances[k], chances[c]);
    }
    // The cells are loaded after the shuffle, since only now does an index name its final prize.
    for (int i = 0; i < cells; ++i) itemUIs[i]->LoadItem(items[i].get());
}

// Picks the first index whose running sum exceeds a. With weights 300 and 200, a from 0 to 299
// gives index 0 and 300 to 499 gives index 1. A weight of 0 never raises the sum and so cannot
// win. With no weight at all it answers 0, and callers must check that the position holds an item.
int PopupChest::GetPrizeIndex() const {
    int sum = 0;
    for (int c : chances) sum += c;
    if (sum <= 0) return 0;
    const int a = Random::Range(0, sum);
    int running = 0;
    for (int i = 0; i < static_cast<int>(chances.size()); ++i) {
        running += chances[i];
        if (running > a) return i;
    }
    return 0;
}

Routine PopupChest::Wheel(int prize) {
    // The prize is drawn, given and saved already; this only shows it being won.
    spinning_ = true;
    UISystem::EnableUIInteractive(false);
    co_await Wait{0.02f};
    const int cells = static_cast<int>(itemUIs.size());
    for (auto* cell : itemUIs) cell->ShowCover(false);
    co_await Wait{0.02f};
    for (auto* cell : itemUIs) {
        cell->ShowItem();
        co_await Wait{0.01f};
    }
    co_await Wait{0.25f};
    // Five full rounds and then on to the prize. With 12 cells and prize 3 there are 64 steps, the
    // last being i = 63, and 63 % 12 = 3.
    const int rolls = prize + 5 * cells + 1;
    int previous = -1;
    for (int i = 0; i < rolls; ++i) {
        if (previous >= 0) itemUIs[previous]->ShowCover(false);
        previous = i % cells;
        itemUIs[previous]->ShowCover(true);
        co_await Wait{0.015f};
    }
    if (previous >= 0) itemUIs[previous]->ShowCover(false);
    float step = 0.015f;
    previous = -1;
    // One more round, slowing down: it starts on the cell after the prize and so ends on the
    // prize. The wait grows by 0.01 per cell, from 0.025 up to 0.135 seconds with 12 cells.
    for (int c = 0; c < cells; ++c) {
        if (previous >= 0) itemUIs[previous]->ShowCover(false);
        step += 0.01f;
        previous = (prize + 1 + c) % cells;
        itemUIs[previous]->ShowCover(true);
        co_await Wait{step};
    }
    co_await Wait{0.2f};
    // The winning cell is uncovered before the others are turned over one by one.
    itemUIs[prize]->ShowItem();
    for (auto* cell : itemUIs) {
        cell->ShowItem();
        co_await Wait{0.01f};
    }
    if (items[prize]) {
        if (auto* inspector = UISystem::ShowPopup<PopupItemInspector>())
            inspector->ShowItemInfoOnly(items[prize].get());
    }
    spinning_ = false;
    UISystem::EnableUIInteractive(true);
}

// Opens as many chests as are free, whatever the number. Each round refills the whole wheel and
// keeps only the drawn prize.
void PopupChest::StartWheel10Times() {
    if (spinning_ || !extraObject) return;
    const int count = extraObject->FreeChestCount();
    if (count > 1) {
        itemList.clear();
        for (int n = 0; n < count; ++n) {
            GenerateItems();
            const int prize = GetPrizeIndex();
            if (prize < static_cast<int>(items.size()) && items[prize]) {
                itemList.push_back(std::move(items[prize]));
                // The prize now belongs to itemList, so the cell must not keep pointing at it.
                itemUIs[prize]->item = nullptr;
            }
        }
        std::vector<const Item*> shown;
        for (auto& prize : itemList) shown.push_back(prize.get());
        // The overlay draws from raw pointers, so it has to load before the loop below hands the
        // prizes to the inventory, where they may be merged away.
        if (openMultiply) {
            openMultiply->Open();
            openMultiply->LoadItems(shown);
        }
        InventoryManager* inventory = InventoryManager::Current();
        for (auto& prize : itemList) {
            if (inventory && inventory->AddItem(prize)) continue;
            Log::Error("Prize wheel: an open-all prize could not be added");
        }
        itemList.clear();
        extraObject->SetFreeChestCount(0);
        if (Managers* managers = GameSystem::Manager()) managers->SaveData();
    }
    UpdateFreeChestCount();
}

void PopupChest::OnDisable() {
    // A spin cut short never reaches its last lines, so the input is switched on again here. The
    // prize is not lost, as it was saved before the wheel turned.
    if (spinning_) {
        spinning_ = false;
        UISystem::EnableUIInteractive(true);
    }
}
