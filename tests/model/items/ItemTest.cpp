/*
 * Checks the arithmetic of the item classes on objects built directly from the fixture's records:
 * stack clamping, item level, property sums and prices.
 */
#include <gtest/gtest.h>

#include "model/items/Equipment.h"
#include "model/items/Jewel.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"
#include "model/items/fixture/RecordsFixture.h"

namespace {
class ItemTest : public RecordsTest {};
}  // namespace

TEST_F(ItemTest, AddingToAStackClampsAtTheCapAndReturnsTheOverflow) {
    // 95 + 10 is 105, so the stack stops at 99 and 6 comes back. Adding 0 to 120 still trims it
    // and returns 21. There is no lower bound: 10 - 15 leaves -5. The last row exceeds the int
    // range before clamping, so the sum needs a wider type.
    struct Case {
        int start, add, quantity, overflow;
    } const cases[] = {
        {95, 10, 99, 6},  {95, 4, 99, 0}, {120, 0, 99, 21},
        {10, -15, -5, 0}, {0, 99, 99, 0}, {98, 2147483647, 99, 2147483646},
    };
    for (const Case& c : cases) {
        Stone stone;
        stone.SetData(data->StoneDef(7));  // cap 99
        stone.SetQuantity(c.start);
        EXPECT_EQ(stone.AddQuantity(c.add), c.overflow) << c.start << " + " << c.add;
        EXPECT_EQ(stone.Quantity(), c.quantity) << c.start << " + " << c.add;
    }
    Stone uncapped;
    uncapped.SetQuantity(500);
    EXPECT_EQ(uncapped.Quantity(), 500) << "setting the quantity does not clamp";
}

TEST_F(ItemTest, ItemLevelAndPropertyTotals) {
    Equipment e;
    e.SetGrade(data->grades.GetGradeWithValue(3));
    e.SetLevel(10);
    // The expected levels fit (grade - 1) * 10 + level - 1, here 20 + 9.
    EXPECT_EQ(e.GetILevel(), 29);
    e.SetGrade(data->grades.GetGradeWithValue(1));
    e.SetLevel(15);
    EXPECT_EQ(e.GetILevel(), 14);
    e.SetLevel(1);
    EXPECT_EQ(e.GetILevel(), 0);

    const ItemProperty* p5 = data->properties.Get(5);
    const ItemProperty* p6 = data->properties.Get(6);
    e.BaseProperties() = {{p5, 12}, {p6, 1}};
    e.ExtraProperties() = {{p5, 5}};
    EXPECT_EQ(e.GetTotalPropertyValue(5), 17) << "no enchant array still sums base and extra";
    e.EnchantProperties() = {{p5, 3}, {p5, 4}};
    EXPECT_EQ(e.GetTotalPropertyValue(5), 24) << "a property present twice counts twice";
    EXPECT_EQ(e.GetBaseValue(6), 1);
    EXPECT_EQ(e.GetTotalPropertyValue(9), 0);
    // Each list sums in 16 bits; saved values at the top of the int range wrap there too.
    e.EnchantProperties() = {{p5, 65535}, {p5, 2}, {p5, 2147483647}, {p5, -2147483647 - 1}};
    // The two int extremes keep only their low 16 bits, 65535 and 0. The sum is 131072, which
    // wraps to 0.
    EXPECT_EQ(e.GetEnchantPropertyValue(5), (65535 + 2 + 65535 + 0) % 65536);

    Equipment bare;
    EXPECT_EQ(bare.ExtraOptionsCount(), 0);
    EXPECT_FALSE(bare.HasExtraProperties());
    EXPECT_FALSE(bare.HasBaseProperties());
    EXPECT_EQ(bare.GetILevel(), 0) << "no grade, no item level";
}

TEST_F(ItemTest, NoKindHasAnItemPrice) {
    Equipment e;
    Stone s;
    Prop p;
    Shard sh;
    Jewel j;
    // The element type is spelled out because five different pointer types give no common type to
    // deduce.
    for (const Item* item : std::initializer_list<const Item*>{&e, &s, &p, &sh, &j}) {
        EXPECT_EQ(item->GoldPrice(), 0);
        EXPECT_EQ(item->GemPrice(), 0);
    }
}
