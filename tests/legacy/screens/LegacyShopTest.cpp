// The first-generation shop through the driver: the goods page sells its entries for
// gold and gems at their discounted price, and the gem page buys a pack through the
// local store, credited once by the game's purchase handler.
#include <string>

#include "LegacyHubFixture.h"
#include "core/data/Datas.h"
#include "core/records/GlobalInfo.h"
#include "core/records/GlobalSettings.h"
#include "core/systems/GameSystem.h"
#include "legacy/screens/PanelsOld.h"
#include "legacy/screens/shop/PanelShopTabItemInfo.h"
#include "model/data/shop/ShopItemData.h"
#include "model/data/shop/ShopItemDataDictionary.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalStore.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "screens/adventure/services/InappPurchase.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/LongestItem.h"

using hubtest::longest::Describe;
using legacytest::kMainOld;
using legacytest::LegacyHubGame;

namespace {
const std::string kShop = "UI/Panels/PanelShop_Old";
const std::string kGoods = kShop + "/Body/GoodsTab/Items";
const std::string kInfo = kShop + "/ItemInfo";
const std::string kDialogOld = "UI/Popups/PopupDialog_Old";

const ShopItemData& Entry(int index) { return Datas::GetDict<ShopItemDataDictionary>()->ShopItems()[index]; }
}  // namespace

TEST(LegacyShopPrice, DiscountsTruncateAndNeverReachZero) {
    // Without the game's data every definition is missing: the price floor of 1 shows.
    ShopItemData entry;
    entry.itemCodeId = "NONE";
    entry.baseQuantity = 2.5f;
    int quantity = 0;
    EXPECT_EQ(PanelShopTabItemInfo::PriceOf(entry, &quantity), 1);
    EXPECT_EQ(quantity, 2);
    entry.baseQuantity = 3.5f;
    PanelShopTabItemInfo::PriceOf(entry, &quantity);
    EXPECT_EQ(quantity, 4);
}

TEST_F(LegacyHubGame, GoodsSellForGoldAndGemsAtTheirPriceAndTheButtonFollowsTheBalance) {
    ReachClassicHub();
    Open(kMainOld + "/Tabs/Shop");
    ASSERT_TRUE(TestDriver::IsShown(kGoods + "/Item1"));
    EXPECT_FALSE(TestDriver::IsShown(kInfo));

    // A gold entry: 2 x base cost x quantity, with its discount, truncated.
    const int goldPrice = PanelShopTabItemInfo::PriceOf(Entry(0));
    Wallet()->SetGold(goldPrice);
    ASSERT_TRUE(TestDriver::Click(kGoods + "/Item1/Tap"));
    ASSERT_TRUE(TestDriver::IsShown(kInfo));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Price"), std::to_string(goldPrice));
    EXPECT_TRUE(TestDriver::IsShown(kInfo + "/Gold"));
    EXPECT_FALSE(TestDriver::IsShown(kInfo + "/Gem"));
    const int stones = HubRecords::Inventory()->CountStoneWithId(Entry(0).ItemCodeId());
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Buy"));
    EXPECT_EQ(Wallet()->Gold(), 0);
    EXPECT_EQ(HubRecords::Inventory()->CountStoneWithId(Entry(0).ItemCodeId()), stones + Entry(0).GetQuantity(1));
    EXPECT_FALSE(TestDriver::IsInteractable(kInfo + "/Buy"));
    // A press that still arrives takes nothing.
    UISystem::GetPanel<PanelShop_Old>()->gameObject()->GetComponentInChildren<PanelShopTabItemInfo>(true)->Buy();
    EXPECT_EQ(Wallet()->Gold(), 0);
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Close"));

    // A gem entry.
    const int gemPrice = PanelShopTabItemInfo::PriceOf(Entry(3));
    Wallet()->SetGem(gemPrice + 1);
    ASSERT_TRUE(TestDriver::Click(kGoods + "/Item4/Tap"));
    EXPECT_TRUE(TestDriver::IsShown(kInfo + "/Gem"));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Price"), std::to_string(gemPrice));
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Buy"));
    EXPECT_EQ(Wallet()->Gem(), 1);
    EXPECT_GE(HubRecords::Inventory()->CountStoneWithId(Entry(3).ItemCodeId()), 1);
}

TEST_F(LegacyHubGame, AGemPackIsBoughtOnceThroughTheLocalStoreAndTheAdFreeProductEndsBothAdsFlags) {
    ReachClassicHub();
    Open(kMainOld + "/Tabs/Shop");
    ASSERT_TRUE(TestDriver::Click(kShop + "/Body/TabButtons/Gems"));
    const std::string page = kShop + "/Body/GemsTab";
    ASSERT_TRUE(TestDriver::IsShown(page + "/Pack1"));
    EXPECT_EQ(TestDriver::TextOf(page + "/Pack1/Buy"), "$0.99");

    LocalStore::ScriptOutcomes({LocalStore::Outcome::Complete});
    const int gems = Wallet()->Gem();
    ASSERT_TRUE(TestDriver::Click(page + "/Pack1/Buy"));
    ASSERT_TRUE(TestDriver::IsShown(kInfo));
    EXPECT_TRUE(TestDriver::IsShown(kInfo + "/Cash"));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Price"), "$0.99");
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Buy"));
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsShown(kInfo));
    EXPECT_EQ(Wallet()->Gem(), gems + 60) << "credited once, by the game's purchase handler";
    EXPECT_EQ(HubRecords::User()->Global()->PurchaseCount(InappPurchase::iap_tinygempack), 1);
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), HubRecords::User()->Text(UserManager::KEY_USER));
    EXPECT_EQ(TestDriver::TextOf(kDialogOld + "/Content"), "Thanks for your purchase. You get 60 gems.");
    // One message: the current gem store, closed and not the buyer, stays silent.
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupDialog/Confirmation"));
    EXPECT_FALSE(TestDriver::FindByText("Purchase completed!"));
    ASSERT_TRUE(TestDriver::Click(kDialogOld + "/Message/OK")) << TestDriver::LastError();

    LocalStore::ScriptOutcomes({LocalStore::Outcome::Complete});
    ASSERT_TRUE(GameSystem::Settings()->IsShowAds());
    ASSERT_TRUE(TestDriver::Click(page + "/NoAds/Buy"));
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Buy"));
    TestDriver::Frame();
    EXPECT_EQ(TestDriver::TextOf(kDialogOld + "/Content"), "Thank you for your supporting Kestrivon!");
    EXPECT_FALSE(GameSystem::Settings()->IsShowAds());
    EXPECT_FALSE(HubRecords::User()->Global()->ShowAds());
    EXPECT_EQ(Wallet()->Gem(), gems + 60);
    EXPECT_FALSE(TestDriver::IsInteractable(page + "/NoAds/Buy"));
}

// A purchase that does not go through: the player's own cancel is no error and says
// nothing was charged, as the current gem store says; a failure is an error. Neither
// credits anything.
TEST_F(LegacyHubGame, ACancelledGemPackSaysSoAndAFailedOneIsAnError) {
    ReachClassicHub();
    Open(kMainOld + "/Tabs/Shop");
    ASSERT_TRUE(TestDriver::Click(kShop + "/Body/TabButtons/Gems"));
    const std::string page = kShop + "/Body/GemsTab";
    const struct {
        LocalStore::Outcome outcome;
        std::string title, text;
    } cases[] = {
        {LocalStore::Outcome::Cancel, "Purchase cancelled", "The purchase was cancelled. Nothing was charged."},
        {LocalStore::Outcome::Fail, "Purchase Failed", "An error occured. Please try again later!"},
    };
    const int gems = Wallet()->Gem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        LocalStore::ScriptOutcomes({c.outcome});
        ASSERT_TRUE(TestDriver::Click(page + "/Pack2/Buy"));
        ASSERT_TRUE(TestDriver::Click(kInfo + "/Buy"));
        TestDriver::Frame();
        ASSERT_TRUE(TestDriver::IsShown(kDialogOld));
        EXPECT_EQ(TestDriver::TextOf(kDialogOld + "/Header"), c.title);
        EXPECT_EQ(TestDriver::TextOf(kDialogOld + "/Content"), c.text);
        EXPECT_EQ(Wallet()->Gem(), gems);
        EXPECT_EQ(HubRecords::User()->Global()->PurchaseCount(InappPurchase::iap_smallgempack), 0);
        ASSERT_TRUE(TestDriver::Click(kDialogOld + "/Message/OK")) << TestDriver::LastError();
    }
}

// The heads-up bar's sums and the gem page's rows, at the window's scale: ten-digit sums
// shrink to stay before the next icon and the "Free gems" button, and the developer
// build's test buttons sit clear below the last gem pack.
TEST_F(LegacyHubGame, TheShopHeaderHoldsTenDigitSumsAndTheTestButtonsClearTheGemRows) {
    TextLayout::SetDrawScale(405.0f / 720.0f);
    ReachClassicHub();
    Open(kMainOld + "/Tabs/Shop");
    const std::string bar = kShop + "/ShareContent_Old";
    for (int sum : {7, 1234567890, 2147483647}) {
        SCOPED_TRACE(sum);
        Wallet()->SetGold(sum);
        Wallet()->SetGem(sum);
        TestDriver::Frame();
        EXPECT_EQ(TestDriver::TextOf(bar + "/Gem"), std::to_string(sum));
        const Rect gold = TestDriver::TextBoxOf(bar + "/Gold"), gem = TestDriver::TextBoxOf(bar + "/Gem");
        EXPECT_LE(gold.x + gold.width, TestDriver::RectOf(bar + "/GemIcon").x) << Describe(gold);
        EXPECT_LE(gem.x + gem.width, TestDriver::RectOf(bar + "/FreeGems").x) << Describe(gem);
        EXPECT_GE(TestDriver::FontSizeOf(bar + "/Gem"), 14);
    }
    EXPECT_EQ(TestDriver::FontSizeOf(bar + "/Gold"), 28) << "a short sum keeps its size";

    ASSERT_TRUE(TestDriver::Click(kShop + "/Body/TabButtons/Gems"));
    const Rect last = TestDriver::RectOf(kShop + "/Body/GemsTab/Pack5");
    for (const char* button : {"TestSave", "TestGems"}) {
        const Rect test = TestDriver::RectOf(kShop + "/TestButtons/" + button);
        ASSERT_FALSE(test.empty()) << button;
        EXPECT_GE(test.y, last.y + last.height + 10) << button << " " << Describe(test) << " under " << Describe(last);
    }
}
