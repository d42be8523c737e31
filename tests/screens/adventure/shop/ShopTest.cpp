// The shop through the test driver, as a player uses it: the first stock of a new
// player, buying with each currency, the renewals on the game clock and for gems.
#include <string>

#include "../EconomyFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/quests/QuestCollectKinds.h"
#include "model/data/quests/QuestDataDictionary.h"
#include "model/data/shop/ShopItemDataDictionary.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/hero/quests/Quest.h"
#include "model/items/InventoryManager.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/testing/TestDriver.h"

using econtest::EconomyGame;

namespace {
const std::string kShop = "UI/Panels/PanelShop";
const std::string kTab = kShop + "/Normal";
// Offers on the page count from 1 while the record's slots count from 0, so slot 0 is drawn as
// Offer1 and a loop over slots passes i + 1.
std::string Offer(int i) { return kTab + "/Offer" + std::to_string(i); }

class ShopGame : public EconomyGame {
protected:
    // Leaves the shop page open with its first stock in place: the click shows the page and the
    // frame after it runs the tick that fills the slots. A failed ASSERT in here returns from this
    // helper only, so the calling test carries on.
    void OpenShop() {
        ReachHubWithClass();
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Shop")) << TestDriver::LastError();
        TestDriver::Frame();
    }
    // Slot 0 sells `amount` of the first stone for `price` in the currency `tag`.
    void SetFirstOffer(int tag, int price, int amount = 3) {
        // This is a reference to the record's own owning pointer, so the assignment below frees
        // the old offer and puts the new one in its place. It also works when a purchase has left
        // the slot null.
        auto& slot = Extra()->ShopItems()[0];
        slot = std::make_unique<HeroExtraObject::ShopItem>();
        slot->item_id = 1001;
        slot->amount = amount;
        slot->priceTag = tag;
        slot->priceAmount = price;
        // Reopen: the page shows the record's stock.
        ASSERT_TRUE(TestDriver::Click(kShop + "/Back"));
        // Opening the page again must not renew the stock, or the offer just written would be
        // lost. That holds because the tests calling this have only just started a full period.
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Shop"));
    }
    static int HeldStones(const std::string& code) { return InventoryManager::Current()->CountStoneWithId(code); }
};
}  // namespace

TEST_F(ShopGame, ANewPlayersFirstTickStocksEverySlotForItsLevelAndStartsAFullPeriod) {
    OpenShop();
    const int slots = GlobalConfiguration::Shop().NORMAL_SHOP_REFRESH_AMOUNT();
    // Each renewal writes this log line once, so its count tells the tests how many renewals have
    // happened since the start.
    EXPECT_EQ(LogCount("Renew shop?"), 1);
    EXPECT_EQ(TestDriver::TextOf(kTab + "/Countdown"), "60:00");
    auto* pools = Datas::GetDict<ShopItemDataDictionary>();
    auto* items = Datas::GetDict<ItemDataDictionary>();
    for (int i = 0; i < slots; ++i) {
        // An empty slot is a null pointer, so the ASSERT has to come before the price and item are
        // read through it.
        const auto* slot = Extra()->ShopItems()[i].get();
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_TRUE(TestDriver::IsShown(Offer(i + 1))) << i;
        EXPECT_EQ(TestDriver::TextOf(Offer(i + 1) + "/Price"), std::to_string(slot->PriceAmount()));
        EXPECT_GE(slot->PriceTag(), 1);
        EXPECT_LE(slot->PriceTag(), 3);
        // Only entries open at level 1 are drawn.
        const ItemData* def = items->GetItemData(slot->Item_id());
        ASSERT_NE(def, nullptr);
        // An item may have more than one row in the pool, and a single row with a minimum level of
        // 1 or less is enough. A row for the same item with a higher level does not spoil the
        // match.
        bool open = false;
        for (const auto& row : pools->ShopNormal())
            open = open || (row.ItemId() == def->CodeId() && row.MinLevelSell() <= 1);
        EXPECT_TRUE(open) << def->CodeId();
    }
    // Checked before the clock is advanced: one second later the stored time would be one short of
    // Now() plus the period.
    EXPECT_EQ(Extra()->NextNormalShopRefreshTime(), Now() + GlobalConfiguration::Shop().SHOP_REFRESH_TIME());
    EXPECT_TRUE(UserSaved());
    // One second later the countdown has moved on, and nothing renewed.
    TestDriver::Advance(1.0f);
    EXPECT_EQ(TestDriver::TextOf(kTab + "/Countdown"), "59:59");
    EXPECT_EQ(LogCount("Renew shop?"), 1);
}

TEST_F(ShopGame, BuyingWithEachCurrencyTakesThePriceGivesTheItemAndSavesBoth) {
    OpenShop();
    struct Case {
        int tag;
        const char* word;
        // A pointer to member lets one loop body set and read whichever balance the case names, so
        // the three currencies go through identical steps.
        int HeroWallet::*balance;
    };
    const Case cases[] = {
        {1, "Golds", &HeroWallet::gold}, {2, "Gems", &HeroWallet::gem}, {3, "Souls", &HeroWallet::soul}};
    // A running total, since the stones stay in the bag between cases. Each pass buys 3, so the
    // last one expects 9 more than the starting count.
    int held = HeldStones("STONE_ARMOR_T1_R1");
    for (const Case& c : cases) {
        SetFirstOffer(c.tag, 40);
        // The boundary case: 40 held against a price of 40 must be accepted and leave 0. Requiring
        // more than the price would refuse it.
        Wallet()->*c.balance = 40;  // exactly the price
        ASSERT_TRUE(TestDriver::Click(Offer(1) + "/Buy")) << TestDriver::LastError();
        EXPECT_EQ(TwoButtonTitle(), "Purchase Item");
        EXPECT_EQ(TwoButtonContent(),
                  std::string("Do you want to spend 40 ") + c.word + " to purchase [3] x [Rough Armor Stone]");
        ConfirmTwo();
        EXPECT_EQ(OneButtonTitle(), "Purchase Items") << c.word;
        EXPECT_EQ(OneButtonContent(), "Purchases items completed.");
        ConfirmOne();
        EXPECT_EQ(Wallet()->*c.balance, 0) << c.word;
        held += 3;
        EXPECT_EQ(HeldStones("STONE_ARMOR_T1_R1"), held) << c.word;
        // A bought slot becomes null and its offer disappears from the page. The next pass fills
        // the slot again through SetFirstOffer.
        EXPECT_EQ(Extra()->ShopItems()[0], nullptr);
        EXPECT_FALSE(TestDriver::IsShown(Offer(1)));
        EXPECT_TRUE(UserSaved());
        // The stored text is compared with the text the inventory produces now, so a purchase that
        // changed the bag in memory without saving it fails here.
        EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_STONE),
                  InventoryManager::Current()->Text(InventoryManager::KEY_STONE));
    }
}

TEST_F(ShopGame, ShortOfTheCurrencyNothingChanges) {
    OpenShop();
    const std::pair<int, const char*> cases[] = {
        {1, "Not enough Golds."}, {2, "Not enough Gems."}, {3, "Not enough Souls."}};
    for (const auto& [tag, message] : cases) {
        SetFirstOffer(tag, 40);
        // All three balances sit one below the price of 40, so no currency can cover it, and the
        // message has to name the one the offer asks for.
        Wallet()->gold = Wallet()->gem = Wallet()->soul = 39;
        const int held = HeldStones("STONE_ARMOR_T1_R1");
        ASSERT_TRUE(TestDriver::Click(Offer(1) + "/Buy"));
        ConfirmTwo();
        EXPECT_EQ(OneButtonTitle(), "Purchase Items");
        EXPECT_EQ(OneButtonContent(), message);
        ConfirmOne();
        // The sum covers all three balances at once: 3 * 39 is 117, and a charge to any one of
        // them, even the wrong one, would lower it.
        EXPECT_EQ(Wallet()->gold + Wallet()->gem + Wallet()->soul, 3 * 39) << message;
        EXPECT_EQ(HeldStones("STONE_ARMOR_T1_R1"), held);
        EXPECT_NE(Extra()->ShopItems()[0], nullptr);
        EXPECT_TRUE(TestDriver::IsShown(Offer(1)));
    }
}

TEST_F(ShopGame, TheStockRenewsOnItsTimerOnlyWhileTheShopIsShown) {
    OpenShop();
    ASSERT_TRUE(TestDriver::Click(kShop + "/Back"));
    // Due two seconds from now; the page takes the time when it opens.
    Extra()->SetNextNormalShopRefreshTime(Now() + 2);
    // Five seconds carry the clock past the due time set two seconds ahead, so the renewal is
    // already late when the shop opens again.
    TestDriver::Advance(5.0f);
    EXPECT_EQ(LogCount("Renew shop?"), 1) << "no renewal while the shop is hidden";
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Shop"));
    TestDriver::Frame();
    EXPECT_EQ(LogCount("Renew shop?"), 2) << "the first frame after a late opening renews once";
    EXPECT_EQ(TestDriver::TextOf(kTab + "/Countdown"), "60:00");
    // Three more seconds with the page open would show a renewal that repeats because the due time
    // was not moved forward.
    TestDriver::Advance(3.0f);
    EXPECT_EQ(LogCount("Renew shop?"), 2);
}

TEST_F(ShopGame, RenewingForGemsAsksPaysAndRestartsThePeriod) {
    OpenShop();
    const int cost = GlobalConfiguration::Shop().NORMAL_SHOP_REFRESH_COST();
    // Moves the countdown off 60:00 first. Without this the last countdown check would pass even
    // if the paid renewal left the period running.
    TestDriver::Advance(2.0f);
    // Five below the cost, which is where the 5 in the dialog's text comes from.
    Wallet()->gem = cost - 5;
    ASSERT_TRUE(TestDriver::Click(kTab + "/Renew"));
    EXPECT_EQ(TwoButtonTitle(), "Renew Shop");
    EXPECT_EQ(TwoButtonContent(), "Do you want to spend " + std::to_string(cost) + " gems to renew shop?");
    ConfirmTwo();
    // Short of gems: the not-enough-gems dialog, whose confirm opens the gem store.
    EXPECT_EQ(TwoButtonTitle(), "Not enough gems");
    EXPECT_EQ(TwoButtonContent(), "You only need 5 more gems to complete this action! Do you want to get more?");
    // This confirm answers the second dialog, not the renewal question. Nothing has been renewed
    // by then, so the log count stays at 1.
    ConfirmTwo();
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupIAPShop"));
    EXPECT_EQ(LogCount("Renew shop?"), 1);
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupIAPShop/Close"));

    Wallet()->gem = cost;
    ASSERT_TRUE(TestDriver::Click(kTab + "/Renew"));
    ConfirmTwo();
    EXPECT_EQ(Wallet()->Gem(), 0);
    EXPECT_EQ(LogCount("Renew shop?"), 2);
    // The countdown is read after a frame, once the page has had a tick to draw the new period.
    TestDriver::Frame();
    EXPECT_EQ(TestDriver::TextOf(kTab + "/Countdown"), "60:00");
    EXPECT_TRUE(UserSaved());
}

TEST_F(ShopGame, ShopCollectionQuestsPutTheirItemOnSaleForOneGoldUntilThePlayerHoldsOne) {
    OpenShop();
    auto* quests = Datas::GetDict<QuestDataDictionary>();
    auto* coin = dynamic_cast<Quest_CollectShopItem*>(quests->Get("Q_MERCHANT_COIN"));
    ASSERT_NE(coin, nullptr);
    // A chance of 100 takes the luck out of the draw. It is written into the definition held by
    // the dictionary, and both quests below are given that same definition.
    coin->chanceToSpawnAtShop = 100;
    for (int slot : {1, 3}) {
        auto quest = std::make_unique<Quest>();
        quest->SetData(coin);
        User()->Quest()->SetQuest(slot, std::move(quest));
    }
    // Counts the slots selling the coin and checks amount, currency and price on each one it
    // finds. Null slots are skipped, and items are compared by numeric id because that is what a
    // slot stores.
    auto coinsOnSale = [] {
        const int coinId = Datas::GetDict<ItemDataDictionary>()->GetItemData("PROP_ANCIENT_COIN")->Id();
        int n = 0;
        for (const auto& slot : Extra()->ShopItems()) {
            if (!slot || slot->Item_id() != coinId) continue;
            EXPECT_EQ(slot->Amount(), 1);
            EXPECT_EQ(slot->PriceTag(), 1);
            EXPECT_EQ(slot->PriceAmount(), 1);
            ++n;
        }
        return n;
    };
    const int cost = GlobalConfiguration::Shop().NORMAL_SHOP_REFRESH_COST();
    // Enough for exactly two renewals, one before the player holds the coin and one after, so
    // neither ends in the not-enough-gems dialog.
    Wallet()->SetGem(2 * cost);
    ASSERT_TRUE(TestDriver::Click(kTab + "/Renew"));
    ConfirmTwo();
    EXPECT_EQ(coinsOnSale(), 2) << "two quests for the item: two slots";

    auto held = std::make_unique<Prop>();
    held->SetData(Datas::GetDict<ItemDataDictionary>()->GetPropData("PROP_ANCIENT_COIN"));
    held->SetQuantity(1);
    ASSERT_TRUE(InventoryManager::Current()->AddItem(held));
    ASSERT_TRUE(TestDriver::Click(kTab + "/Renew"));
    ConfirmTwo();
    // The quests and the chance of 100 are unchanged, so only the coin now in the bag can account
    // for the drop from 2 to 0.
    EXPECT_EQ(coinsOnSale(), 0);
}
