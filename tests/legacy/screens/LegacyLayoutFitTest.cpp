// The classic screens hold their texts and controls as a player sees them: the first
// tutorial points at the button it names, the developer build's test buttons leave the
// inventory's rows free, stacks of 9,999 and item levels stay inside their cell's frame
// and off its corner marks (in the bag, the shop and the forge),
// and the longest item name stays inside the item popup.
#include <memory>
#include <string>
#include <vector>

#include "LegacyHubFixture.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/shop/ShopItemData.h"
#include "model/data/shop/ShopItemDataDictionary.h"
#include "model/items/InventoryManager.h"
#include "model/items/Stone.h"
#include "platform/render/TextLayout.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/LongestItem.h"

using legacytest::kMainOld;
using legacytest::LegacyHubGame;
using namespace hubtest::longest;

namespace {

const std::string kInv = "UI/Panels/PanelInventory_Old/Body";
const std::string kPopup = "UI/Popups/PopupInventoryItemInfo/Inventory";
// Below this a label is no longer read comfortably on a phone.
constexpr int kReadable = 13;

// The rarity frame drawn over a cell is 5 of its sprite's 64 pixels wide.
Rect InsideFrame(const Rect& cell) {
    const float frame = cell.width * 5.0f / 64.0f;
    return {cell.x + frame, cell.y + frame, cell.width - 2 * frame, cell.height - 2 * frame};
}

// Inside the frame and clear of the diamond marks in its corners (8 of 64 pixels in).
bool ClearOfTheRarityPicture(const Rect& text, const Rect& cell) {
    if (!Inside(text, InsideFrame(cell))) return false;
    const float mark = cell.width * 8.0f / 64.0f;
    for (float x : {cell.x, cell.x + cell.width - mark})
        for (float y : {cell.y, cell.y + cell.height - mark})
            if (Overlap(text, {x, y, mark, mark})) return false;
    return true;
}

}  // namespace

TEST_F(LegacyHubGame, TheFirstTutorialPointsAtTheAdventureButton) {
    ReachHubWithClass();
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Classic")) << TestDriver::LastError();
    TestDriver::Frame();
    ASSERT_EQ(ShownTutorial(), 1);
    const std::string pointer = legacytest::kTutorial + "/Tutorial1/Step2/Pointer";
    for (int i = 0; i < 20 && !TestDriver::IsShown(pointer); ++i) {
        TestDriver::Tap();
        TestDriver::Frame(0.5f);
    }
    ASSERT_TRUE(TestDriver::IsShown(pointer));
    // The arrow's tip (the top of its picture) lies on the button.
    const Rect arrow = TestDriver::RectOf(pointer);
    const Rect adventure = TestDriver::RectOf(kMainOld + "/Buttons/Adventure");
    EXPECT_TRUE(adventure.contains({arrow.x + arrow.width / 2, arrow.y + 1})) << Describe(arrow);
}

TEST_F(LegacyHubGame, TheTestButtonsLeaveTheInventoryRowsFree) {
    ReachClassicHub();
    Open(kMainOld + "/Tabs/Inventory");
    const std::string bar = "UI/Panels/PanelInventory_Old/TestButtons";
    ASSERT_TRUE(TestDriver::IsShown(bar + "/TestSave"));
    ASSERT_TRUE(TestDriver::IsShown(kInv + "/Actions/Filter/Button"));
    const std::vector<std::string> rows = {kInv + "/Actions/Filter/Button", kInv + "/Actions/SellAll",
                                           kInv + "/EquipmentTab/Pages/First", kInv + "/EquipmentTab/Pages/Last"};
    for (const char* button : {"TestSave", "TestGems"}) {
        const Rect test = TestDriver::RectOf(bar + "/" + button);
        for (const std::string& row : rows)
            EXPECT_FALSE(Overlap(test, TestDriver::RectOf(row))) << button << " over " << row;
        // Its label fits on the button.
        EXPECT_TRUE(Inside(TestDriver::TextBoxOf(bar + "/" + button), test)) << button;
    }
    EXPECT_TRUE(TestDriver::Click(kInv + "/Actions/SellAll")) << TestDriver::LastError();
}

TEST_F(LegacyHubGame, StacksOf9999AndItemLevelsStayInsideTheirCellFrame) {
    ReachClassicHub();
    auto* items = Datas::GetDict<ItemDataDictionary>();
    auto stone = std::make_unique<Stone>();
    stone->SetData(items->GetStoneData(1001));
    stone->SetQuantity(9999);
    ASSERT_TRUE(HubRecords::Inventory()->AddItem(stone));
    auto item = LongestItem();
    item->SetGrade(Datas::GetDict<ItemGradeDictionary>()->GetGradeWithValue(7));  // shows "+15"
    ASSERT_TRUE(HubRecords::Inventory()->AddItem(item));
    Open(kMainOld + "/Tabs/Inventory");

    // Where each cell kind shows its text, at the window's scale and at one pixel per unit.
    auto expectClear = [](const std::string& cell, const std::string& label, const std::string& shown) {
        SCOPED_TRACE(cell);
        ASSERT_EQ(TestDriver::TextOf(cell + "/" + label), shown);
        for (float scale : {405.0f / 720.0f, 1.0f}) {
            TextLayout::SetDrawScale(scale);
            const Rect text = TestDriver::TextBoxOf(cell + "/" + label);
            EXPECT_TRUE(ClearOfTheRarityPicture(text, TestDriver::RectOf(cell))) << Describe(text) << " at " << scale;
            EXPECT_GE(TestDriver::FontSizeOf(cell + "/" + label), kReadable);
        }
    };
    expectClear(kInv + "/EquipmentTab/Items/Item1", "Text", "+15");
    ASSERT_TRUE(TestDriver::Click(kInv + "/TabButtons/Stone"));
    expectClear(kInv + "/StoneTab/Items/Item1", "Text", "9999");

    Open("UI/Panels/PanelInventory_Old/Tabs/Shop");
    const ShopItemData& entry = Datas::GetDict<ShopItemDataDictionary>()->ShopItems().front();
    expectClear("UI/Panels/PanelShop_Old/Body/GoodsTab/Items/Item1", "Quantity", std::to_string(entry.GetQuantity(1)));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelShop_Old/Body/GoodsTab/Items/Item1/Tap"));
    expectClear("UI/Panels/PanelShop_Old/ItemInfo/Cell", "Quantity", std::to_string(entry.GetQuantity(1)));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelShop_Old/ItemInfo/Close"));

    Open("UI/Panels/PanelShop_Old/Tabs/Menu");
    Open(kMainOld + "/Buttons/Alchemy");
    expectClear("UI/Panels/PanelAlchemy_Old/Forge/Items/Item1", "Text", "+15");
}

TEST_F(LegacyHubGame, TheLongestItemNameStaysInsideTheItemPopup) {
    ReachClassicHub();
    auto item = LongestItem();
    // The top grade the bag's filter shows.
    item->SetGrade(Datas::GetDict<ItemGradeDictionary>()->GetGradeWithValue(8));
    ASSERT_TRUE(HubRecords::Inventory()->AddItem(item));
    Open(kMainOld + "/Tabs/Inventory");
    ASSERT_TRUE(TestDriver::Click(kInv + "/EquipmentTab/Items/Item1/Tap")) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::IsShown(kPopup));

    const Rect window = TestDriver::RectOf(kPopup + "/Window");
    // Clear of the window's border by a margin, not touching it.
    const Rect inner = {window.x + 20, window.y + 20, window.width - 40, window.height - 40};
    const Rect name = TestDriver::TextBoxOf(kPopup + "/Item/Name");
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(Inside(name, inner)) << Describe(name) << " in " << Describe(inner);
    EXPECT_GE(TestDriver::FontSizeOf(kPopup + "/Item/Name"), kReadable);
    for (const char* other : {"Type", "GradeText", "Level", "Info"})
        EXPECT_FALSE(Overlap(name, TestDriver::TextBoxOf(kPopup + "/Item/" + other))) << other;
    EXPECT_FALSE(Overlap(name, TestDriver::RectOf(kPopup + "/Item/Rarity")));
}
