// The first-generation item popup through the driver: its four views wear, replace,
// take off, sell and lock, and refresh the panel below after a change.
#include <string>

#include "LegacyHubFixture.h"
#include "legacy/screens/PanelsOld.h"
#include "model/hero/HeroInventory.h"
#include "model/items/InventoryManager.h"
#include "model/items/Prop.h"
#include "model/records/UserManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubRecords.h"

using legacytest::kMainOld;
using legacytest::LegacyHubGame;

namespace {
const std::string kPopup = "UI/Popups/PopupInventoryItemInfo";
const std::string kEquipItems = "UI/Panels/PanelInventory_Old/Body/EquipmentTab/Items";
const std::string kSlots = "UI/Panels/PanelEquipment_Old/Slots";
}  // namespace

TEST_F(LegacyHubGame, TheItemPopupWearsReplacesTakesOffAndLocks) {
    ReachClassicHub();
    Equipment* first = GiveEquipment("EQ_IRON_HELM", 1, 1, 3);
    Open(kMainOld + "/Tabs/Inventory");
    ASSERT_TRUE(TestDriver::Click(kEquipItems + "/Item1/Tap")) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::IsShown(kPopup + "/Inventory"));
    EXPECT_FALSE(TestDriver::IsShown(kPopup + "/Comparer"));
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Inventory/Buttons/Equip"));
    EXPECT_FALSE(TestDriver::IsShown(kPopup));
    EXPECT_EQ(HubRecords::Worn()->Helm(), first);
    // The page below was reloaded: the bag is empty now.
    EXPECT_FALSE(TestDriver::IsShown(kEquipItems + "/Item1"));

    // A second helm compares with the worn one and replaces it.
    Equipment* second = GiveEquipment("EQ_IRON_HELM", 1, 1, 5);
    // Handed over behind the screen's back: the page is shown again.
    UISystem::GetPanel<PanelInventory_Old>()->ReloadInventory();
    ASSERT_TRUE(TestDriver::Click(kEquipItems + "/Item1/Tap"));
    ASSERT_TRUE(TestDriver::IsShown(kPopup + "/Comparer"));
    EXPECT_EQ(TestDriver::TextOf(kPopup + "/Comparer/Buttons/Lock"), "Lock");
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Comparer/Buttons/Lock"));
    EXPECT_TRUE(second->IsLocked());
    EXPECT_EQ(TestDriver::TextOf(kPopup + "/Comparer/Buttons/Lock"), "Unlock");
    EXPECT_FALSE(TestDriver::IsInteractable(kPopup + "/Comparer/Buttons/Sell"));
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Comparer/Buttons/Replace"));
    EXPECT_EQ(HubRecords::Worn()->Helm(), second);

    // On the equipment panel the worn view takes it off.
    Open("UI/Panels/PanelInventory_Old/Tabs/Equipment");
    ASSERT_TRUE(TestDriver::IsShown(kSlots + "/Helm"));
    ASSERT_TRUE(TestDriver::Click(kSlots + "/Helm/Tap"));
    ASSERT_TRUE(TestDriver::IsShown(kPopup + "/Hero"));
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Hero/Buttons/UnEquip"));
    EXPECT_EQ(HubRecords::Worn()->Helm(), nullptr);
    EXPECT_FALSE(TestDriver::IsShown(kSlots + "/Helm"));
}

TEST_F(LegacyHubGame, TheItemPopupSellsABagItemAndSavesBothRecords) {
    ReachClassicHub();
    GiveEquipment("EQ_SIGNET_RING", 1, 1, 2);
    Open(kMainOld + "/Tabs/Inventory");
    const int gold = Wallet()->Gold();
    ASSERT_TRUE(TestDriver::Click(kEquipItems + "/Item1/Tap"));
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Inventory/Buttons/Sell"));
    EXPECT_GT(Wallet()->Gold(), gold);
    EXPECT_FALSE(TestDriver::IsShown(kEquipItems + "/Item1"));
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), HubRecords::User()->Text(UserManager::KEY_USER));
    std::string e, st, p, sh;
    HubRecords::Inventory()->GetInfo(e, st, p, sh);
    EXPECT_EQ(e.find("EQ_SIGNET_RING"), std::string::npos);
}
