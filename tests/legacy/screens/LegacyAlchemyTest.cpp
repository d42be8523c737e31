// The first-generation alchemy page through the driver: a roll is offered only with
// the stones and gold it costs, takes them, and saves the item and the wallet.
#include <string>

#include "LegacyHubFixture.h"
#include "core/data/Datas.h"
#include "legacy/screens/PanelsOld.h"
#include "legacy/screens/alchemy/UITabAlchemyForgeItem.h"
#include "model/data/forge/ForgeItemDataDictionary.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/items/InventoryManager.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubRecords.h"

using legacytest::kMainOld;
using legacytest::LegacyHubGame;

namespace {
// Walks the alchemy page's forge tab through one enhancement and one look at a level-ten item. The
// first test reads the cost from the forge dictionary, shows that a press without the means
// changes nothing, then grants exactly that cost so that what is left must be zero. The second
// only reads the offer. Both hand over the item before opening the page and tap its cell, which
// brings up the info box.
const std::string kPage = "UI/Panels/PanelAlchemy_Old/Forge";

// A failed assert returns from this helper only, so the calling test runs on; the streamed id
// tells which stone was refused.
void GiveStones(const std::string& codeId, int quantity) {
    auto stone = std::make_unique<Stone>();
    stone->SetData(Datas::GetDict<ItemDataDictionary>()->GetStoneData(codeId));
    stone->SetQuantity(quantity);
    ASSERT_TRUE(HubRecords::Inventory()->AddItem(stone)) << codeId;
}
}  // namespace

TEST_F(LegacyHubGame, TheForgePageChecksAndTakesItsStonesAndGoldAndSavesTheResult) {
    ReachClassicHub();
    Equipment* helm = GiveEquipment("EQ_IRON_HELM", 1, 1, 1);
    // The cost is a copy taken while the helm is at level 1, so the checks after the roll still
    // compare with the price that was due before it.
    const ForgeRequire cost = Datas::GetDict<ForgeItemDataDictionary>()->GetForgeItemRequire(*helm);
    ASSERT_TRUE(cost.isValid);
    Wallet()->SetGold(0);
    Open(kMainOld + "/Buttons/Alchemy");
    EXPECT_FALSE(TestDriver::IsShown(kPage + "/Info"));
    ASSERT_TRUE(TestDriver::Click(kPage + "/Items/Item1/Tap")) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::IsShown(kPage + "/Info"));
    EXPECT_TRUE(TestDriver::IsShown(kPage + "/Info/Enhance"));
    EXPECT_FALSE(TestDriver::IsShown(kPage + "/Info/Upgrade"));
    EXPECT_EQ(TestDriver::TextOf(kPage + "/Info/Cost"), std::to_string(cost.gold));
    // Short of stones and gold: not pressable, and a press that still arrives does nothing.
    EXPECT_FALSE(TestDriver::IsInteractable(kPage + "/Info/Enhance"));
    // The handler is called directly, past the disabled button, to show that it checks the cost
    // itself.
    UISystem::GetPanel<PanelAlchemy_Old>()
        ->gameObject()
        ->GetComponentInChildren<UITabAlchemyForgeItem>(true)
        ->ButtonEnhance();
    EXPECT_EQ(helm->Level(), 1);

    for (const ForgeItemRequire& line : cost.itemRequires)
        if (line.isValid) GiveStones(line.id, line.amount);
    Wallet()->SetGold(cost.gold);
    // Stones and gold arrived while the info box was open, so the item is tapped again before the
    // button's state is read.
    ASSERT_TRUE(TestDriver::Click(kPage + "/Items/Item1/Tap"));
    ASSERT_TRUE(TestDriver::IsInteractable(kPage + "/Info/Enhance"));
    ASSERT_TRUE(TestDriver::Click(kPage + "/Info/Enhance"));
    // The wallet held exactly the cost, so zero means that it was charged in full.
    EXPECT_EQ(Wallet()->Gold(), 0);
    for (const ForgeItemRequire& line : cost.itemRequires)
        if (line.isValid) {
            EXPECT_EQ(HubRecords::Inventory()->CountStoneWithId(line.id), 0) << line.id;
        }
    // Compares the stored text with the live record: a change made after the last save would make
    // the two differ.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), HubRecords::User()->Text(UserManager::KEY_USER));
    // The page shows the item as it is now; the cost is not held again.
    EXPECT_FALSE(TestDriver::IsInteractable(kPage + "/Info/Enhance"));
}

TEST_F(LegacyHubGame, AnItemAtLevelTenOffersOnlyTheUpgrade) {
    ReachClassicHub();
    GiveEquipment("EQ_IRON_HELM", 1, 1, 10);
    Open(kMainOld + "/Buttons/Alchemy");
    ASSERT_TRUE(TestDriver::Click(kPage + "/Items/Item1/Tap"));
    const std::string text = TestDriver::TextOf(kPage + "/Info/Text");
    // Searches for parts of the text, so the lines around them are free to vary.
    EXPECT_NE(text.find("Chance to get new extra option."), std::string::npos) << text;
    EXPECT_NE(text.find("Level : 10 -> 1"), std::string::npos) << text;
    EXPECT_TRUE(TestDriver::IsShown(kPage + "/Info/Upgrade"));
    EXPECT_FALSE(TestDriver::IsShown(kPage + "/Info/Enhance"));
}
