// Item cards and cells hold their texts: the longest name and property list the item
// generator can give stay within their card, off the icon and off each other, at a
// readable size; slot captions and levels stay off the worn item's icon.
#include <algorithm>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "LongestItem.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemProperty.h"
#include "model/hero/HeroInventory.h"
#include "model/items/InventoryManager.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/items/ItemDrawer.h"

using hubtest::HubGame;
using namespace hubtest::longest;

namespace {

const char* const kChange = "UI/Popups/PopupEquipmentChange";
const char* const kSlots = "UI/Panels/PanelEquipment/EquipmentContent/Slots";
// Below this a label is no longer read comfortably on a phone.
constexpr int kReadable = 13;

// Compares the box of the text as drawn with the rectangles laid out for it, so a text that spills
// over is caught even when its label is placed correctly.
class ItemCells : public HubGame {
protected:
    // Every text of the card is drawn within its own label, within the card, off the
    // icon, off the other texts and the button, at a readable size.
    void ExpectCardHoldsItsTexts(const std::string& card, const std::string& action) {
        // Names the card in each failure message, since the same checks run for several cards.
        SCOPED_TRACE(card);
        ASSERT_TRUE(TestDriver::IsShown(card));
        const Rect back = TestDriver::RectOf(card + "/Back");
        // Collects every area that is already occupied. The icon, the gold icon and the button go
        // in first, the drawn texts follow, and in the end all are compared with one another.
        std::vector<std::pair<std::string, Rect>> taken = {
            {"icon", TestDriver::RectOf(card + "/Background")},
            {"gold icon", TestDriver::RectOf(card + "/GoldIcon")},
            {"button", TestDriver::RectOf(card + "/" + action)},
        };
        for (const char* label : {"Name", "BasicInfo", "Properties", "GoldPrice", "Property"}) {
            const std::string path = card + "/" + label;
            const Rect box = TestDriver::TextBoxOf(path);
            // A label with nothing drawn has no real box, so the position checks would say nothing
            // about it.
            EXPECT_FALSE(box.empty()) << label;
            EXPECT_TRUE(Inside(box, TestDriver::RectOf(path)))
                << label << " " << Describe(box) << " in " << Describe(TestDriver::RectOf(path));
            EXPECT_GE(TestDriver::FontSizeOf(path), kReadable) << label;
            taken.emplace_back(label, box);
        }
        // The button's caption is checked only against its button and not added to the list, since
        // it lies on the button and would count as an overlap.
        const Rect button = TestDriver::TextBoxOf(card + "/" + action + "/Text");
        EXPECT_TRUE(Inside(button, TestDriver::RectOf(card + "/" + action))) << Describe(button);
        // The 3 fixed areas and 5 labels make 8 entries. Starting the inner loop at i + 1 compares
        // each pair once, 28 in all, and never an area with itself.
        for (size_t i = 0; i < taken.size(); ++i) {
            EXPECT_TRUE(Inside(taken[i].second, back)) << taken[i].first << " " << Describe(taken[i].second);
            for (size_t j = i + 1; j < taken.size(); ++j)
                EXPECT_FALSE(Overlap(taken[i].second, taken[j].second)) << taken[i].first << " over " << taken[j].first;
        }
    }

    // Presses the slot that belongs to an equipment type. Type ids start at 1, so the empty entry
    // at index 0 only fills the gap: type 3, for example, gives "Helm". The range is checked
    // before the array is read.
    void OpenSlotOf(int typeId) {
        static const char* const slots[] = {"",       "PrimaryWeapon", "SecondaryWeapon", "Helm",   "Armor",
                                            "Amulet", "Accessory",     "Charm",           "Gloves", "Boots"};
        ASSERT_TRUE(typeId >= 1 && typeId <= 9);
        ASSERT_TRUE(TestDriver::Click(std::string(kSlots) + "/" + slots[typeId])) << TestDriver::LastError();
    }
};

}  // namespace

TEST_F(ItemCells, TheLongestItemsStayWithinTheirCardsOnTheChangePopup) {
    ReachHubWithClass();
    // Each call to LongestItem writes the type here, and the last value picks the slot to open.
    // The three items therefore have to share one type to meet on the same popup.
    int typeId = 0;
    std::vector<Equipment*> given;
    for (int i = 0; i < 3; ++i) {
        auto item = LongestItem(&typeId);
        given.push_back(item.get());
        ASSERT_TRUE(HubRecords::Inventory()->AddItem(item));
    }
    // The first item is worn and becomes the Current card; the other two stay in the bag and fill
    // Candidate1 and Candidate2.
    ASSERT_TRUE(HubRecords::Worn()->ReplaceEquippedItem(given[0]));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    OpenSlotOf(typeId);
    ASSERT_TRUE(TestDriver::IsShown(kChange));

    // The whole name and every property line are there.
    const std::string name = TestDriver::TextOf(std::string(kChange) + "/Current/Name");
    // Every extra property adds an affix to the name, so a missing one means that the name was cut
    // short.
    for (const ItemPropertyValue& extra : given[0]->ExtraProperties())
        EXPECT_NE(name.find(extra.Property()->GetAffix(extra.Value())), std::string::npos) << name;
    const std::string lines = TestDriver::TextOf(std::string(kChange) + "/Current/Properties");
    // Each property line ends in a line break, so the breaks count the lines: 2 base and 3 extra
    // properties, for example, would need 5. The cast is there because std::count returns a signed
    // number.
    EXPECT_EQ(static_cast<size_t>(std::count(lines.begin(), lines.end(), '\n')),
              given[0]->BaseProperties().size() + given[0]->ExtraProperties().size());

    ExpectCardHoldsItsTexts(std::string(kChange) + "/Current", "Take off");
    ExpectCardHoldsItsTexts(std::string(kChange) + "/Candidate1", "Wear");
    ExpectCardHoldsItsTexts(std::string(kChange) + "/Candidate2", "Wear");

    // The cards stay apart, clear of the titles and the page control, in the window.
    const Rect window = TestDriver::RectOf(std::string(kChange) + "/Window");
    std::vector<std::pair<std::string, Rect>> parts;
    for (const char* part :
         {"Current/Back", "Candidate1/Back", "Candidate2/Back", "WornTitle", "BagTitle", "Close", "NavigationPage"})
        parts.emplace_back(part, TestDriver::RectOf(std::string(kChange) + "/" + part));
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].second, window)) << parts[i].first;
        for (size_t j = i + 1; j < parts.size(); ++j) {
            // The title's rectangle is left out of this comparison with the Close button; its
            // drawn text is compared with the button after the loop instead.
            if (parts[i].first == "WornTitle" && parts[j].first == "Close") continue;  // one row, apart in x
            EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " over " << parts[j].first;
        }
    }
    EXPECT_FALSE(Overlap(TestDriver::TextBoxOf(std::string(kChange) + "/WornTitle"),
                         TestDriver::RectOf(std::string(kChange) + "/Close")));
}

TEST_F(ItemCells, SlotCaptionsAndLevelsStayOffTheWornItemsIcon) {
    ReachHubWithClass();
    const char* const slots[] = {"PrimaryWeapon", "SecondaryWeapon", "Helm",   "Armor", "Amulet",
                                 "Accessory",     "Charm",           "Gloves", "Boots"};
    // Something worn in every slot, at the top level.
    for (const auto& def : Datas::GetDict<ItemDataDictionary>()->EquipmentDatas()) {
        // Every definition is given, but only the first of each type is put on, so items worn
        // earlier are not replaced and the rest stay in the bag.
        Equipment* item = GiveEquipment(def->CodeId(), 1, 1, 15);
        if (!HubRecords::Worn()->GetEquippedEquipmentWithType(item->TypeId())) {
            ASSERT_TRUE(HubRecords::Worn()->ReplaceEquippedItem(item));
        }
    }
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    std::vector<std::pair<std::string, Rect>> captions;
    for (const char* slot : slots) {
        const std::string cell = std::string(kSlots) + "/" + slot;
        // Also confirms that the loop above found something to wear for this slot; without an icon
        // there would be nothing to measure the caption against.
        ASSERT_TRUE(TestDriver::IsShown(cell + "/Item/Icon")) << slot;
        const Rect icon = TestDriver::RectOf(cell + "/Item/Icon");
        const Rect caption = TestDriver::TextBoxOf(cell + "/Caption");
        EXPECT_FALSE(caption.empty()) << slot;
        EXPECT_FALSE(Overlap(caption, icon)) << slot << ": caption " << Describe(caption) << " over " << Describe(icon);
        EXPECT_GE(TestDriver::FontSizeOf(cell + "/Caption"), kReadable) << slot;
        const Rect level = TestDriver::TextBoxOf(cell + "/Item/Property");
        // Matches the level given to each item above, so the widest label checked here has two
        // digits.
        EXPECT_EQ(TestDriver::TextOf(cell + "/Item/Property"), "+15") << slot;
        EXPECT_TRUE(Inside(level, TestDriver::RectOf(cell))) << slot << ": " << Describe(level);
        // Kept for the second pass, where each caption is compared with the slots around it.
        captions.emplace_back(slot, caption);
    }
    // No caption runs into another slot or caption.
    for (size_t i = 0; i < captions.size(); ++i)
        for (const char* slot : slots) {
            // A caption belongs to its own slot and may lie within it, so that pair is passed
            // over.
            if (captions[i].first == slot) continue;
            EXPECT_FALSE(Overlap(captions[i].second, TestDriver::RectOf(std::string(kSlots) + "/" + slot)))
                << captions[i].first << " over " << slot;
        }
}
