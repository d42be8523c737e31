/*
 * Tests the inventory that the RecordsTest fixture starts: adding and merging, selling, removing,
 * listing, and the text in which items are stored. AddItem takes the caller's owning pointer by
 * reference and empties it on success, so tests take a raw pointer first when they need the item
 * later. The storage tests write text to a key, call Load, and compare the held items or what Save
 * writes back. In a text, '|' separates items, and an item starts with its definition id and its
 * own id. Lines that cannot be held go to a second key ending in ".bak".
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/hero/HeroWallet.h"
#include "model/items/ItemCreator.h"
#include "model/items/fixture/RecordsFixture.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"

namespace {

class InventoryTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        Start();
    }
    // The stone is not in the inventory yet. A test that adds it must keep the pointer in a
    // variable, since AddItem works on the caller's own pointer.
    std::unique_ptr<Stone> NewStone(int defId, int quantity) {
        auto stone = ItemCreator::Get()->GetItem<Stone>();
        stone->SetData(data->StoneDef(defId));
        stone->SetQuantity(quantity);
        return stone;
    }
    Equipment* AddEquipment(int defId, int level = 1, int grade = 1) {
        auto e = ItemCreator::Get()->GetItem<Equipment>();
        e->SetData(data->Equipment(defId));
        e->SetLevel(level);
        e->SetGrade(data->grades.GetGradeWithValue(grade));
        e->SetRarity(data->rarities.At(0));
        // Read before AddItem, which leaves e empty once the inventory owns the item.
        Equipment* raw = e.get();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(Inventory()->AddItem(e));
        return raw;
    }
    // Listed in held order, so a comparison checks the position of each stack along with its size.
    std::vector<int> StoneQuantities() const {
        std::vector<int> q;
        for (const auto& s : Inventory()->Stones()) q.push_back(s->Quantity());
        return q;
    }
};

}  // namespace

TEST_F(InventoryTest, StonesFillHeldStacksUpToTheCapAndOverflowIntoANewStack) {
    // The 95 first bring the held 90 up to 99, which uses 9, and the other 86 become a second
    // stack.
    for (int q : {90, 95}) {
        auto s = NewStone(7, q);
        ASSERT_TRUE(Inventory()->AddItem(s));
    }
    // Two held stacks that are full do not take more, whatever definition comes next.
    auto other = NewStone(8, 5);
    ASSERT_TRUE(Inventory()->AddItem(other));
    // The second stack has room for 99 - 86 = 13 of these 30, and the remaining 17 open a new
    // stack at the end, behind the other definition.
    auto s = NewStone(7, 30);
    ASSERT_TRUE(Inventory()->AddItem(s));
    EXPECT_EQ(StoneQuantities(), (std::vector<int>{99, 99, 5, 17}));
    auto more = NewStone(7, 5);
    Stone* raw = more.get();
    // Counted after the stone was made, because making one may itself take an object from the
    // pool.
    const std::size_t pooled = ItemCreator::Get()->PooledCount();
    ASSERT_TRUE(Inventory()->AddItem(more));
    EXPECT_EQ(StoneQuantities(), (std::vector<int>{99, 99, 5, 22}));
    EXPECT_EQ(ItemCreator::Get()->PooledCount(), pooled + 1) << "a stack that merged fully goes to the pool";
    EXPECT_EQ(ItemCreator::Get()->stonePool.back().get(), raw);

    auto none = NewStone(7, 0);
    ASSERT_TRUE(Inventory()->AddItem(none));
    EXPECT_EQ(StoneQuantities().size(), 4u) << "a stone of quantity 0 adds no stack";
    // Everything added is still there: 90 + 95 + 30 + 5 = 220, the same as 99 + 99 + 22. The five
    // stones of the other definition are not counted.
    EXPECT_EQ(Inventory()->CountStoneWithId("ST_7"), 220);
}

TEST_F(InventoryTest, AddingGivesIdsAndRefusesHeldIdsAndKindsItDoesNotKeep) {
    Equipment* e = AddEquipment(12);
    EXPECT_NE(e->Id(), 0);
    // Position 1 is the bag. The tests below use 2 for an item that is worn.
    EXPECT_EQ(e->Position(), 1);
    EXPECT_FALSE(Inventory()->AddItem(static_cast<Item*>(e))) << "the same object twice";

    // A different object with a different definition, so the held id is the only reason left to
    // refuse it.
    auto copy = std::make_unique<Equipment>();
    copy->SetData(data->Equipment(13));
    copy->SetId(e->Id());
    EXPECT_FALSE(Inventory()->AddItem(copy));
    EXPECT_NE(copy, nullptr) << "a refused item stays with the caller";

    // The inventory has no list for jewels, so the kind itself is refused and the equipment list
    // stays at one entry.
    auto jewel = std::make_unique<Jewel>();
    EXPECT_FALSE(Inventory()->AddItem(jewel));
    EXPECT_EQ(Inventory()->Equipments().size(), 1u);

    // Scripted draws: a held id is drawn again.
    Random::ScriptInts({e->Id(), 42});
    EXPECT_EQ(Inventory()->GenerateId(), 42);
    // Needed before the loop, which is meant to check the range of real draws and not of scripted
    // ones.
    Random::ClearScript();
    for (int i = 0; i < 2000; ++i) {
        const int id = Inventory()->GenerateId();
        ASSERT_TRUE(id >= 1 && id <= 9999999) << id;
    }
    // Id 0 stands for an item without an id, so it does not count as held.
    EXPECT_FALSE(Inventory()->ContainsId(0));
}

TEST_F(InventoryTest, SellingPaysTheItemsPriceOnlyForUnlockedBagItems) {
    Equipment* worn = AddEquipment(12, 5, 2);  // item level 14: 100 + 14 x 5
    Equipment* bag = AddEquipment(12, 5, 2);
    Equipment* locked = AddEquipment(13);
    // Position 2 means worn. Its price would equal that of the bag item, so the refusal below can
    // only come from the position.
    worn->SetPosition(2);
    locked->SetIsLocked(true);
    auto stones = NewStone(7, 30);
    Stone* stack = stones.get();
    Inventory()->AddItem(stones);

    std::vector<int> goldEvents;
    // The event carries the new balance, not the amount gained: 170 after the equipment, then 170
    // + 60 = 230 after the stones.
    const int sub = HeroWallet::onGoldChanged.Add([&](int gold) { goldEvents.push_back(gold); });
    EXPECT_FALSE(Inventory()->SellItem(worn));
    EXPECT_FALSE(Inventory()->SellItem(locked));
    EXPECT_TRUE(Inventory()->SellItem(bag));
    EXPECT_TRUE(Inventory()->SellItem(stack));  // 2 x 30
    EXPECT_EQ(User()->Wallet()->Gold(), 170 + 60);
    EXPECT_EQ(goldEvents, (std::vector<int>{170, 230}));
    EXPECT_EQ(Inventory()->Equipments().size(), 2u);
    EXPECT_TRUE(Inventory()->Stones().empty());
    EXPECT_FALSE(Inventory()->SellItem(bag)) << "a sold item is no longer held";
    // The callback writes to the local goldEvents by reference, so it has to be removed before
    // that vector goes out of scope.
    HeroWallet::onGoldChanged.Remove(sub);

    // This leaves room for 47 more before the int maximum, less than the base of 100 in this
    // item's price, so a plain addition would overflow.
    User()->Wallet()->SetGold(2147483600);
    Equipment* last = AddEquipment(12);
    EXPECT_TRUE(Inventory()->SellItem(last));
    EXPECT_EQ(User()->Wallet()->Gold(), 2147483647) << "the wallet saturates";
}

TEST_F(InventoryTest, RemovingAndConsumingReportFailureWithoutChangingAnything) {
    Equipment* locked = AddEquipment(12);
    locked->SetIsLocked(true);
    EXPECT_FALSE(Inventory()->RemoveInventoryItem(locked));
    locked->SetIsLocked(false);
    EXPECT_TRUE(Inventory()->RemoveInventoryItem(locked));
    EXPECT_TRUE(Inventory()->Equipments().empty());

    // The second text is the stone list. It holds 20 and 40 of definition 7 with a stack of
    // definition 8 between them, so a removal has to skip over another definition.
    Inventory()->SetInfo("", "7,1,0,1,20,0|8,2,0,1,5,0|7,3,0,1,40,0", "", "");
    ASSERT_EQ(StoneQuantities(), (std::vector<int>{20, 5, 40}));
    // Just 20 + 40 = 60 are held. The total has to be checked before the first stack is touched,
    // or a failed call would leave a part removed.
    EXPECT_FALSE(Inventory()->RemoveStone("ST_7", 61)) << "more than held";
    EXPECT_EQ(StoneQuantities(), (std::vector<int>{20, 5, 40})) << "nothing removed";
    // The first stack gives its 20 and disappears, and the third gives the other 30 and keeps 10
    // under its own id, 3.
    EXPECT_TRUE(Inventory()->RemoveStone("ST_7", 50));
    EXPECT_EQ(StoneQuantities(), (std::vector<int>{5, 10}));
    EXPECT_EQ(Inventory()->Stones()[1]->Id(), 3);
    EXPECT_FALSE(Inventory()->RemoveProp("PR_30", 1));
}

TEST_F(InventoryTest, FetchesListBagItemsInKindOrderWithoutClearing) {
    Equipment* sword = AddEquipment(12);
    Equipment* helm = AddEquipment(14);
    Equipment* worn = AddEquipment(13);
    worn->SetPosition(2);
    auto stone = NewStone(8, 3);
    Stone* rawStone = stone.get();
    Inventory()->AddItem(stone);
    auto prop = ItemCreator::Get()->GetItem<Prop>();
    prop->SetData(data->PropDef(30));
    prop->SetQuantity(2);
    Prop* rawProp = prop.get();
    Inventory()->AddItem(prop);
    auto shard = ItemCreator::Get()->GetItem<Shard>();
    Shard* rawShard = shard.get();
    Inventory()->AddItem(shard);

    // The null entry put in first shows that fetching appends to the list it is given and leaves
    // what is already there.
    std::vector<Item*> all{nullptr};
    Inventory()->FetchListItems(all, InventoryItemType::ALL);
    // The order goes by kind, not by time of adding: the shard was added last and still comes
    // before the stone. The worn item is left out of the bag.
    EXPECT_EQ(all, (std::vector<Item*>{nullptr, sword, helm, rawShard, rawStone, rawProp}));
    std::vector<Item*> none;
    Inventory()->FetchListItems(none, InventoryItemType::JEWEL);
    // No kind has the number 9; like the kind without a list above, it adds nothing and raises no
    // failure.
    Inventory()->FetchListItems(none, 9);
    EXPECT_TRUE(none.empty());

    std::vector<Equipment*> weapons;
    Inventory()->FetchListEquipmentWithSameType(1, weapons);
    EXPECT_EQ(weapons, (std::vector<Equipment*>{sword}));
    std::vector<Equipment*> equipped;
    Inventory()->FetchHeroEquippedItem(equipped);
    EXPECT_EQ(equipped, (std::vector<Equipment*>{worn}));
}

TEST_F(InventoryTest, ListTextsJoinItemStringsAndSkipEmptyPieces) {
    Inventory()->SetInfo("", "|7,1,0,1,5,0||7,2,0,1,6,0|8,3,1,1,7,1|", "", "");
    // The stacks of 5 and 6 share a definition and stay apart: merging happens in AddItem, while
    // reading a text keeps the stacks as they were stored.
    EXPECT_EQ(StoneQuantities(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(Inventory()->Text(InventoryManager::KEY_STONE), "7,1,0,1,5,0|7,2,0,1,6,0|8,3,1,1,7,1");
    Inventory()->SetInfo("", "", "", "");
    Inventory()->Save();
    // An empty list is written as an empty text. If the key were missing, the default "x" would
    // come back instead.
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_STONE, "x"), "");
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_SHARD, "x"), "");

    // The last text is the shard list. It is not read into items, so the save further down writes
    // an empty text for it.
    Inventory()->SetInfo("12,5,0,1,1,1,1,0,0,1;;;", "", "", "unparsed shard text");
    Inventory()->ClearAllData();
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_EQUIP), "");
    Inventory()->Save();
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_EQUIP), "12,5,0,1,1,1,1,0,0,1;;;")
        << "clearing empties the store, not the lists";
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_SHARD, "x"), "");
}

TEST_F(InventoryTest, UnreadableStoredLinesAreKeptAsideAndTheRestIsHeld) {
    LogErrors errors;
    const std::string good = "12,5,0,1,1,1,1,0,0,1;;;";
    const std::string bad[] = {"99,6,0,1,1,1,1,0,0,1;;;", "12,7,0,9,1,1,1,0,0,1;;;", "garbage",
                               "13,8,0,1,1,1,1,0,0;;;",           // nine fields
                               "12,9,0,1,1,1,1,0,0,1;4,15,x;;"};  // a damaged unpaired last piece
    const std::string text = good + "|" + bad[0] + "|" + bad[1] + "|" + bad[2] + "|" + bad[3] + "|" + bad[4];
    KeyValueStore::SetString(InventoryManager::KEY_EQUIP, text);
    // The first prop line has quantity 0 in its fifth field and is kept aside; the second has 4
    // and is held.
    KeyValueStore::SetString(InventoryManager::KEY_PROP, "30,8,0,1,0,1|30,9,0,1,4,1");
    Inventory()->Load();
    ASSERT_EQ(Inventory()->Equipments().size(), 1u);
    EXPECT_EQ(Inventory()->Equipments()[0]->Id(), 5);
    ASSERT_EQ(Inventory()->Props().size(), 1u);
    EXPECT_EQ(Inventory()->Props()[0]->Id(), 9);
    // The refused lines are joined in the order of the text, with the readable line left out and
    // each one unchanged.
    const std::string kept = bad[0] + "|" + bad[1] + "|" + bad[2] + "|" + bad[3] + "|" + bad[4];
    EXPECT_EQ(KeyValueStore::GetString("__INV_MNG_EQUIP__.bak"), kept);
    EXPECT_EQ(KeyValueStore::GetString("__INV_MNG_PROP__.bak"), "30,8,0,1,0,1");
    EXPECT_TRUE(errors.Contains("kept aside"));

    // Loading the same text again appends nothing; a new bad line is appended.
    Inventory()->Load();
    EXPECT_EQ(KeyValueStore::GetString("__INV_MNG_EQUIP__.bak"), kept);
    // The definition exists, but the 99 in the seventh field cannot be held, so this line joins
    // the earlier ones behind a '|'.
    KeyValueStore::SetString(InventoryManager::KEY_EQUIP, "14,1,0,1,1,1,99,0,0,1;;;");
    Inventory()->Load();
    EXPECT_EQ(KeyValueStore::GetString("__INV_MNG_EQUIP__.bak"), kept + "|14,1,0,1,1,1,99,0,0,1;;;");
    // Load replaces what was held before: the item with id 5 from the first text is gone, as the
    // new text has no line that can be held.
    EXPECT_TRUE(Inventory()->Equipments().empty());
}

// A stored line is held when the text format reads it (ignored parts and all) and
// kept aside only for what the game cannot hold.
TEST_F(InventoryTest, StoredLinesAreHeldUnlessTheyNameWhatTheGameCannotHold) {
    struct Case {
        const char* key;
        const char* line;
        const char* held;  // the text saved back; null: kept aside
    };
    // Surplus parts are dropped when the line is saved back: in "4,15,9" the properties are read
    // in pairs, so the 9 has no partner and "4,15" is left. A surplus piece still has to be a
    // number; with "4,15,x" the whole line is kept aside, as the test above shows.
    const Case cases[] = {
        {InventoryManager::KEY_EQUIP, "12,5,0,1,1,1,1,0,0,1;4,15,9;;", "12,5,0,1,1,1,1,0,0,1;4,15;;"},
        {InventoryManager::KEY_EQUIP, "12,5,0,1,1,1,1,0,0,1,3;;;;4,4", "12,5,0,1,1,1,1,0,0,1;;;"},
        {InventoryManager::KEY_STONE, "7,5,0,1,3,0,1", "7,5,0,1,3,0"},
        {InventoryManager::KEY_PROP, "30,5,0,1,3,0,,", "30,5,0,1,3,0"},
        {InventoryManager::KEY_EQUIP, "12,5,0,1,1,1,1,0,0,1;77,3;;", nullptr},  // unknown property
        {InventoryManager::KEY_EQUIP, "12,5,0,1,1,1,1,0,0,1;;", nullptr},       // a section missing
        {InventoryManager::KEY_STONE, "7,5,3,1,3,0", nullptr},                  // flag 3
        {InventoryManager::KEY_PROP, "30,5,0,1,0,0", nullptr},                  // nothing in the stack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Clears the key and the ".bak" text of the row before, which would otherwise be found
        // again by the checks below.
        KeyValueStore::DeleteAll();
        KeyValueStore::SetString(c.key, c.line);
        Inventory()->Load();
        Inventory()->Save();
        // A line that was kept aside leaves its list empty, so the save writes an empty text over
        // the key.
        EXPECT_EQ(KeyValueStore::GetString(c.key), c.held ? c.held : "");
        EXPECT_EQ(KeyValueStore::GetString(std::string(c.key) + ".bak"), c.held ? "" : c.line);
    }
}

TEST_F(InventoryTest, ItemsWhoseIdsRepeatAreKeptWithFreshIds) {
    LogErrors errors;
    // Id 5 three times across the lists, id 0 once; id 6 comes after the repeats, so
    // no fresh id may take it.
    KeyValueStore::SetString(InventoryManager::KEY_EQUIP,
                             "12,5,0,1,1,1,1,0,0,1;;;|13,5,1,1,2,1,1,0,0,1;4,15;;|14,0,0,1,3,1,1,0,0,1;;;");
    // Equipment comes before stones and props when repeats are settled, so the first equipment
    // keeps id 5, while the stone and the prop that also carry it get new ids.
    KeyValueStore::SetString(InventoryManager::KEY_STONE, "7,5,0,1,9,0|7,6,0,1,4,0");
    KeyValueStore::SetString(InventoryManager::KEY_PROP, "30,5,0,1,2,1");
    Inventory()->Load();

    ASSERT_EQ(Inventory()->Equipments().size(), 3u);
    ASSERT_EQ(Inventory()->Stones().size(), 2u);
    ASSERT_EQ(Inventory()->Props().size(), 1u);
    EXPECT_EQ(Inventory()->Equipments()[0]->Id(), 5) << "the first holder keeps its id";
    EXPECT_EQ(Inventory()->Stones()[1]->Id(), 6);
    std::set<int> ids;
    for (const auto& e : Inventory()->Equipments()) ids.insert(e->Id());
    for (const auto& st : Inventory()->Stones()) ids.insert(st->Id());
    for (const auto& p : Inventory()->Props()) ids.insert(p->Id());
    // Six items and six different ids: 5 and 6 are kept, and the second equipment, the one with id
    // 0, the first stone and the prop are renumbered.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids.count(0), 0u);
    // The renumbered items are the same items, and the bag shows every one of them.
    EXPECT_EQ(Inventory()->Equipments()[1]->Level(), 2);
    EXPECT_TRUE(Inventory()->Equipments()[1]->IsLocked());
    EXPECT_EQ(Inventory()->Stones()[0]->Quantity(), 9);
    std::vector<Item*> bag;
    Inventory()->FetchListItems(bag, InventoryItemType::ALL);
    EXPECT_EQ(bag.size(), 6u);
    // A repeated id is no reason to keep a line aside. The item is held under a new id, so nothing
    // is written to the second key or logged.
    EXPECT_FALSE(KeyValueStore::HasKey("__INV_MNG_EQUIP__.bak"));
    EXPECT_FALSE(KeyValueStore::HasKey("__INV_MNG_STONE__.bak"));
    EXPECT_FALSE(errors.Contains("kept aside"));

    // Saved and read again, the new ids stay.
    Inventory()->Save();
    const std::string saved = KeyValueStore::GetString(InventoryManager::KEY_EQUIP);
    Inventory()->Load();
    EXPECT_EQ(Inventory()->Text(InventoryManager::KEY_EQUIP), saved);
}

TEST_F(InventoryTest, ABigBagWithManyRepeatedIdsKeepsEveryItemUnderItsOwnId) {
    // 3000 stones over 40 ids and the id 0: the first holder of each id keeps it.
    std::string stones;
    for (int i = 0; i < 3000; ++i) {
        if (i) stones += '|';
        // Taking i modulo 41 gives the ids 0 to 40 over and over. The quantity runs from 1 to 90,
        // which stays below the cap and marks each line, so the order can be checked after
        // loading.
        stones += "7," + std::to_string(i % 41) + ",0,1," + std::to_string(1 + i % 90) + ",0";
    }
    KeyValueStore::SetString(InventoryManager::KEY_STONE, stones);
    // Set before Load, because the fresh ids are drawn while the lines are read.
    Random::Seed(11);
    Inventory()->Load();
    const auto& held = Inventory()->Stones();
    ASSERT_EQ(held.size(), 3000u);
    std::set<int> ids;
    for (size_t i = 0; i < held.size(); ++i) {
        ids.insert(held[i]->Id());
        // Every stone has the same definition, yet none are merged and none change place.
        EXPECT_EQ(held[i]->Quantity(), 1 + static_cast<int>(i) % 90);
        if (i >= 1 && i <= 40) {
            EXPECT_EQ(held[i]->Id(), static_cast<int>(i)) << "the first holder keeps its id";
        }
    }
    EXPECT_EQ(ids.size(), 3000u);
    EXPECT_EQ(ids.count(0), 0u);
    // The fresh ids are drawn in line order: the same seed gives the same bag.
    const std::string first = Inventory()->Text(InventoryManager::KEY_STONE);
    // Puts the generator back to the same start, so the second Load draws the same sequence.
    Random::Seed(11);
    Inventory()->Load();
    EXPECT_EQ(Inventory()->Text(InventoryManager::KEY_STONE), first);
}

TEST_F(InventoryTest, SavingLeavesOutItemsWithoutADefinition) {
    LogErrors errors;
    Equipment* e = AddEquipment(12);
    // No definition is set on this item. AddItem still takes it, so the list counts two, but a
    // stored line begins with the definition id and cannot be written without one.
    auto orphan = std::make_unique<Equipment>();
    Inventory()->AddItem(orphan);
    EXPECT_EQ(Inventory()->Equipments().size(), 2u);
    // The id was drawn at random when the item was added, so the expected text is put together
    // from the item itself.
    EXPECT_EQ(Inventory()->Text(InventoryManager::KEY_EQUIP), "12," + std::to_string(e->Id()) + ",0,1,1,1,1,0,0,0;;;");
    EXPECT_TRUE(errors.Contains("without a definition"));
}
