// The prize wheel through the test driver: free chests accruing on the game clock, a
// free spin whose prize is saved in the bag with the chest before the wheel turns
// (input off until it stops), a paid spin, a quit or a kill in the middle of either,
// the not-enough-gems path to the gem store, and open-all.
#include <string>

#include "../EconomyFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/UISystem.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/Engine.h"
#include "platform/EngineHooks.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameScenes.h"
#include "screens/adventure/chest/PopupChest.h"
#include "screens/adventure/chest/PopupChest_ItemUI.h"

using econtest::EconomyGame;

namespace {
const std::string kWheel = "UI/Popups/PopupChest";

class WheelGame : public EconomyGame {
protected:
    void OpenWheel() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Chests")) << TestDriver::LastError();
        TestDriver::Frame();
    }
    // Everything the player holds, counted as a player would: pieces and stack sizes.
    static int HeldPieces() {
        InventoryManager* inv = InventoryManager::Current();
        int n = static_cast<int>(inv->Equipments().size());
        for (const auto& s : inv->Stones()) n += s->Quantity();
        for (const auto& p : inv->Props()) n += p->Quantity();
        return n;
    }
    static bool InventorySaved() {
        InventoryManager* inv = InventoryManager::Current();
        for (const char* key : {InventoryManager::KEY_EQUIP, InventoryManager::KEY_STONE, InventoryManager::KEY_PROP})
            if (KeyValueStore::GetString(key) != inv->Text(key)) return false;
        return true;
    }
    // The game ends as a player's quit does (it saves), or is killed (nothing more is
    // written), then starts again from its store and reaches the hub.
    void EndAndStartAgain(bool kill) {
        if (!kill) {
            Engine::ApplicationQuit();
            ASSERT_TRUE(KeyValueStore::Save());
        }
        KeyValueStore::Close();  // what was not written is gone
        EngineHooks::ResetAll();
        ASSERT_TRUE(KeyValueStore::Open((profile / "store.db").string()));
        Resources::SetRoot(GAME_DATA_DIR);
        RegisterGameScenes();
        Scenes::LoadImmediately(GameScenes::kStartupScene);
        ReachHub();
    }
    // Runs the spin to its end; false when input did not come back.
    static bool FinishSpin() {
        for (int i = 0; i < 400 && !EventSystem::IsEnabled(); ++i) TestDriver::Frame(1.0f / 64.0f);
        return EventSystem::IsEnabled();
    }
};
}  // namespace

TEST_F(WheelGame, FreeChestsAccrueOnTheGameClockUpToTheirCap) {
    ReachHubWithClass();
    const auto& chest = GlobalConfiguration::Chest();
    const int period = chest.CHEST_REFRESH_TIME();
    struct Case {
        int64_t behind;  // how far the due time lies behind the clock
        int before;
        int expected;
        int64_t nextFromDue;  // the new due time, from the old one
    };
    const Case cases[] = {
        {1, 0, 1, period},                        // just past due: one chest
        {int64_t(period), 0, 2, 2 * period},      // a whole period more: two
        {int64_t(5) * period, 1, 3, 6 * period},  // capped, the schedule kept
    };
    for (const Case& c : cases) {
        TestDriver::Advance(1.0f);  // the wheel counts once per clock second
        Extra()->SetFreeChestCount(c.before);
        const int64_t due = Now() - c.behind;
        Extra()->SetNextFreeChestTime(due);
        OpenWheel();
        EXPECT_EQ(Extra()->FreeChestCount(), c.expected) << c.behind;
        EXPECT_EQ(TestDriver::TextOf(kWheel + "/FreeChests"),
                  std::to_string(c.expected) + "/" + std::to_string(chest.MAX_FREE_CHEST()));
        EXPECT_EQ(Extra()->NextFreeChestTime(), due + c.nextFromDue) << c.behind;
        ASSERT_TRUE(TestDriver::Click(kWheel + "/Close"));
    }
    // At the cap the countdown shows a full period and the count stays.
    OpenWheel();
    TestDriver::Advance(2.0f);
    EXPECT_EQ(Extra()->FreeChestCount(), chest.MAX_FREE_CHEST());
    EXPECT_EQ(TestDriver::TextOf(kWheel + "/Timer"), std::to_string(period / 60) + ":00");
    EXPECT_EQ(Extra()->NextFreeChestTime(), Now() + period);
}

TEST_F(WheelGame, AFreeSpinTurnsInputOffUntilThePrizeIsInTheSavedInventory) {
    ReachHubWithClass();
    Extra()->SetFreeChestCount(1);
    Extra()->SetNextFreeChestTime(Now() + 1000);
    OpenWheel();
    EXPECT_FALSE(TestDriver::IsShown(kWheel + "/OpenAllButton")) << "open-all needs two chests";
    const int before = HeldPieces();
    ASSERT_TRUE(TestDriver::Click(kWheel + "/Spin"));
    EXPECT_EQ(Extra()->FreeChestCount(), 0);
    const int won = HeldPieces();
    EXPECT_GT(won, before) << "the prize is in the bag as the wheel starts";
    EXPECT_TRUE(UserSaved()) << "the chest spent is saved at once";
    EXPECT_TRUE(InventorySaved()) << "... with the prize";
    TestDriver::Advance(0.5f, 1.0f / 64.0f);
    EXPECT_FALSE(EventSystem::IsEnabled());
    EXPECT_FALSE(TestDriver::Click(kWheel + "/Close")) << "no closing during the spin";
    ASSERT_TRUE(FinishSpin());
    EXPECT_TRUE(TestDriver::IsShown(kWheel));
    EXPECT_EQ(HeldPieces(), won) << "the wheel's stop gives nothing more";
    // Every position of the ring holds a prize and is revealed.
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(TestDriver::IsShown(kWheel + "/Ring/Cell" + std::to_string(i) + "/Item")) << i;
    // The prize is shown in the inspector; the others can be looked at there too.
    const std::string inspector = "UI/Popups/PopupItemInspector";
    ASSERT_TRUE(TestDriver::IsShown(inspector));
    ASSERT_TRUE(TestDriver::Click(inspector + "/Close")) << TestDriver::LastError();
    PopupChest* wheel = UISystem::GetPopup<PopupChest>();
    int other = 0;
    while (other < 12 && !wheel->itemUIs[other]->item) ++other;
    ASSERT_LT(other, 12);
    ASSERT_TRUE(TestDriver::Click(kWheel + "/Ring/Cell" + std::to_string(other + 1))) << TestDriver::LastError();
    EXPECT_TRUE(TestDriver::IsShown(inspector));
}

TEST_F(WheelGame, APaidSpinTakesTheGemsAndSavesThemWithThePrize) {
    ReachHubWithClass();
    const int price = GlobalConfiguration::Chest().GEM_PER_CHEST();
    Extra()->SetNextFreeChestTime(Now() + 1000);
    Wallet()->SetGem(price);
    OpenWheel();
    EXPECT_TRUE(TestDriver::IsShown(kWheel + "/RequireGem"));
    EXPECT_EQ(TestDriver::TextOf(kWheel + "/RequireGem/Price"), std::to_string(price));
    ASSERT_TRUE(TestDriver::Click(kWheel + "/Spin"));
    EXPECT_EQ(TwoButtonTitle(), "Purchase Chest");
    EXPECT_EQ(TwoButtonContent(), "Do you want to spend " + std::to_string(price) + " Gems to open a chest?");
    const int before = HeldPieces();
    ConfirmTwo();
    EXPECT_EQ(Wallet()->Gem(), 0);
    EXPECT_GT(HeldPieces(), before);
    EXPECT_TRUE(UserSaved()) << "the gems paid are saved with the prize, before the wheel turns";
    EXPECT_TRUE(InventorySaved());
    ASSERT_TRUE(FinishSpin());
}

TEST_F(WheelGame, AQuitOrAKillDuringASpinLeavesThePaymentWithItsPrize) {
    ReachHubWithClass();
    const int price = GlobalConfiguration::Chest().GEM_PER_CHEST();
    struct Case {
        bool paid;  // gems, else a free chest
        bool kill;  // else a quit
    };
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paid ? "paid" : "free") + " spin, " + (c.kill ? "killed" : "quit"));
        Extra()->SetFreeChestCount(c.paid ? 0 : 1);
        Extra()->SetNextFreeChestTime(Now() + 100000);
        Wallet()->SetGem(price + 7);
        ASSERT_TRUE(GameSystem::Manager()->SaveData());
        const int pieces = HeldPieces();
        OpenWheel();
        ASSERT_TRUE(TestDriver::Click(kWheel + "/Spin"));
        if (c.paid) ConfirmTwo();
        TestDriver::Advance(1.0f, 1.0f / 64.0f);
        ASSERT_FALSE(EventSystem::IsEnabled()) << "still spinning";

        EndAndStartAgain(c.kill);
        // Either nothing was paid or the prize is in the bag; the payment is saved with
        // the prize before the wheel turns, so it is always the prize.
        EXPECT_EQ(Extra()->FreeChestCount(), 0);
        EXPECT_EQ(Wallet()->Gem(), c.paid ? 7 : price + 7);
        EXPECT_GT(HeldPieces(), pieces);
        EXPECT_TRUE(EventSystem::IsEnabled());
    }
}

TEST_F(WheelGame, APaidSpinShortOfGemsOffersTheGemStore) {
    ReachHubWithClass();
    const int price = GlobalConfiguration::Chest().GEM_PER_CHEST();
    Extra()->SetNextFreeChestTime(Now() + 1000);
    Wallet()->SetGem(price - 10);
    OpenWheel();
    EXPECT_EQ(TestDriver::TextOf(kWheel + "/RequireGem/Price"), std::to_string(price)) << "shown in red";
    ASSERT_TRUE(TestDriver::Click(kWheel + "/Spin"));
    ConfirmTwo();
    EXPECT_EQ(TwoButtonTitle(), "Not enough gems");
    EXPECT_EQ(TwoButtonContent(), "You only need 10 more gems to complete this action! Do you want to get more?");
    ConfirmTwo();
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupIAPShop"));
    EXPECT_EQ(Wallet()->Gem(), price - 10);
    EXPECT_TRUE(EventSystem::IsEnabled()) << "no spin started";
}

TEST_F(WheelGame, OpenAllSpendsEveryFreeChestAndRevealsThePrizesOneByOne) {
    ReachHubWithClass();
    Extra()->SetFreeChestCount(2);
    Extra()->SetNextFreeChestTime(Now() + 1000);
    OpenWheel();
    ASSERT_TRUE(TestDriver::IsShown(kWheel + "/OpenAllButton"));
    const int before = HeldPieces();
    ASSERT_TRUE(TestDriver::Click(kWheel + "/OpenAllButton"));
    EXPECT_EQ(Extra()->FreeChestCount(), 0);
    EXPECT_GT(HeldPieces(), before);
    EXPECT_TRUE(UserSaved());
    EXPECT_TRUE(InventorySaved());
    EXPECT_TRUE(TestDriver::IsShown(kWheel + "/OpenAll"));
    EXPECT_FALSE(EventSystem::IsEnabled());
    const std::string first = kWheel + "/OpenAll/Reward1", second = kWheel + "/OpenAll/Reward2";
    TestDriver::Advance(0.25f);
    EXPECT_TRUE(TestDriver::IsShown(first));
    EXPECT_FALSE(TestDriver::IsShown(second));
    TestDriver::Advance(0.25f);
    EXPECT_TRUE(TestDriver::IsShown(second));
    EXPECT_FALSE(TestDriver::IsShown(kWheel + "/OpenAll/Reward3"));
    TestDriver::Advance(0.5f);
    EXPECT_TRUE(EventSystem::IsEnabled());
    ASSERT_TRUE(TestDriver::Click(kWheel + "/OpenAll/Ok"));
    EXPECT_FALSE(TestDriver::IsShown(kWheel + "/OpenAll"));
    EXPECT_FALSE(TestDriver::IsShown(kWheel + "/OpenAllButton"));
    EXPECT_TRUE(TestDriver::IsShown(kWheel + "/RequireGem"));
}
