// The first-generation inventory pages and chest panel through the driver: paging,
// selling all (both managers saved), and the three chests with their prizes.
#include <memory>
#include <string>

#include "LegacyHubFixture.h"
#include "core/data/Datas.h"
#include "legacy/screens/chest/PopupChestInfo.h"
#include "model/data/chests/SpecialChestDictionary.h"
#include "model/data/chests/TreasureChestData.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemPrice.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubRecords.h"

using legacytest::kMainOld;
using legacytest::LegacyHubGame;

namespace {
// Plays the classic inventory and chest screens as a player would, then checks the bag, the wallet
// and the stored records behind them. The inventory tests fill the bag before opening the panel
// and cover paging, selling and filtering. The chest tests share a small fixture that opens a card
// and runs frames until the animation ends. Balances are set to exact amounts before a purchase or
// a capped sale, so the gold, gems or souls left over prove what was charged or paid.
const std::string kInv = "UI/Panels/PanelInventory_Old/Body";
const std::string kEquip = kInv + "/EquipmentTab";
const std::string kInfo = "UI/Popups/PopupChestInfo";

// Counts equipment still in the bag, locked pieces included, which is how the ring is seen to
// survive a sale.
size_t BagEquipment() {
    std::vector<Equipment*> list;
    HubRecords::Inventory()->FetchListItems(list);
    return list.size();
}
// Adds up the list entries of equipment, stones and props. A stack counts once whatever its
// quantity, so this tells whether the bag gained entries, not how many units came in.
size_t BagItems() {
    std::vector<Equipment*> e;
    std::vector<Stone*> st;
    std::vector<Prop*> p;
    HubRecords::Inventory()->FetchListItems(e);
    HubRecords::Inventory()->FetchListItems(st);
    HubRecords::Inventory()->FetchListItems(p);
    return e.size() + st.size() + p.size();
}
}  // namespace

TEST_F(LegacyHubGame, InventoryPagesTwentyItemsAndSellAllSellsTheUnlockedOnesAndSavesBothRecords) {
    ReachClassicHub();
    // 41 helms with levels cycling from 1 to 5, plus the ring below, make 42 items: two full pages
    // of 20 and a third with 2.
    for (int i = 0; i < 41; ++i) GiveEquipment("EQ_IRON_HELM", 1, 1, 1 + i % 5);
    Equipment* locked = GiveEquipment("EQ_SIGNET_RING", 1, 1, 1);
    // Locked before the sale, so that selling all has one item it must leave behind.
    locked->SetIsLocked(true);
    Open(kMainOld + "/Tabs/Inventory");
    EXPECT_EQ(TestDriver::TextOf(kEquip + "/Pages/PageCount"), "1/3");
    EXPECT_TRUE(TestDriver::IsShown(kEquip + "/Items/Item20"));
    ASSERT_TRUE(TestDriver::Click(kEquip + "/Pages/Last"));
    EXPECT_EQ(TestDriver::TextOf(kEquip + "/Pages/PageCount"), "3/3");
    // The last page holds 42 - 40 = 2 items, so Item2 is shown and Item3 is hidden.
    EXPECT_TRUE(TestDriver::IsShown(kEquip + "/Items/Item2"));
    EXPECT_FALSE(TestDriver::IsShown(kEquip + "/Items/Item3"));
    EXPECT_TRUE(TestDriver::IsShown(kInv + "/Actions/Filter/Button"));

    const int goldBefore = Wallet()->Gold();
    ASSERT_TRUE(TestDriver::Click(kInv + "/Actions/SellAll"));
    ASSERT_TRUE(TestDriver::IsShown("UI/Popups/PopupSellAll"));
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupSellAll/Sell"));
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupSellAll"));
    EXPECT_EQ(BagEquipment(), 1u) << "the locked ring stays";
    EXPECT_GT(Wallet()->Gold(), goldBefore);
    // Past the last page, the page returns to the first.
    EXPECT_EQ(TestDriver::TextOf(kEquip + "/Pages/PageCount"), "1/1");
    // The sale was made from page 3, which no longer exists with one item left, so the ring must
    // now be in the first cell.
    EXPECT_TRUE(TestDriver::IsShown(kEquip + "/Items/Item1"));
    EXPECT_FALSE(TestDriver::IsShown(kEquip + "/Items/Item2"));
    // Both managers are stored as they are now.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), HubRecords::User()->Text(UserManager::KEY_USER));
    std::string e, st, p, sh;
    // Fills four texts from the inventory. Only the equipment one is searched, and no sold helm
    // may remain in it.
    HubRecords::Inventory()->GetInfo(e, st, p, sh);
    EXPECT_EQ(e.find("EQ_IRON_HELM"), std::string::npos);

    // The stone page has no filter.
    ASSERT_TRUE(TestDriver::Click(kInv + "/TabButtons/Stone"));
    EXPECT_TRUE(TestDriver::IsShown(kInv + "/StoneTab"));
    EXPECT_FALSE(TestDriver::IsShown(kInv + "/Actions/Filter/Button"));
    EXPECT_EQ(TestDriver::TextOf(kInv + "/StoneTab/Pages/PageCount"), "1/1");
}

// The classic pages sell by the classic caps: the item level counts up to 99 and a
// stack up to its definition's cap, whatever the item's card says.
TEST_F(LegacyHubGame, SellAllPaysTheClassicCapsPastLevelNinetyNineAndPastAFullStack) {
    ReachClassicHub();
    Equipment* sword = GiveEquipment("EQ_LONGSWORD", 1, 8, 50);
    // The level must be above 99 for the cap to matter; at or below it both pricing rules could
    // agree and the test would prove nothing.
    ASSERT_EQ(sword->GetILevel(), 119);
    // Pays for 99 levels and not for 119, so the top 20 levels add nothing to the classic price.
    const int swordPays = sword->Data()->BaseCost() + 99 * sword->Data()->CostPerLevel();
    EXPECT_EQ(ItemPrice::ClassicSale(sword), swordPays);
    EXPECT_GT(ItemPrice::Sale(sword), swordPays) << "the card's rule has no cap";

    auto stone = std::make_unique<Stone>();
    stone->SetData(Datas::GetDict<ItemDataDictionary>()->GetStoneData("STONE_ARMOR_T1_R1"));
    ASSERT_NE(stone->Data(), nullptr);
    // Ten more than a full stack: the sale pays for MaxQuantity stones, yet the whole stack leaves
    // the bag.
    stone->SetQuantity(stone->Data()->MaxQuantity() + 10);
    const int stonePays = stone->Data()->BaseCost() * stone->Data()->MaxQuantity();
    ASSERT_TRUE(HubRecords::Inventory()->AddItem(stone));

    Open(kMainOld + "/Tabs/Inventory");
    // The asserts return from the lambda only, so after a failed click the test goes on to the
    // gold check, which then fails as well.
    auto sellAll = [] {
        ASSERT_TRUE(TestDriver::Click(kInv + "/Actions/SellAll"));
        ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupSellAll/Sell"));
    };
    // Zeroed so that the balance after the sale is the sale's price itself.
    Wallet()->SetGold(0);
    sellAll();
    // Exactly the sword's price: the stones on the other tab were not sold along with it, since
    // selling all works on the open tab.
    EXPECT_EQ(Wallet()->Gold(), swordPays);
    ASSERT_TRUE(TestDriver::Click(kInv + "/TabButtons/Stone"));
    // Cleared again, or the sword's gold would be counted into the stone sale.
    Wallet()->SetGold(0);
    sellAll();
    EXPECT_EQ(Wallet()->Gold(), stonePays);
    EXPECT_EQ(HubRecords::Inventory()->CountStoneWithId("STONE_ARMOR_T1_R1"), 0);
}

TEST_F(LegacyHubGame, TheTypeFilterHidesOtherTypesUntilReset) {
    ReachClassicHub();
    GiveEquipment("EQ_IRON_HELM");
    GiveEquipment("EQ_SIGNET_RING");
    Open(kMainOld + "/Tabs/Inventory");
    ASSERT_TRUE(TestDriver::IsShown(kEquip + "/Items/Item2"));
    ASSERT_TRUE(TestDriver::Click(kInv + "/Actions/Filter/Button"));
    const std::string popup = "UI/Popups/PopupConfigFiltering";
    // With only Helm chosen the ring drops out, leaving one filled cell.
    ASSERT_TRUE(TestDriver::Click(popup + "/Type/Helm"));  // the all toggle goes off
    ASSERT_TRUE(TestDriver::Click(popup + "/Apply"));
    EXPECT_TRUE(TestDriver::IsShown(kEquip + "/Items/Item1"));
    EXPECT_FALSE(TestDriver::IsShown(kEquip + "/Items/Item2"));
    ASSERT_TRUE(TestDriver::Click(kInv + "/Actions/Filter/Button"));
    ASSERT_TRUE(TestDriver::Click(popup + "/Reset"));
    // Reset changes the choice inside the popup; the list is checked only after Apply has
    // confirmed it.
    ASSERT_TRUE(TestDriver::Click(popup + "/Apply"));
    EXPECT_TRUE(TestDriver::IsShown(kEquip + "/Items/Item2"));
}

// Helpers for the chest tests. They expect the chest panel to be open already, and a purchase to
// be started before RunPurchase waits for it.
class LegacyChestGame : public LegacyHubGame {
protected:
    static SpecialChestDictionary* Chests() { return Datas::GetDict<SpecialChestDictionary>(); }
    // Runs one frame after the click so that the popup is up before its offer is read.
    void OpenCard(const std::string& card) {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelChest/" + card + "/Open")) << TestDriver::LastError();
        TestDriver::Frame();
    }
    // Frames until the card's result buttons show (the animation ran to its end).
    bool RunPurchase(const std::string& card, float seconds = 30) {
        // Counts game time in fixed frame steps, not real time. If the buttons do not show within
        // the limit it returns false, and the caller's assert ends the test instead of looping for
        // good.
        for (float t = 0; t < seconds; t += hubtest::kStep) {
            if (TestDriver::IsShown(kInfo + "/" + card + "/Result/Buttons")) return true;
            TestDriver::Frame();
        }
        return false;
    }
};

TEST_F(LegacyChestGame, TenNormalChestsForNineLeaveNoGoldShowTenPrizesAndDisableTryAgain) {
    ReachClassicHub();
    Open(kMainOld + "/Buttons/Chest");
    const int price = Chests()->NormalChestPrice();
    // Ten chests cost nine: with a price of 100 the wallet would hold 900, all of which the
    // purchase takes.
    Wallet()->SetGold(9 * price);
    OpenCard("Normal");
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Normal/Offer/Price10"), std::to_string(9 * price));
    // Counted before the click, so prizes count as gained whether they enter the bag at once or
    // after the animation.
    const size_t before = BagItems();
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Normal/Offer/Buy10")) << TestDriver::LastError();
    // Read straight after the click: the gold is taken when the purchase starts, not when the
    // prizes appear.
    EXPECT_EQ(Wallet()->Gold(), 0);
    // Input is off while the chest shakes.
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::Click(kInfo + "/Normal/Result/Buttons/Close"));
    ASSERT_TRUE(RunPurchase("Normal"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(TestDriver::IsShown(kInfo + "/Normal/Result/Prizes/Prize" + std::to_string(i)));
    // Asks only for growth, not for ten new entries.
    EXPECT_GT(BagItems(), before);
    // The gold is used up, so another try cannot be paid for.
    EXPECT_FALSE(TestDriver::IsInteractable(kInfo + "/Normal/Result/Buttons/TryAgain"));
    // The back key does not close the popup; its close button does and refreshes prices.
    TestDriver::Back();
    EXPECT_TRUE(TestDriver::IsShown(kInfo));
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Normal/Result/Buttons/Close"));
    EXPECT_EQ(TestDriver::TextOf("UI/Panels/PanelChest/Normal/Price"), std::to_string(price));
}

TEST_F(LegacyChestGame, GemAndSoulChestsPayAndShowTheirPrize) {
    ReachClassicHub();
    Open(kMainOld + "/Buttons/Chest");
    const int souls = Chests()->MaxSoulPerChest();
    // Enough for two chests with 3 souls over: if a chest took 10, this would be 23, shown as "2"
    // chests and "3/10" progress.
    Wallet()->SetSoul(2 * souls + 3);
    // Exactly one gem chest's price, so the purchase further down must leave zero.
    Wallet()->SetGem(Chests()->GemChestPrice());
    // The panel was already open when the balances changed, so it is left and opened again before
    // its cards are read.
    TestDriver::Back();
    Open(kMainOld + "/Buttons/Chest");
    EXPECT_EQ(TestDriver::TextOf("UI/Panels/PanelChest/Soul/Price"), "2");
    EXPECT_EQ(TestDriver::TextOf("UI/Panels/PanelChest/Soul/Progress"), "3/" + std::to_string(souls));
    EXPECT_EQ(TestDriver::TextOf("UI/Panels/PanelChest/Gem/Time"), "Available");

    OpenCard("Soul");
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Soul/Offer/Buy"));
    ASSERT_TRUE(RunPurchase("Soul"));
    // One chest's souls are gone and one chest's worth plus 3 remain, which is why another try is
    // still offered below.
    EXPECT_EQ(Wallet()->Soul(), souls + 3);
    EXPECT_TRUE(TestDriver::IsShown(kInfo + "/Soul/Result/Prize"));
    EXPECT_FALSE(TestDriver::TextOf(kInfo + "/Soul/Result/ItemName").empty());
    EXPECT_TRUE(TestDriver::IsInteractable(kInfo + "/Soul/Result/Buttons/TryAgain"));
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Soul/Result/Buttons/Close"));

    OpenCard("Gem");
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Gem/Offer/Buy"));
    ASSERT_TRUE(RunPurchase("Gem"));
    EXPECT_EQ(Wallet()->Gem(), 0);
    EXPECT_TRUE(TestDriver::IsShown(kInfo + "/Gem/Result/Prize"));
    // Unlike the souls, the gems covered a single chest, so another try is disabled.
    EXPECT_FALSE(TestDriver::IsInteractable(kInfo + "/Gem/Result/Buttons/TryAgain"));
    // A press that still arrives without the gems buys nothing.
    auto* card = dynamic_cast<ChestInfoUISingle*>(UISystem::GetPopup<PopupChestInfo>()->chestUIs[1]);
    ASSERT_NE(card, nullptr);
    card->Buy();
    EXPECT_EQ(Wallet()->Gem(), 0);
}

TEST_F(LegacyChestGame, ARollThatGivesNothingShowsAnEmptyCell) {
    ReachClassicHub();
    TreasureChestData* chest = Chests()->NormalChestData();
    ASSERT_NE(chest, nullptr);
    // With all four chance lists empty there is nothing the chest can roll. They are cleared
    // before the purchase, which still has to be paid for and animated.
    chest->treasureChances.clear();
    chest->equipmentChances.clear();
    chest->shardChances.clear();
    chest->stackableChances.clear();
    Open(kMainOld + "/Buttons/Chest");
    // Exactly one chest's price, set before the card is opened.
    Wallet()->SetGold(Chests()->NormalChestPrice());
    OpenCard("Normal");
    const size_t before = BagItems();
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Normal/Offer/Buy1"));
    ASSERT_TRUE(RunPurchase("Normal"));
    // The cell is still shown for the empty roll, but with no text, and the bag keeps its count.
    EXPECT_TRUE(TestDriver::IsShown(kInfo + "/Normal/Result/Prizes/Prize1"));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Normal/Result/Prizes/Prize1/Text"), "");
    EXPECT_EQ(BagItems(), before);
    // One chest gives one cell, so the second stays hidden.
    EXPECT_FALSE(TestDriver::IsShown(kInfo + "/Normal/Result/Prizes/Prize2"));
}
