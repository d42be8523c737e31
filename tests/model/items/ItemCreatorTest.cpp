/*
 * Exercises the object pool behind ItemCreator::Get(): objects given up through AddItemToPool come
 * back from GetItem in the order they went in, with their fields at default values. Ownership
 * moves both ways by unique_ptr, so the tests keep raw pointers or check field values to tell what
 * they got back. The shared fixture data supplies the records that a used item points to.
 */
#include <gtest/gtest.h>

#include "model/items/ItemCreator.h"
#include "model/items/fixture/RecordsFixture.h"

namespace {
class ItemCreatorTest : public RecordsTest {};
}  // namespace

TEST_F(ItemCreatorTest, HandsOutPooledObjectsFirstInFirstOut) {
    ItemCreator* pool = ItemCreator::Get();
    ASSERT_NE(pool, nullptr);
    auto fresh = pool->GetItem<Equipment>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Id(), 0);
    EXPECT_EQ(fresh->Position(), 0);

    auto a = std::make_unique<Equipment>();
    auto b = std::make_unique<Equipment>();
    // The raw pointers must be taken before the moves, which leave a and b empty; they serve
    // purely for comparing identity.
    Equipment* rawA = a.get();
    Equipment* rawB = b.get();
    a->SetId(5);
    pool->AddItemToPool(std::move(a));
    pool->AddItemToPool(std::move(b));
    EXPECT_EQ(pool->GetItem<Equipment>().get(), rawA);
    EXPECT_EQ(pool->GetItem<Equipment>().get(), rawB);
    EXPECT_EQ(pool->GetItem<Stone>().get() != nullptr, true);
}

TEST_F(ItemCreatorTest, AHandedOutObjectInheritsNothingFromItsLastUse) {
    ItemCreator* pool = ItemCreator::Get();
    auto used = std::make_unique<Equipment>();
    // These values differ from a new object's, so a leftover would show in the checks below.
    used->SetId(77);
    used->SetPosition(2);
    used->SetIsLocked(true);
    used->SetSellable(true);
    used->SetData(data->Equipment(12));
    used->SetLevel(9);
    used->SetGrade(data->grades.At(1));
    used->SetRarity(data->rarities.At(5));
    used->EnchantProperties() = {{data->properties.Get(1), 4}};
    used->ExtraProperties() = {{data->properties.Get(2), 4}};
    pool->AddItemToPool(std::move(used));

    auto again = pool->GetItem<Equipment>();
    EXPECT_EQ(again->Id(), 0);
    EXPECT_EQ(again->Position(), 0);
    EXPECT_FALSE(again->IsLocked());
    EXPECT_FALSE(again->Sellable());
    EXPECT_EQ(again->Data(), nullptr);
    EXPECT_EQ(again->Level(), 0);
    EXPECT_EQ(again->Rarity(), nullptr);
    EXPECT_FALSE(again->HasEnchantProperties());
    EXPECT_FALSE(again->HasExtraProperties());

    auto stack = std::make_unique<Prop>();
    stack->SetQuantity(40);
    stack->SetIsLocked(true);
    pool->AddItemToPool(std::move(stack));
    auto prop = pool->GetItem<Prop>();
    EXPECT_EQ(prop->Quantity(), 0);
    EXPECT_FALSE(prop->IsLocked());
}
