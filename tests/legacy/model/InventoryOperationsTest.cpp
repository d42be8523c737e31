// The first-generation inventory: wearing by item type (rings fill right first),
// stacking and taking materials, summing stats over the worn items.
#include <gtest/gtest.h>

#include "legacy/model/ItemStat.h"
#include "legacy/profile/GameInventory.h"
#include "tests/legacy/model/LegacyFixture.h"

namespace {

// The value doubles as a tag that tells items of the same template apart after they move between
// the bag and the slots.
ItemEquipmentData Equip(int templateId, int value = 1) {
    ItemEquipmentData e;
    e.templateId = templateId;
    e.basePs = ItemEquipmentData::Properties{{ItemStat::HITPOINT_POINT, value}};
    return e;
}

using Inventory = legacytest::ShippedTables;

TEST_F(Inventory, RingsFillTheRightHandFirstAndOtherTypesSwapWithTheBag) {
    GameInventory inv;
    inv.AddEquipItem(Equip(5014, 1));  // rings
    inv.AddEquipItem(Equip(5015, 2));
    inv.AddEquipItem(Equip(5014, 3));
    // Index 0 works each time because a worn item leaves the bag. Ring 1 goes to the right hand,
    // ring 2 to the left, and ring 3 then pushes ring 2 back into the bag. The address is taken
    // anew for each call, since wearing changes the bag.
    ASSERT_TRUE(inv.ReplaceEquipItem(&inv.equipItems[0]));
    EXPECT_EQ(inv.rightRing->GetBaseProperties(ItemStat::HITPOINT_POINT), 1);
    EXPECT_FALSE(inv.leftRing.has_value());
    ASSERT_TRUE(inv.ReplaceEquipItem(&inv.equipItems[0]));
    EXPECT_EQ(inv.leftRing->GetBaseProperties(ItemStat::HITPOINT_POINT), 2);
    ASSERT_TRUE(inv.ReplaceEquipItem(&inv.equipItems[0]));
    EXPECT_EQ(inv.leftRing->GetBaseProperties(ItemStat::HITPOINT_POINT), 3);
    ASSERT_EQ(inv.equipItems.size(), 1u);
    EXPECT_EQ(inv.equipItems[0].GetBaseProperties(ItemStat::HITPOINT_POINT), 2) << "the old left ring went back";

    inv.AddEquipItem(Equip(5001, 10));
    inv.AddEquipItem(Equip(5002, 20));
    // The bag holds ring 2, 5001 and 5002. Wearing index 1 takes out 5001, so index 1 is then
    // 5002, which sends 5001 to the end of the bag.
    ASSERT_TRUE(inv.ReplaceEquipItem(&inv.equipItems[1]));
    ASSERT_TRUE(inv.ReplaceEquipItem(&inv.equipItems[1]));
    EXPECT_EQ(inv.weapon->templateId, 5002);
    EXPECT_EQ(inv.equipItems.back().templateId, 5001);

    // Gloves have no first-generation slot; a record outside the bag is refused.
    inv.AddEquipItem(Equip(5018));
    const std::size_t before = inv.equipItems.size();
    EXPECT_FALSE(inv.ReplaceEquipItem(&inv.equipItems.back()));
    // 5008 fits the head slot, so its type is not the reason for the refusal.
    ItemEquipmentData stranger = Equip(5008);
    EXPECT_FALSE(inv.ReplaceEquipItem(&stranger));
    EXPECT_EQ(inv.equipItems.size(), before);

    // Worn order and sums: first entries only, enchantment not counted, empty slots skipped.
    inv.head = Equip(5008, 7);
    inv.head->basePs->push_back({ItemStat::HITPOINT_POINT, 100});
    inv.head->extraPs = ItemEquipmentData::Properties{{ItemStat::HITPOINT_POINT, 5}};
    inv.head->enchantP = {ItemStat::HITPOINT_POINT, 1000};
    inv.charm = ItemEquipmentData();  // without base properties: empty
    // 7 from the first base entry plus 5 from the first extra entry; the 100 and the 1000 are left
    // out.
    EXPECT_EQ(inv.head->GetTotalProperties(ItemStat::HITPOINT_POINT), 12);
    // Head 12, weapon 20, right ring 1 and left ring 3.
    EXPECT_EQ(inv.GetStat(ItemStat::HITPOINT_POINT), 12 + 20 + 1 + 3);
    const auto& worn = inv.GetEquippedItems();
    ASSERT_EQ(worn.size(), 4u);
    // The list points at the slots' own items, not at copies, so an entry must not be used once
    // its slot has been emptied.
    EXPECT_EQ(worn[0], &*inv.head);
    EXPECT_EQ(&worn, &inv.GetEquippedItems());

    // This points into the slot itself, so it no longer refers to a live item after the unload.
    const ItemEquipmentData* headPtr = &*inv.head;
    inv.Unload(headPtr);
    EXPECT_FALSE(inv.head.has_value());
    EXPECT_EQ(inv.equipItems.back().templateId, 5008);
}

TEST_F(Inventory, SameTypeLookupAndTheRingRule) {
    GameInventory inv;
    inv.rightRing = Equip(5014);
    const ItemEquipmentData ring = Equip(5015);
    EXPECT_EQ(inv.GetItemWithSameTypeAs(ring, false), nullptr) << "one ring slot is still free";
    EXPECT_EQ(inv.GetItemWithSameTypeAs(ring, true), &*inv.rightRing);
    inv.leftRing = Equip(5014);
    // With both hands full the flag picks the hand: false finds the right ring, true the left one,
    // which is also the ring that wearing a third one swaps out.
    EXPECT_EQ(inv.GetItemWithSameTypeAs(ring, false), &*inv.rightRing);
    EXPECT_EQ(inv.GetItemWithSameTypeAs(ring, true), &*inv.leftRing);
    inv.shield = Equip(5005);
    // 5005 and 5006 are different templates, so the match goes by item type.
    EXPECT_EQ(inv.GetItemWithSameTypeAs(Equip(5006), false), &*inv.shield);
    EXPECT_EQ(inv.GetItemWithSameTypeAs(Equip(5001), false), nullptr);
}

TEST_F(Inventory, MaterialsStackToTheirCapAndAreTakenInListOrder) {
    GameInventory inv;
    // Put in directly to start from a nearly full stack. Of the 7 added next, 4 fill it to the cap
    // of 999 and 3 open a new stack.
    inv.miscItems.push_back(ItemMiscData(1001, 1, 995));
    inv.AddMiscItem(ItemMiscData(1001, 1, 7));
    ASSERT_EQ(inv.miscItems.size(), 2u);
    EXPECT_EQ(inv.miscItems[0].quantity, 999);
    EXPECT_EQ(inv.miscItems[1].quantity, 3);
    inv.AddMiscItem(ItemMiscData(1001, 1, 2));
    EXPECT_EQ(inv.miscItems.size(), 2u) << "fits into the existing stacks";
    EXPECT_EQ(inv.miscItems[1].quantity, 5);
    EXPECT_EQ(inv.GetCountOfMiscItemWithId(1001), 1004);

    GameInventory take;
    take.miscItems = {ItemMiscData(1002, 1, 3), ItemMiscData(1003, 1, 9), ItemMiscData(1002, 1, 4)};
    // The first stack gives its 3 and disappears, and the later one gives 2 of its 4. The 1003
    // stack between them is untouched.
    take.RemoveMiscItem(1002, 5);
    ASSERT_EQ(take.miscItems.size(), 2u);
    EXPECT_EQ(take.miscItems[1].quantity, 2);
    // Asking for more than the 2 that are left takes those and stops.
    take.RemoveMiscItem(1002, 50);
    ASSERT_EQ(take.miscItems.size(), 1u);
    EXPECT_EQ(take.miscItems[0].templateId, 1003);

    // A locked stack refuses removal until the flag is cleared.
    take.miscItems[0].isLocked = true;
    EXPECT_FALSE(take.RemoveInventoryItem(&take.miscItems[0]));
    take.miscItems[0].isLocked = false;
    EXPECT_TRUE(take.RemoveInventoryItem(&take.miscItems[0]));

    ItemMiscData stack(1001, 1, 998);
    // Only 1 fits below the cap, and the return value is the rest that did not. The sum of
    // 2000000998 still fits into 32 bits.
    EXPECT_EQ(stack.AddQuantity(2000000000), 2000000000 - 1);
    EXPECT_EQ(stack.quantity, 999);
}

}  // namespace
