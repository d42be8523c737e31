// The first-generation item and inventory texts and the profile JSON: written and read
// back on a table of cases; damaged texts are refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/Datas.h"
#include "legacy/model/LegacyDataTables.h"
#include "legacy/profile/InventorySerializer.h"
#include "legacy/profile/LocalUserProfile.h"
#include "legacy/profile/ProfileSystem.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/hero/HeroInventory.h"
#include "model/items/Equipment.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"

namespace {

using Props = ItemEquipmentData::Properties;

// The base list is taken by plain value, so an item built here holds a base list even when that
// list is empty. The extra list can be absent (nullopt) or present and empty, two states the tests
// below tell apart.
ItemEquipmentData Item(int id, int level, int grade, bool locked, Props base, ItemPropertyValue_Old enchant,
                       std::optional<Props> extra) {
    ItemEquipmentData e;
    e.templateId = id;
    e.ilevel = level;
    e.iGrade = grade;
    e.isLocked = locked;
    e.basePs = std::move(base);
    e.enchantP = enchant;
    e.extraPs = std::move(extra);
    return e;
}

// Compares with EXPECT rather than ASSERT, so one run reports each field that differs. The
// presence of the extra lists is compared first and their contents only when both items hold one,
// so an absent list is not dereferenced.
void ExpectSame(const ItemEquipmentData& a, const ItemEquipmentData& b) {
    EXPECT_EQ(a.templateId, b.templateId);
    EXPECT_EQ(a.ilevel, b.ilevel);
    EXPECT_EQ(a.iGrade, b.iGrade);
    EXPECT_EQ(a.isLocked, b.isLocked);
    EXPECT_EQ(a.basePs, b.basePs);
    EXPECT_EQ(a.enchantP, b.enchantP);
    EXPECT_EQ(a.extraPs.has_value(), b.extraPs.has_value());
    if (a.extraPs && b.extraPs) {
        EXPECT_EQ(*a.extraPs, *b.extraPs);
    }
}

TEST(FirstGenerationItemText, WritesAndReadsBack) {
    struct Case {
        ItemEquipmentData item;
        std::string text;
    };
    // The text has seven fields split by semicolons: template, level, grade, lock, base list,
    // enchant pair, extra list. Pairs are flattened, so the first item's base list {3: 40, 4: 12}
    // becomes "3,40,4,12". With no extra list the last semicolon is still written, because the
    // reader counts the fields.
    const Case cases[] = {
        {Item(1005, 12, 2, true, {{3, 40}, {4, 12}}, {0, 0}, Props{{7, 5}}), "1005;12;2;1;3,40,4,12;0,0;7,5"},
        {Item(5001, 0, 1, false, {{0, 3}}, {0, 0}, std::nullopt), "5001;0;1;0;0,3;0,0;"},
        {Item(5012, 9, 8, false, {{5, 120}, {11, 30}}, {23, 4}, Props{{2, 15}, {16, -3}, {24, 7}}),
         "5012;9;8;0;5,120,11,30;23,4;2,15,16,-3,24,7"},
        {Item(-7, -1, 0, true, {{1, -2}}, {0, 0}, std::nullopt), "-7;-1;0;1;1,-2;0,0;"},
    };
    ItemEquipmentSerializer serializer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text;
        serializer.Serialize(c.item, text);
        EXPECT_EQ(text, c.text);
        auto back = serializer.Deserialize(text);
        // Must stop here on failure, since the next line dereferences the result.
        ASSERT_TRUE(back.has_value());
        ExpectSame(*back, c.item);
    }
    // An empty extra list is written as an empty field and reads back absent.
    std::string text;
    // Kept out of the table above because the round trip is not exact: the item goes in with a
    // present, empty extra list and comes back without one, which ExpectSame would report.
    serializer.Serialize(Item(5002, 1, 1, false, {{0, 1}}, {0, 0}, Props{}), text);
    EXPECT_EQ(text, "5002;1;1;0;0,1;0,0;");
    EXPECT_FALSE(serializer.Deserialize(text)->extraPs.has_value());
}

TEST(FirstGenerationItemText, ReadingRules) {
    ItemEquipmentSerializer serializer;
    // An odd base list keeps its complete pairs; a lock field of 2 is not locked;
    // extra fields after the seventh are ignored; an empty base field gives none.
    auto odd = serializer.Deserialize("5001;3;1;2;0,5,1;0,0;;extra");
    ASSERT_TRUE(odd);
    // The list "0,5,1" gives the pair 0 and 5; the lone 1 at the end has no value and is dropped.
    EXPECT_EQ(*odd->basePs, (Props{{0, 5}}));
    EXPECT_FALSE(odd->isLocked);
    auto empty = serializer.Deserialize("5001;3;1;1;;;");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->basePs->empty());
    EXPECT_EQ(empty->enchantP, ItemPropertyValue_Old(0, 0));
    // Reading succeeds, yet the item counts as null because its base list is empty. A successful
    // read therefore does not mean that a slot is filled.
    EXPECT_TRUE(ItemEquipmentData::isNull(&*empty));

    // One fault per text, in order: nothing at all, six fields instead of seven, a template that
    // is not a number, a word in the base list, a single number as enchant pair, a space before a
    // number, an empty list element, a level beyond the int range, and a bad number in the extra
    // list.
    for (const char* damaged :
         {"", "5001;3;1;1;0,5;0,0", "x;3;1;1;0,5;0,0;", "5001;3;1;1;0,five;0,0;", "5001;3;1;1;0,5;7;",
          "5001; 3;1;1;0,5;0,0;", "5001;3;1;1;0,,5;0,0;", "5001;99999999999;1;1;0,5;0,0;", "5001;3;1;1;0,5;0,0;1,x"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(serializer.Deserialize(damaged).has_value());
    }
}

TEST(FirstGenerationInventoryText, EightSlotsRoundTrip) {
    InventorySerializer serializer;
    GameInventory empty;
    // Eight slots need seven separators, so an empty inventory is seven bars and not an empty
    // text.
    EXPECT_EQ(serializer.SerializeInventory(empty), "|||||||");

    GameInventory inv;
    inv.armor = Item(5010, 4, 2, false, {{9, 12}}, {0, 0}, Props{{5, 30}});
    inv.rightRing = Item(5014, 1, 1, true, {{5, 3}}, {0, 0}, std::nullopt);
    inv.charm = Item(5016, 2, 1, false, {}, {0, 0}, std::nullopt);  // no base properties: an empty slot
    // The bag has no place in this text: the expected line below holds only the armor and the
    // ring.
    inv.equipItems.push_back(Item(5001, 1, 1, false, {{0, 2}}, {0, 0}, std::nullopt));
    const std::string text = serializer.SerializeInventory(inv);
    // Position alone names the slot. Counted from 0, the armor is part 1 and the right ring part
    // 5; the charm leaves its part empty because it has no base properties.
    EXPECT_EQ(text, "|5010;4;2;0;9,12;0,0;5,30||||5014;1;1;1;5,3;0,0;||");

    GameInventory back;
    back.equipItems.push_back(Item(5002, 1, 1, false, {{0, 2}}, {0, 0}, std::nullopt));
    // The target starts with a head item that the text does not have, so the test can tell a slot
    // that was emptied from one that was merely skipped.
    back.head = Item(5008, 1, 1, false, {{9, 1}}, {0, 0}, std::nullopt);
    ASSERT_TRUE(serializer.DeserializeInventory(text, back));
    EXPECT_FALSE(back.head.has_value()) << "an empty part empties the slot";
    ASSERT_TRUE(back.armor && back.rightRing);
    ExpectSame(*back.armor, *inv.armor);
    ExpectSame(*back.rightRing, *inv.rightRing);
    EXPECT_EQ(back.equipItems.size(), 1u) << "the bag is not touched";
    EXPECT_EQ(serializer.SerializeInventory(back), text);

    // Damaged texts change nothing.
    for (const char* damaged : {"||||||", "|5010;4;2;0;9,x;0,0;||||||", "5010;4|||||||"}) {
        SCOPED_TRACE(damaged);
        // Each text works on a fresh copy that has armor on, so a reader that emptied or filled
        // slots before it met the fault would be caught below.
        GameInventory untouched = back;
        EXPECT_FALSE(serializer.DeserializeInventory(damaged, untouched));
        ASSERT_TRUE(untouched.armor);
        ExpectSame(*untouched.armor, *back.armor);
    }
}

class SecondInventoryText : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        std::string error;
        // A fatal failure in SetUp makes gtest skip the test body, so the dictionary lookups there
        // do not run on tables that failed to load.
        ASSERT_TRUE(LegacyDataTables::Load(&error)) << error;
    }
};

TEST_F(SecondInventoryText, NineSlotsOfTheCurrentHeroWithTheEquipmentTypeId) {
    InventorySerializer serializer;
    HeroInventory hero;
    EXPECT_EQ(serializer.SerializeInventory(hero), "||||||||");

    auto* items = Datas::GetDict<ItemDataDictionary>();
    auto* props = Datas::GetDict<ItemPropertyDictionary>();
    Equipment boots;
    boots.SetData(items->GetEquipmentData(5021));
    boots.SetLevel(3);
    boots.SetGrade(Datas::GetDict<ItemGradeDictionary>()->GetGradeWithValue(2));
    boots.SetIsLocked(true);
    // The maps are keyed by property objects from the dictionary, while the text carries their
    // ids: 7 with 11 and 13 with 6 are written as "7,11,13,6".
    boots.BaseProperties() = {{props->Get(7), 11}, {props->Get(13), 6}};
    boots.ExtraProperties() = {{props->Get(40), 2}};
    Equipment sword;
    sword.SetData(items->GetEquipmentData(5001));
    sword.SetLevel(1);
    sword.SetGrade(Datas::GetDict<ItemGradeDictionary>()->GetGradeWithValue(1));
    sword.EnchantProperties() = {{props->Get(0), 4}, {props->Get(1), 2}};
    hero.SetBoots(&boots);
    hero.SetPrimaryWeapon(&sword);
    // Nine slots give eight bars, with the boots in part 3 and the sword in part 7, counted from
    // 0. The first field is 9 and 1, not the item ids 5021 and 5001. Unlike the first form, the
    // enchant field is a list of pairs ("0,4,1,2") and is empty, not "0,0", when there are none.
    EXPECT_EQ(serializer.SerializeInventory(hero), "|||9;3;2;1;7,11,13,6;;40,2||||1;1;1;0;;0,4,1,2;|");
}

TEST(FirstGenerationProfile, JsonRoundTripAndTheStoredProfile) {
    // The store outlives a single test, so it is emptied first; otherwise InitProfile could read
    // an earlier profile instead of making a new one.
    KeyValueStore::DeleteAll();
    LocalProfile local;
    local.InitProfile();
    EXPECT_EQ(local.profile.level, 1);
    EXPECT_EQ(local.profile.unlock, 1);
    EXPECT_EQ(local.profile.exp + local.profile.gold + local.profile.gem, 0);
    // Pins the member order and the empty forms: an empty slot is written as null, an empty bag as
    // an empty array.
    EXPECT_EQ(LocalProfile::ProfileToJSON(local.profile),
              R"({"name":"","level":1,"exp":0,"gold":0,"gem":0,"unlock":1,"heroInventory":{"head":null,"armor":null,)"
              R"("shield":null,"amulet":null,"leftRing":null,"rightRing":null,"weapon":null,"charm":null,)"
              R"("equipItems":[],"miscItems":[]}})");

    local.profile.name = "Edda";
    local.profile.level = 31;
    local.profile.SetGold(-5);
    EXPECT_EQ(local.profile.gold, 0) << "gold never goes negative";
    local.profile.heroInventory.weapon = Item(5001, 2, 1, true, {{0, 9}}, {3, 1}, Props{{11, 20}});
    local.profile.heroInventory.miscItems.push_back(ItemMiscData(1012, 1, 44));
    local.SaveProfile();

    LocalProfile again;
    again.InitProfile();
    // Comparing the two JSON texts covers all written members at once, including the locked weapon
    // and its enchant and extra lists.
    EXPECT_EQ(LocalProfile::ProfileToJSON(again.profile), LocalProfile::ProfileToJSON(local.profile));
    EXPECT_EQ(again.profile.heroInventory.miscItems.at(0).quantity, 44);

    // A stored text that does not read: a new profile, the text kept aside.
    KeyValueStore::SetString("__LOCAL__", "{broken");
    LocalProfile broken;
    broken.InitProfile();
    EXPECT_EQ(broken.profile.level, 1);
    EXPECT_EQ(KeyValueStore::GetString("__LOCAL__.bak"), "{broken");
}

TEST(FirstGenerationProfile, ForgivingReadingOfOldSaves) {
    // Null parts and elements, a slot written as an object without base properties,
    // counts beyond the int range and missing members.
    const std::string text =
        R"({"level":7,"gold":1e12,"gem":-4,"exp":9007199254740993,"heroInventory":{"head":{"templateId":5008},)"
        R"("armor":null,"equipItems":[null,{"templateId":5001,"basePs":[null,{"propertyId":0,"value":3}]}],)"
        R"("miscItems":null}})";
    LocalUserProfile p;
    std::string error;
    ASSERT_TRUE(LocalProfile::ProfileFromJSON(text, p, &error)) << error;
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.gold, 2147483647);
    // Reading keeps a negative number as it stands, unlike SetGold, which raises it to 0.
    EXPECT_EQ(p.gem, -4);
    EXPECT_EQ(p.exp, 2147483647);
    EXPECT_EQ(p.unlock, 1);
    EXPECT_TRUE(ItemEquipmentData::isNull(p.heroInventory.head));
    // The null element is left out and not kept as an empty item, so two elements give a bag of
    // one. The same holds for the null inside that item's base list.
    ASSERT_EQ(p.heroInventory.equipItems.size(), 1u);
    EXPECT_EQ(*p.heroInventory.equipItems[0].basePs, (Props{{0, 3}}));
    EXPECT_TRUE(p.heroInventory.miscItems.empty());

    // The first two are valid JSON but not objects; they are refused just like text that does not
    // parse.
    for (const char* bad : {"[]", "7", "not json"}) {
        SCOPED_TRACE(bad);
        LocalUserProfile q;
        EXPECT_FALSE(LocalProfile::ProfileFromJSON(bad, q, &error));
    }

    // Field by field and item by item: an odd field keeps its default, an odd item is
    // left out and handed back as its text; numbers in items saturate.
    LocalUserProfile q;
    LocalProfile::ReadNotes notes;
    ASSERT_TRUE(LocalProfile::ProfileFromJSON(
        R"({"level":"x","gold":12,"name":5,"heroInventory":{"weapon":{"templateId":5001,"isLocked":0},)"
        R"("equipItems":[3,{"templateId":5002.7,"basePs":[{"propertyId":1,"value":22.5},{"propertyId":2,"value":-1e11}]}],)"
        R"("miscItems":[{"templateId":1012,"quantity":"many"},{"templateId":1013,"quantity":4}]}})",
        q, &error, &notes));
    EXPECT_EQ(q.level, 1);
    EXPECT_EQ(q.gold, 12);
    EXPECT_EQ(q.name, "");
    EXPECT_FALSE(q.heroInventory.weapon.has_value());
    ASSERT_EQ(q.heroInventory.equipItems.size(), 1u);
    EXPECT_EQ(q.heroInventory.equipItems[0].templateId, 5002);
    // Fractions are cut, so 22.5 becomes 22, and -1e11 stops at the smallest int. That value is
    // spelled as a subtraction because 2147483648 does not fit in an int literal.
    EXPECT_EQ(*q.heroInventory.equipItems[0].basePs, (Props{{1, 22}, {2, -2147483647 - 1}}));
    ASSERT_EQ(q.heroInventory.miscItems.size(), 1u);
    EXPECT_EQ(q.heroInventory.miscItems[0].quantity, 4);
    // Every field that keeps its default, every item left out and every number read
    // as another is named; no line quotes a text of the profile.
    EXPECT_EQ(notes.lines, (std::vector<std::string>{
                               "name: expected a text, got an integer; the field keeps its default",
                               "level: expected a number, got string; the field keeps its default",
                               "exp: missing; the field keeps its default 0",
                               "gem: missing; the field keeps its default 0",
                               "unlock: missing; the field keeps its default 1",
                               "heroInventory.weapon.isLocked: expected a boolean, got an integer; the item is left "
                               "out and kept aside",
                               "heroInventory.equipItems[0]: expected an object, got an integer; the item is left out "
                               "and kept aside",
                               "heroInventory.miscItems[0]: quantity: expected a number, got string; the item is left "
                               "out and kept aside",
                               "heroInventory.equipItems[1].templateId: 5002.7 is read as 5002",
                               "heroInventory.equipItems[1].basePs[0].value: 22.5 is read as 22",
                               "heroInventory.equipItems[1].basePs[1].value: -100000000000.0 is read as -2147483648",
                           }));
    // The texts are written anew from the parsed values with their keys sorted, so "isLocked"
    // comes before "templateId" although the source has them the other way round.
    EXPECT_EQ(notes.unreadItems, (std::vector<std::string>{R"({"isLocked":0,"templateId":5001})", "3",
                                                           R"({"quantity":"many","templateId":1012})"}));
}

}  // namespace
