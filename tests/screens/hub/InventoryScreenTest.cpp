// The inventory, its filter and the item inspector through the driver, as a player
// manages the bag: tabs and pages, inspecting, wearing and replacing, locking,
// selling one item and selling everything the filter shows.
#include <string>
#include <vector>

#include "BagFixture.h"
#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemRarity.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestDriver.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/inspector/PopupItemInspector.h"
#include "screens/hub/items/ItemDrawer.h"

using bagtest::BagGame;

namespace {
const std::string kPanel = "UI/Panels/PanelInventory";
const std::string kInspector = "UI/Popups/PopupItemInspector";
const std::string kFilter = "UI/Popups/PopupInventoryFilter";
// Cells count from 1, so Cell(1) is the first of a page and Cell(16) the last.
std::string Cell(int i) { return kPanel + "/Items/Item" + std::to_string(i); }
// Reads the string held by the Text component itself, to be compared with the strings ItemDrawer
// builds. The path must name an existing object that has a Text, since neither lookup is checked.
std::string Markup(const std::string& path) { return TestDriver::Find(path)->GetComponent<Text>()->text(); }

class InventoryScreen : public BagGame {
protected:
    // Works only from the hub's main panel, where the button is. A failed assertion leaves this
    // helper but not the test that called it, so later steps would still run.
    void OpenInventory() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Inventory")) << TestDriver::LastError();
    }
    // A stone of the game's data (ids and code ids are the data's to change).
    static std::string FirstStone() { return Datas::GetDict<ItemDataDictionary>()->StoneDatas().at(0)->CodeId(); }
    static std::vector<Item*> Bag(int type) {
        std::vector<Item*> items;
        HubRecords::Inventory()->FetchListItems(items, type);
        return items;
    }
};

}  // namespace

// Goes from an empty bag to 19 items, so that the All and Equipment tabs need two pages while
// Stones and Props need one.
TEST_F(InventoryScreen, TabsByKindWithPagingAndTheDefaultTabOnEveryOpening) {
    ReachHubWithClass();
    OpenInventory();
    // An empty bag: one page, every cell empty and not pressable.
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/NavigationPage/Page"), "01/01");
    for (int i = 1; i <= 16; ++i) {
        EXPECT_FALSE(TestDriver::IsShown(Cell(i) + "/Graphic")) << i;
        EXPECT_FALSE(TestDriver::IsInteractable(Cell(i))) << i;
    }
    // The items are given from the hub, so it is the next opening that has to list them.
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelInventory/ShareContent/Hub"));

    // The numbers after the code id are rarity, grade and level. Levels run from 1 to 16, so each
    // helm can be told apart by its "+n" label and the order of the cells can be checked.
    for (int i = 0; i < 16; ++i) GiveEquipment("EQ_IRON_HELM", 1, 1, i + 1);
    Equipment* last = GiveEquipment("EQ_SIGNET_RING", 2, 2, 9);
    GiveStone(FirstStone(), 5);
    GiveProp("PROP_HERB", 3);
    OpenInventory();
    // All: equipment first, then stones and props; 19 items on two pages of 16.
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/NavigationPage/Page"), "01/02");
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Graphic/Property"), "+1");
    EXPECT_EQ(TestDriver::TextOf(Cell(16) + "/Graphic/Property"), "+16");
    // 16 of the 19 items fill the first page, which leaves 19 - 16 = 3 here: the ring, the stones
    // and the herbs. Cell 4 is therefore the first empty one.
    ASSERT_TRUE(TestDriver::Click(kPanel + "/NavigationPage/Next"));
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Graphic/Property"), "+9");
    EXPECT_EQ(TestDriver::TextOf(Cell(2) + "/Graphic/Property"), "x5");
    EXPECT_EQ(TestDriver::TextOf(Cell(3) + "/Graphic/Property"), "x3");
    EXPECT_FALSE(TestDriver::IsInteractable(Cell(4)));

    // The tab is changed while page two is up; the shorter list has to start on its own first
    // page, not on a page it does not have.
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/Stones"));
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/NavigationPage/Page"), "01/01");
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Graphic/Property"), "x5");
    EXPECT_FALSE(TestDriver::IsShown(Cell(2) + "/Graphic"));
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/Props"));
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Graphic/Property"), "x3");

    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/Equipment"));
    // 17 pieces of equipment still need two pages, with the ring alone on the second.
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/NavigationPage/Page"), "01/02");
    ASSERT_TRUE(TestDriver::Click(kPanel + "/NavigationPage/Next"));
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Graphic/Property"), "+" + std::to_string(last->Level()));
    // The tab already selected does nothing (the page stays).
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/Equipment"));
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/NavigationPage/Page"), "02/02");

    // Every opening shows the default tab on page 1; the back key leads to the hub.
    TestDriver::Back();
    ASSERT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    // The panel was left on page two of the Equipment tab, so this opening has a page to set back.
    OpenInventory();
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/NavigationPage/Page"), "01/02");
    EXPECT_EQ(TestDriver::TextOf(Cell(2) + "/Graphic/Property"), "+2");
}

// Two helms of different rarity, grade and level share one slot, which lets the inspector go from
// its single view to the comparison. Their levels, 3 and 5, tell which of them is in the first
// cell after each change.
TEST_F(InventoryScreen, TheInspectorEquipsComparesAndReplacesAndShowsMaterials) {
    ReachHubWithClass();
    Equipment* first = GiveEquipment("EQ_IRON_HELM", 2, 1, 3);
    Equipment* second = GiveEquipment("EQ_LEATHER_HOOD", 3, 2, 5);
    Stone* stone = GiveStone(FirstStone(), 4);
    OpenInventory();
    // Expected names and property texts come from the same drawer the screen uses, so the test
    // checks that the right item is shown in the right place and not the wording.
    ItemDrawer* drawer = ItemDrawer::Current();

    // Nothing of its type worn: the single view with its commands.
    ASSERT_TRUE(TestDriver::Click(Cell(1)));
    ASSERT_TRUE(TestDriver::IsShown(kInspector + "/Inspect"));
    EXPECT_FALSE(TestDriver::IsShown(kInspector + "/Compare"));
    EXPECT_TRUE(TestDriver::IsShown(kInspector + "/Inspect/Commands"));
    EXPECT_EQ(Markup(kInspector + "/Inspect/Card/Name"), drawer->GetItemName(*first));
    EXPECT_EQ(TestDriver::TextOf(kInspector + "/Inspect/Card/GoldPrice"),
              std::to_string(ItemDrawer::GetItemPrice(*first)));
    EXPECT_EQ(TestDriver::TextOf(kInspector + "/Inspect/Commands/Lock"), "Lock");
    // Equip does three things at once: it closes the inspector, puts the helm on and saves the
    // inventory.
    ASSERT_TRUE(TestDriver::Click(kInspector + "/Inspect/Commands/Equip"));
    EXPECT_FALSE(TestDriver::IsShown(kInspector));
    EXPECT_EQ(HubRecords::Worn()->Helm(), first);
    EXPECT_TRUE(InventorySaved());
    // The worn helm leaves the list.
    EXPECT_EQ(Markup(kPanel + "/Items/Item1/Graphic/Property"), "+5");

    // The other helm is compared with the worn one, and replaces it.
    ASSERT_TRUE(TestDriver::Click(Cell(1)));
    ASSERT_TRUE(TestDriver::IsShown(kInspector + "/Compare"));
    EXPECT_FALSE(TestDriver::IsShown(kInspector + "/Inspect"));
    EXPECT_EQ(Markup(kInspector + "/Compare/Worn/Name"), drawer->GetItemName(*first));
    EXPECT_EQ(Markup(kInspector + "/Compare/Item/Name"), drawer->GetItemName(*second));
    EXPECT_EQ(Markup(kInspector + "/Compare/Item/Properties"), drawer->GetItemInformation(*second, false));
    ASSERT_TRUE(TestDriver::Click(kInspector + "/Compare/Commands/Replace"));
    // Replacing swaps the two: the level 5 helm is worn, and the level 3 one returns to the bag
    // and shows in the first cell again as "+3".
    EXPECT_EQ(HubRecords::Worn()->Helm(), second);
    EXPECT_EQ(first->Position(), 1);
    EXPECT_TRUE(InventorySaved());
    EXPECT_TRUE(UserSaved());
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Graphic/Property"), "+3");

    // A stone opens the materials view: quantity, description and the stack's price.
    ASSERT_TRUE(TestDriver::Click(Cell(2)));
    ASSERT_TRUE(TestDriver::IsShown(kInspector + "/Misc"));
    EXPECT_EQ(TestDriver::TextOf(kInspector + "/Misc/Card/Property"), "x4");
    EXPECT_EQ(TestDriver::TextOf(kInspector + "/Misc/Card/Properties"), stone->Data()->Description());
    // The price is for the whole stack of 4, not for one stone.
    EXPECT_EQ(TestDriver::TextOf(kInspector + "/Misc/Card/GoldPrice"), std::to_string(stone->Data()->BaseCost() * 4));
    EXPECT_TRUE(TestDriver::IsShown(kInspector + "/Misc/Commands/Sell"));
    TestDriver::Back();
    EXPECT_FALSE(TestDriver::IsShown(kInspector));

    // Shown from elsewhere, no commands.
    auto* inspector = UISystem::ShowPopup<PopupItemInspector>();
    // The second helm is still worn at this point, yet this call keeps to the single view. The
    // other call, given the same item, compares it with the worn one. Both leave the commands
    // hidden.
    inspector->ShowItemInfoOnly(first);
    EXPECT_TRUE(TestDriver::IsShown(kInspector + "/Inspect"));
    EXPECT_FALSE(TestDriver::IsShown(kInspector + "/Inspect/Commands"));
    inspector->ShowEquipmentWithoutCommand(first);
    EXPECT_TRUE(TestDriver::IsShown(kInspector + "/Compare"));
    EXPECT_FALSE(TestDriver::IsShown(kInspector + "/Compare/Commands"));
}

// Follows one helm through locking, a restart, unlocking and the sale. The order matters: the
// restart proves that the lock was stored, and the sale is possible only once the lock is off.
TEST_F(InventoryScreen, LockMakesSellUnpressableAndSurvivesARestartThenASaleIsPaidAndTold) {
    ReachHubWithClass();
    Equipment* helm = GiveEquipment("EQ_IRON_HELM", 2, 1, 3);
    // The id is kept because the pointer belongs to the records from before the restart.
    // Afterwards the helm is looked up again by this id, and the old pointer is not used.
    const int itemId = helm->Id();
    OpenInventory();
    ASSERT_TRUE(TestDriver::Click(Cell(1)));
    ASSERT_TRUE(TestDriver::Click(kInspector + "/Inspect/Commands/Lock"));
    // Unlike Equip and Sell, locking leaves the inspector open, with its button now reading
    // "Unlock" and Sell disabled at once.
    EXPECT_TRUE(TestDriver::IsShown(kInspector + "/Inspect"));
    EXPECT_EQ(TestDriver::TextOf(kInspector + "/Inspect/Commands/Lock"), "Unlock");
    EXPECT_FALSE(TestDriver::IsInteractable(kInspector + "/Inspect/Commands/Sell"));
    EXPECT_TRUE(TestDriver::IsShown(kInspector + "/Inspect/Card/Lock"));
    EXPECT_TRUE(InventorySaved());

    Restart();
    ASSERT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    Equipment* again = nullptr;
    for (auto& e : HubRecords::Inventory()->Equipments())
        if (e->Id() == itemId) again = e.get();
    // Everything below goes through this pointer, so the test stops here if the helm did not come
    // back.
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsLocked());
    OpenInventory();
    EXPECT_TRUE(TestDriver::IsShown(Cell(1) + "/Graphic/Lock"));
    ASSERT_TRUE(TestDriver::Click(Cell(1)));
    EXPECT_FALSE(TestDriver::IsInteractable(kInspector + "/Inspect/Commands/Sell"));
    // The same button takes the lock off, which makes Sell pressable again.
    ASSERT_TRUE(TestDriver::Click(kInspector + "/Inspect/Commands/Lock"));
    EXPECT_EQ(TestDriver::TextOf(kInspector + "/Inspect/Commands/Lock"), "Lock");
    ASSERT_TRUE(TestDriver::IsInteractable(kInspector + "/Inspect/Commands/Sell"));

    // The wallet is fetched after the restart for the same reason as the helm. Gold and price are
    // read before the click, since the sale takes the helm out of the inventory.
    HeroWallet* wallet = HubRecords::Wallet();
    const int gold = wallet->Gold();
    const int price = ItemDrawer::GetItemPrice(*again);
    // With a price of 0 the gold check below would pass even if nothing were paid.
    ASSERT_GT(price, 0);
    ASSERT_TRUE(TestDriver::Click(kInspector + "/Inspect/Commands/Sell"));
    EXPECT_FALSE(TestDriver::IsShown(kInspector));
    EXPECT_EQ(wallet->Gold(), gold + price);
    EXPECT_TRUE(HubRecords::Inventory()->Equipments().empty());
    EXPECT_TRUE(InventorySaved());
    EXPECT_TRUE(UserSaved());
    EXPECT_FALSE(TestDriver::IsShown(Cell(1) + "/Graphic"));
    // The text is read before any time is advanced; three seconds later the notice has to be gone.
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/Notice/Message/Text"), Str::Format("Sold for {0} gold", price));
    TestDriver::Advance(3.0f);
    EXPECT_FALSE(TestDriver::IsShown(kPanel + "/Notice/Message"));
}

// The notice of a sale goes with the player's next action, whatever it is, or after a
// few seconds; a notice that comes of an action stays up after it.
TEST_F(InventoryScreen, TheSaleNoticeGoesWithTheNextActionOrAfterAFewSeconds) {
    ReachHubWithClass();
    const std::string notice = kPanel + "/Notice/Message";
    // One way for the notice to go. An empty press means that time alone takes it away, and an
    // empty close means that no popup has to be closed afterwards.
    struct Case {
        const char* what;
        std::string press;  // "" waits instead
        std::string close;  // what closes the popup the press opened
    } const cases[] = {
        {"a tab", kPanel + "/Tabs/Equipment", ""},
        {"the filter", kPanel + "/Filter", kFilter + "/Close"},
        {"another cell", Cell(1), kInspector + "/Close"},
        {"sell all", kPanel + "/SellAll", "UI/Popups/PopupDialog/Options/Cancel"},
        {"nothing", "", ""},
    };
    // Each case starts on the hub with an empty bag and must end that way, since all of them run
    // in the same game.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two helms are given so that one is left after the sale. It moves into cell 1, which the
        // "another cell" case presses, and it gives Sell All something to ask about.
        GiveEquipment("EQ_IRON_HELM", 1, 1, 1);
        GiveEquipment("EQ_IRON_HELM", 1, 1, 1);
        OpenInventory();
        ASSERT_TRUE(TestDriver::Click(Cell(1)));
        ASSERT_TRUE(TestDriver::Click(kInspector + "/Inspect/Commands/Sell"));
        // A frame is run before looking, so the notice has to outlast the very click that raised
        // it.
        TestDriver::Frame();
        ASSERT_TRUE(TestDriver::IsShown(notice));
        EXPECT_NE(TestDriver::TextOf(notice + "/Text").find("Sold for"), std::string::npos);
        if (c.press.empty()) {
            // Still up after 1 second and gone after 1 + 2 = 3, which brackets the time it stays
            // without naming the exact moment.
            TestDriver::Advance(1.0f);
            EXPECT_TRUE(TestDriver::IsShown(notice)) << "up for a few seconds";
            TestDriver::Advance(2.0f);
        } else {
            ASSERT_TRUE(TestDriver::Click(c.press)) << TestDriver::LastError();
            TestDriver::Frame();
        }
        // For the presses that open a popup this is checked while the popup is still up, so the
        // press itself has to clear the notice and not the closing.
        EXPECT_FALSE(TestDriver::IsShown(notice));
        // Whatever the press opened is closed again, and the bag emptied for the next case.
        if (!c.close.empty()) {
            ASSERT_TRUE(TestDriver::Click(c.close)) << TestDriver::LastError();
        }
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelInventory/ShareContent/Hub"));
        // Each sale takes the first item out of the list, so the loop ends when the bag is empty.
        // Selling through the inventory directly needs no screen and ignores what the case left
        // behind.
        while (!HubRecords::Inventory()->Equipments().empty())
            HubRecords::Inventory()->SellItem(HubRecords::Inventory()->Equipments().front().get());
    }
}

// The bag gets 18 plain helms, one locked helm, one magic helm and a stack of stones. The sale
// should take exactly the 18, so each of the other three stands for a different reason to be kept.
TEST_F(InventoryScreen, SellAllSellsTheUnlockedItemsOfTheFilterOnEveryPageAndKeepsTheRest) {
    ReachHubWithClass();
    for (int i = 0; i < 18; ++i) GiveEquipment("EQ_IRON_HELM", 1, 1, 2);
    // Apart from its lock this helm equals the 18 others, so its price is also theirs. The gold
    // check relies on that.
    Equipment* locked = GiveEquipment("EQ_IRON_HELM", 1, 1, 2);
    locked->SetIsLocked(true);
    Equipment* magic = GiveEquipment("EQ_IRON_HELM", 2, 1, 2);
    Stone* stone = GiveStone(FirstStone(), 2);
    OpenInventory();

    // The filter lets only normal items pass (the magic one is kept out).
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Filter"));
    ASSERT_TRUE(TestDriver::Click(kFilter + "/PageButtons/Rarity"));
    // The boxes start ticked, so one click takes the magic rarity out. The toggle is named after
    // the rarity's id, which is read from the item and not written out.
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Pages/Rarity/Toggle" + std::to_string(magic->Rarity()->Id())));
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Apply"));
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/Equipment"));
    // 18 plain helms and the locked one pass the filter: 19 items, so two pages. A sale of the
    // visible page alone could not reach all 18.
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/NavigationPage/Page"), "01/02");

    ASSERT_TRUE(TestDriver::Click(kPanel + "/SellAll"));
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Options/Title"), "Sell All?");
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Options/Cancel"), "Cancel");
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Options/Cancel"));
    // Cancel leaves all 20 pieces of equipment in the bag.
    EXPECT_EQ(HubRecords::Inventory()->Equipments().size(), 20u);

    HeroWallet* wallet = HubRecords::Wallet();
    const int gold = wallet->Gold();
    // Taken from the locked helm because it outlives the sale; the items sold would be gone by the
    // time the price is used.
    const int each = ItemDrawer::GetItemPrice(*locked);
    ASSERT_TRUE(TestDriver::Click(kPanel + "/SellAll"));
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Options/Confirm"));
    EXPECT_EQ(wallet->Gold(), gold + 18 * each);
    const auto& left = HubRecords::Inventory()->Equipments();
    ASSERT_EQ(left.size(), 2u);
    // Either order is accepted for the two that are left; what counts is that they are these two.
    EXPECT_TRUE(left[0].get() == locked || left[1].get() == locked);
    EXPECT_TRUE(left[0].get() == magic || left[1].get() == magic);
    EXPECT_EQ(HubRecords::Inventory()->CountStoneWithId(FirstStone()), stone->Quantity());
    EXPECT_TRUE(InventorySaved());
    EXPECT_TRUE(UserSaved());
    // Of the two left, only the locked helm passes the filter, so the second page is gone.
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/NavigationPage/Page"), "01/01");
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/Notice/Message/Text"),
              Str::Format("Sold 18 items for {0} gold", 18 * each));
}

// One filter state is carried through the whole test, so each part starts from what the last one
// applied. The helm and the ring differ in type and grade, which lets each page of the filter hide
// one and keep the other.
TEST_F(InventoryScreen, FilterPagesChangeTheListResetAndCloseAndTheBackKeyRevert) {
    ReachHubWithClass();
    Equipment* helm = GiveEquipment("EQ_IRON_HELM", 1, 1, 1);
    Equipment* ring = GiveEquipment("EQ_SIGNET_RING", 1, 3, 1);
    GiveStone(FirstStone(), 2);
    OpenInventory();
    // Counts the filled cells of the current page, with each true adding 1. That is the whole list
    // here, since three items fit on one page.
    auto shown = [] {
        int n = 0;
        for (int i = 1; i <= 16; ++i) n += TestDriver::IsShown(Cell(i) + "/Graphic");
        return n;
    };
    ASSERT_EQ(shown(), 3);
    // The filter button says when a filter hides items, on every tab.
    const std::string button = kPanel + "/Filter";
    EXPECT_EQ(TestDriver::TextOf(button), "Filter");
    // Built from the helm's own type id, so the test does not depend on the numbers in the data.
    const std::string helmToggle = kFilter + "/Pages/Type/Toggle" + std::to_string(helm->TypeId());

    // Type page: helms out; the stone stays.
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Filter"));
    EXPECT_TRUE(TestDriver::IsShown(kFilter + "/Pages/Type"));
    ASSERT_TRUE(TestDriver::Click(helmToggle));
    EXPECT_EQ(shown(), 3);                            // nothing applies before Apply
    EXPECT_EQ(TestDriver::TextOf(button), "Filter");  // nor does the button
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Apply"));
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Graphic/Property"), "+" + std::to_string(ring->Level()));
    EXPECT_EQ(TestDriver::TextOf(button), "Filter: on");
    // All comes last on purpose: the counts further down are taken on that tab.
    for (const char* tab : {"Stones", "Props", "Equipment", "All"}) {
        ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/" + tab));
        EXPECT_EQ(TestDriver::TextOf(button), "Filter: on") << tab;
    }

    // Grade page: the range shrinks to one value but never crosses.
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Filter"));
    EXPECT_TRUE(TestDriver::IsShown(kFilter + "/Pages/Type"));  // the page shown last stays
    ASSERT_TRUE(TestDriver::Click(kFilter + "/PageButtons/Grade"));
    const std::string grade = kFilter + "/Pages/Grade/";
    // At the full range neither end can go further out, so the outer button of each end is
    // disabled.
    EXPECT_EQ(TestDriver::TextOf(grade + "MinValue"), "1");
    EXPECT_FALSE(TestDriver::IsInteractable(grade + "MinDecrease"));
    EXPECT_FALSE(TestDriver::IsInteractable(grade + "MaxIncrease"));
    while (TestDriver::IsInteractable(grade + "MaxDecrease")) ASSERT_TRUE(TestDriver::Click(grade + "MaxDecrease"));
    // The maximum was stepped down until its button went dead, which happens when it meets the
    // minimum at 1. The minimum cannot rise from there either, as it would pass the maximum.
    EXPECT_EQ(TestDriver::TextOf(grade + "MaxValue"), "1");
    EXPECT_FALSE(TestDriver::IsInteractable(grade + "MinIncrease"));
    // The maximum has to go up first, from 1 to 3, to make room; only then can the minimum follow
    // it to 3. In the other order the first press would find a disabled button.
    ASSERT_TRUE(TestDriver::Click(grade + "MaxIncrease"));
    ASSERT_TRUE(TestDriver::Click(grade + "MaxIncrease"));
    ASSERT_TRUE(TestDriver::Click(grade + "MinIncrease"));
    ASSERT_TRUE(TestDriver::Click(grade + "MinIncrease"));
    EXPECT_EQ(TestDriver::TextOf(grade + "MinValue"), "3");
    EXPECT_EQ(TestDriver::TextOf(grade + "MaxValue"), "3");
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Apply"));
    EXPECT_EQ(shown(), 2);  // the grade 3 ring and the stone
    EXPECT_EQ(TestDriver::TextOf(button), "Filter: on");

    // Reset then Close: the state the popup was shown with comes back.
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Filter"));
    // Reset changes what the popup shows at once, back to a minimum of 1, but without Apply it
    // must not reach the list. Reopening after Close therefore shows 3 again.
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Reset"));
    EXPECT_EQ(TestDriver::TextOf(grade + "MinValue"), "1");
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Close"));
    EXPECT_FALSE(TestDriver::IsShown(kFilter));
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/All"));
    EXPECT_EQ(shown(), 2);
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Filter"));
    EXPECT_EQ(TestDriver::TextOf(grade + "MinValue"), "3");

    // The back key drops unapplied changes too.
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Reset"));
    TestDriver::Back();
    EXPECT_FALSE(TestDriver::IsShown(kFilter));
    // Pressing the selected tab does nothing, so another tab is visited first to have the All list
    // shown anew under the filter that holds.
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/Stones"));
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/All"));
    EXPECT_EQ(shown(), 2);

    // Rarity page with every box unticked: equipment and stones of those rarities go.
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Filter"));
    // Reset first ticks every box and clears the type and grade limits. Without it the single
    // click on each box could tick one instead of unticking it, and the empty list could come from
    // another page of the filter.
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Reset"));
    ASSERT_TRUE(TestDriver::Click(kFilter + "/PageButtons/Rarity"));
    for (auto& rarity : Datas::GetDict<ItemRarityDictionary>()->Datas())
        ASSERT_TRUE(TestDriver::Click(kFilter + "/Pages/Rarity/Toggle" + std::to_string(rarity->Id())));
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Apply"));
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(TestDriver::TextOf(button), "Filter: on");
    // Reset and apply: everything passes again.
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Filter"));
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Reset"));
    ASSERT_TRUE(TestDriver::Click(kFilter + "/Apply"));
    // The helm, the ring and the stones are all back, and the button loses its mark along with the
    // last limit.
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(TestDriver::TextOf(button), "Filter");
}
