/*
 * Exercises the worn-item slots of the user's hero together with the item inventory behind them.
 * An item at position 1 lies in the bag and one at position 2 is worn, and a slot lookup has to
 * agree with that number. A helper plants items in the inventory, the tests then wear, unload,
 * remove or reload them, and both the slot and the position are compared. Slots hand out plain
 * pointers, so once the item objects are replaced the slots must be rebuilt.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/hero/HeroInventory.h"
#include "model/items/ItemCreator.h"
#include "model/items/fixture/RecordsFixture.h"
#include "platform/store/KeyValueStore.h"

namespace {

class HeroInventoryTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        Start();
        slots = User()->Inventory();
    }
    // Builds a level 1 item whose single base property is id 5 with value 10, which keeps the
    // expected sums easy to count. The position is written after AddItem, so a test can plant an
    // item that already claims to be worn (2) without going through the slots.
    Equipment* Add(int defId, int rarity = 1, int position = 1) {
        auto e = ItemCreator::Get()->GetItem<Equipment>();
        e->SetData(data->Equipment(defId));
        e->SetGrade(data->grades.At(0));
        e->SetRarity(data->rarities.Get(rarity));
        e->SetLevel(1);
        e->BaseProperties() = {{data->properties.Get(5), 10}};
        Equipment* raw = e.get();
        EXPECT_TRUE(Inventory()->AddItem(e));
        raw->SetPosition(static_cast<uint8_t>(position));
        return raw;
    }
    HeroInventory* slots = nullptr;
};

}  // namespace

TEST_F(HeroInventoryTest, WearingMovesTheOldItemToTheBagAndSavesTheInventory) {
    Equipment* sword = Add(12);
    Equipment* axe = Add(13);
    EXPECT_TRUE(slots->ReplaceEquippedItem(sword));
    EXPECT_EQ(slots->PrimaryWeapon(), sword);
    EXPECT_EQ(sword->Position(), 2);
    // Overwrites the saved text, so that the comparison below can hold only if wearing the axe
    // saves again.
    KeyValueStore::SetString(InventoryManager::KEY_EQUIP, "stale");
    EXPECT_TRUE(slots->ReplaceEquippedItem(axe));
    EXPECT_EQ(slots->GetEquippedEquipmentWithType(1), axe);
    EXPECT_EQ(sword->Position(), 1);
    EXPECT_EQ(axe->Position(), 2);
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_EQUIP), Inventory()->Text(InventoryManager::KEY_EQUIP))
        << "the new positions are stored";

    EXPECT_FALSE(slots->Unload(sword)) << "another item is worn in that slot";
    EXPECT_EQ(slots->PrimaryWeapon(), axe);
    EXPECT_TRUE(slots->Unload(axe));
    EXPECT_EQ(slots->PrimaryWeapon(), nullptr);
    EXPECT_EQ(axe->Position(), 1);
}

TEST_F(HeroInventoryTest, ItemsOfNoValidTypeAreRefused) {
    // The character after "ET_" picks the id: '0' gives 90, and the '1' of "ET_10" gives 91.
    for (const char* type : {"ET_0", "ET_10"}) {
        data->items.equipmentDatas.push_back(std::make_unique<EquipmentData>());
        auto* def = data->items.equipmentDatas.back().get();
        def->id = type[3] == '0' ? 90 : 91;
        def->equipmentTypeId = type;
    }
    Equipment odd;
    odd.SetData(data->Equipment(90));
    EXPECT_FALSE(slots->ReplaceEquippedItem(&odd));
    EXPECT_FALSE(slots->Unload(&odd));
    odd.SetData(data->Equipment(91));
    EXPECT_FALSE(slots->ReplaceEquippedItem(&odd));
    EXPECT_EQ(slots->GetEquippedEquipmentWithType(0), nullptr);
    EXPECT_EQ(slots->GetEquippedEquipmentWithType(10), nullptr);
}

TEST_F(HeroInventoryTest, SumsAndCountsOverTheWornItems) {
    EXPECT_EQ(slots->GetPropertyValue(5), 0);
    EXPECT_EQ(slots->CountEquipmentWithRarity(4), 0);
    slots->ReplaceEquippedItem(Add(12, 4));
    slots->ReplaceEquippedItem(Add(14, 4));
    slots->ReplaceEquippedItem(Add(15, 5));
    // Carries the same property and rarity as worn items, so counting the bag would give 40
    // instead of 30 and 3 instead of 2.
    Add(13, 4);  // in the bag
    EXPECT_EQ(slots->GetPropertyValue(5), 30);
    EXPECT_EQ(slots->CountEquipmentWithRarity(4), 2);
    EXPECT_EQ(slots->CountEquipmentWithRarity(5), 1);
}

TEST_F(HeroInventoryTest, RebuildingPutsTheLaterOfTwoWornItemsInTheSlotAndTheEarlierInTheBag) {
    Equipment* first = Add(12, 1, 2);
    Equipment* helm = Add(14, 1, 2);
    Equipment* second = Add(13, 1, 2);
    // All three items claim position 2, but none was put on through the slots. 12 and 13 compete
    // for the weapon slot and the one added later wins; 14 goes to a different slot and is
    // unaffected.
    slots->LoadInventory();
    EXPECT_EQ(slots->PrimaryWeapon(), second);
    EXPECT_EQ(slots->Helm(), helm);
    EXPECT_EQ(first->Position(), 1);
    EXPECT_EQ(second->Position(), 2);
}

TEST_F(HeroInventoryTest, AWornItemThatLeavesTheInventoryLeavesItsSlot) {
    Equipment* sword = Add(12);
    ASSERT_TRUE(slots->ReplaceEquippedItem(sword));
    ASSERT_TRUE(Inventory()->RemoveInventoryItem(sword));
    EXPECT_EQ(slots->PrimaryWeapon(), nullptr);

    Equipment* helm = Add(14);
    ASSERT_TRUE(slots->ReplaceEquippedItem(helm));
    // The id is copied because the reload below replaces the objects, after which this pointer
    // must not be read.
    const int helmId = helm->Id();
    Inventory()->Load();  // the item objects are replaced
    EXPECT_EQ(slots->Helm(), nullptr);
    // The reload emptied the slot, but the saved position is still 2, and from that the rebuild
    // finds the helm again.
    slots->LoadInventory();
    ASSERT_NE(slots->Helm(), nullptr);
    EXPECT_EQ(slots->Helm()->Id(), helmId);
    EXPECT_EQ(slots->Helm()->Position(), 2);
}
