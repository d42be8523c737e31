// Item generation: option counts, item levels, chest items (level, grade, rarity,
// distinct extras and their value ranges), random equipment, shop stock and the
// property-pool draws forging uses.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/data/shop/ShopItemData.h"
#include "model/data/shop/ShopItemPoolData.h"
#include "model/items/EconomyFixture.h"
#include "model/items/Equipment.h"
#include "model/items/ItemCreator.h"
#include "model/items/ItemGenerator.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"

namespace {

class ItemGeneratorTest : public EconomyTest {
protected:
    void SetUp() override {
        gen = ItemGenerator::Get();
        ASSERT_NE(gen, nullptr);
    }
    // A chest whose only entry is the sword, at one item level and option count.
    TreasureChestData* SwordChest(int lv, int minOptions, int maxOptions) {
        TreasureChestData* c = data.Chest("CH_SWORD_" + std::to_string(data.chests.Count()), 0);
        TreasureChestEquipmentItemChance e;
        e.itemCodeId = "EQ_SWORD";
        e.chance = 1;
        c->equipmentChances.push_back(e);
        c->minTreasureEquiplevel = lv;
        c->maxTreasureEquipLevel = lv;
        c->minOptions = minOptions;
        c->maxOptions = maxOptions;
        return c;
    }
    std::unique_ptr<Equipment> ChestEquipment(const TreasureChestData& c, int magicFind = 0) {
        std::unique_ptr<Item> item = gen->GenerateItemFromTreasureChest(c, magicFind);
        auto* eq = dynamic_cast<Equipment*>(item.get());
        if (!eq) return nullptr;
        // Ownership is passed on only after the cast succeeded; with another item type the
        // original unique_ptr still frees the object. Releasing before wrapping prevents two
        // owners.
        item.release();
        return std::unique_ptr<Equipment>(eq);
    }
    ItemGenerator* gen = nullptr;
};

}  // namespace

TEST_F(ItemGeneratorTest, OptionCountWalksFromTheTopCount) {
    // A minimum at or above the maximum is returned as it is.
    EXPECT_EQ(gen->GetEquipmentOptionCount(2, 2, 0), 2);
    EXPECT_EQ(gen->GetEquipmentOptionCount(3, 1, 0), 3);
    struct Case {
        int magicFind;
        float roll;
        int want;
    };
    // Weights 100 and 50 (m = 0) or 100 and 100 (m = 1000); the sum itself gives min.
    const Case cases[] = {{0, 0.0f, 1},   {0, 49.9f, 1},    {0, 50.0f, 0},     {0, 149.9f, 0},
                          {0, 150.0f, 0}, {1000, 99.9f, 1}, {1000, 100.0f, 0}, {1000, 200.0f, 0}};
    // The walk starts at count 1 with weight 50, so 49.9 gives one option and 50 falls through to
    // count 0. Magic find scales the weights above count 0 by 1 + m / 1000, so 1000 doubles the 50
    // while the 100 stays.
    for (const Case& k : cases) {
        Random::ScriptFloats({k.roll});
        EXPECT_EQ(gen->GetEquipmentOptionCount(0, 1, k.magicFind), k.want) << k.magicFind << " " << k.roll;
    }
    // Seven options win only below the top weight 0.01 of a sum of 171.51.
    Random::ScriptFloats({0.0099f});
    EXPECT_EQ(gen->GetEquipmentOptionCount(0, 7, 0), 7);
    // Just past the top weight the walk moves to the next count down, not to the minimum.
    Random::ScriptFloats({0.0101f});
    EXPECT_EQ(gen->GetEquipmentOptionCount(0, 7, 0), 6);
}

TEST_F(ItemGeneratorTest, ItemLevelFollowsTheUnlockedMonsterBand) {
    struct Case {
        int unlocked, low, high;
    };
    // Bands end at multiples of six: unlock levels 7 to 12 give item levels 6 to 12. The low end
    // is the previous multiple, but at least 1, and an unlock level of 0 falls into the first
    // band.
    for (const Case& k : {Case{0, 1, 6}, Case{1, 1, 6}, Case{6, 1, 6}, Case{7, 6, 12}, Case{12, 6, 12},
                          Case{13, 12, 18}, Case{48, 42, 48}}) {
        // Both values lie far outside the band, so clamping makes the first call return its low
        // end and the second its high end.
        Random::ScriptInts({-1000, 1000});
        EXPECT_EQ(ItemGenerator::GetItemLevelBaseOnUnlocked(k.unlocked), k.low) << k.unlocked;
        EXPECT_EQ(ItemGenerator::GetItemLevelBaseOnUnlocked(k.unlocked), k.high) << k.unlocked;
    }
}

TEST_F(ItemGeneratorTest, ChestEquipmentLevelAndGradeComeFromOneItemLevel) {
    struct Case {
        int lv, level, grade;
    };
    // The tens of the item level plus one give the grade, the units plus one the level: 23 is
    // level 4 of grade 3, and 79 is level 10 of grade 8. GetILevel must lead back to the same
    // number.
    for (const Case& k : {Case{0, 1, 1}, Case{9, 10, 1}, Case{10, 1, 2}, Case{23, 4, 3}, Case{79, 10, 8}}) {
        auto eq = ChestEquipment(*SwordChest(k.lv, 0, 0));
        ASSERT_NE(eq, nullptr) << k.lv;
        EXPECT_EQ(eq->Level(), k.level) << k.lv;
        EXPECT_EQ(eq->Grade()->GradeValue(), k.grade) << k.lv;
        EXPECT_EQ(eq->GetILevel(), k.lv);
        EXPECT_EQ(eq->Rarity()->OptionCount(), 0);
        EXPECT_EQ(eq->CurrentDurability(), 40);
        EXPECT_EQ(eq->RepairState(), EquipmentRepairStateEnum::REPAIRABLE);
        EXPECT_TRUE(eq->ExtraProperties().empty());
    }
}

TEST_F(ItemGeneratorTest, ChestEquipmentOfItemLevel23WithTwoOptionsStaysInItsRanges) {
    // A fixed seed makes the 200 random items the same in every run.
    Random::Seed(11);
    TreasureChestData* c = SwordChest(23, 2, 2);
    for (int i = 0; i < 200; ++i) {
        auto eq = ChestEquipment(*c);
        ASSERT_NE(eq, nullptr);
        ASSERT_EQ(eq->BaseProperties().size(), 1u);
        // [5, 6) then ten draws of [6, 7] and [7, 8], then three of [8, 9].
        EXPECT_GE(eq->BaseProperties()[0].Value(), 159);
        // The bounds are the sums of the draws: 5 + 60 + 70 + 24 = 159 at the lowest, 5 + 70 + 80
        // + 27 = 182 at the highest.
        EXPECT_LE(eq->BaseProperties()[0].Value(), 182);
        ASSERT_EQ(eq->ExtraProperties().size(), 2u);
        EXPECT_EQ(eq->Rarity()->OptionCount(), 2);
        EXPECT_NE(eq->ExtraProperties()[0].Property(), eq->ExtraProperties()[1].Property());
        for (const ItemPropertyValue& v : eq->ExtraProperties()) {
            EXPECT_LE(v.Property()->MinLevelAppear(), 23);
            EXPECT_GT(v.Property()->PoolChance(), 0);
            // floor(1.1 x [73, 113]), the extra roll at level 2 of grade 3.
            EXPECT_GE(v.Value(), 80);
            // 1.1 x 73 = 80.3 and 1.1 x 113 = 124.3, both rounded down.
            EXPECT_LE(v.Value(), 124);
        }
        // Giving the item back lets later rounds run on reused objects, so leftovers would break
        // the ranges or counts. The move empties eq, so this has to come last.
        ItemCreator::Get()->AddItemToPool(std::move(eq));
    }
}

TEST_F(ItemGeneratorTest, ExtrasAreDrawnOnlyFromPropertiesOpenAtThePoolLevel) {
    Random::Seed(3);
    // Item level 1 opens properties 0 and 1 only: two options take both.
    TreasureChestData* c = SwordChest(1, 2, 2);
    for (int i = 0; i < 20; ++i) {
        auto eq = ChestEquipment(*c);
        ASSERT_EQ(eq->ExtraProperties().size(), 2u);
        // A set is compared because the two properties may be drawn in either order.
        std::set<int> ids = {eq->ExtraProperties()[0].Property()->Id(), eq->ExtraProperties()[1].Property()->Id()};
        EXPECT_EQ(ids, (std::set<int>{0, 1}));
    }
    // Three options at level 1: the pool runs dry; the rarity follows what was drawn.
    auto short3 = ChestEquipment(*SwordChest(1, 3, 3));
    EXPECT_EQ(short3->ExtraProperties().size(), 2u);
    EXPECT_EQ(short3->Rarity()->OptionCount(), 2);
}

TEST_F(ItemGeneratorTest, ManyChestRollsRespectTheChestsOptionBounds) {
    Random::Seed(99);
    TreasureChestData* c = SwordChest(30, 1, 4);
    std::vector<int> seen(8, 0);
    for (int i = 0; i < 3000; ++i) {
        auto eq = ChestEquipment(*c, 500);
        const int n = static_cast<int>(eq->ExtraProperties().size());
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 4);
        ASSERT_EQ(eq->Rarity()->OptionCount(), n);
        ++seen[static_cast<std::size_t>(n)];
        ItemCreator::Get()->AddItemToPool(std::move(eq));
    }
    // Weights 75, 18.75, 8.25, 3.75 (x1.5): counts fall off from 1 to 4.
    EXPECT_GT(seen[1], seen[2]);
    // The four weights sum to 105.75, so 3000 rolls give about 2128, 532, 234 and 106; the gaps
    // are wide enough for a strict comparison.
    EXPECT_GT(seen[2], seen[3]);
    EXPECT_GT(seen[3], seen[4]);
}

TEST_F(ItemGeneratorTest, StackableAndShardEntriesAndMissingDefinitions) {
    // The entry goes into the stackable list whatever the code names, so the item kind has to come
    // from the code's definition.
    auto stackChest = [&](const char* code, int quantity) {
        TreasureChestData* c = data.Chest(std::string("CH_") + code, 0);
        TreasureChestStackableItemChance e;
        e.itemCodeId = code;
        e.chance = 1;
        e.quantity = quantity;
        c->stackableChances.push_back(e);
        return c;
    };
    std::unique_ptr<Item> stone = gen->GenerateItemFromTreasureChest(*stackChest("ST_A", 150), 0);
    ASSERT_NE(dynamic_cast<Stone*>(stone.get()), nullptr);
    EXPECT_EQ(static_cast<Stone*>(stone.get())->Quantity(), 150);  // not capped at 99
    EXPECT_EQ(static_cast<Stone*>(stone.get())->Data()->CodeId(), "ST_A");
    std::unique_ptr<Item> prop = gen->GenerateItemFromTreasureChest(*stackChest("PR_A", 2), 0);
    ASSERT_NE(dynamic_cast<Prop*>(prop.get()), nullptr);
    EXPECT_EQ(static_cast<Prop*>(prop.get())->Quantity(), 2);
    // A shard, an unknown code and equipment in the stackable list all end in null instead of a
    // wrong item, so callers must expect null.
    EXPECT_EQ(gen->GenerateItemFromTreasureChest(*stackChest("SH_A", 1), 0), nullptr);
    EXPECT_EQ(gen->GenerateItemFromTreasureChest(*stackChest("NOPE", 1), 0), nullptr);
    EXPECT_EQ(gen->GenerateItemFromTreasureChest(*stackChest("EQ_SWORD", 1), 0), nullptr);

    TreasureChestData* shardChest = data.Chest("CH_SHARD", 0);
    TreasureChestShardItemChance shard;
    shard.itemCodeId = "SH_A";
    shard.chance = 1;
    shardChest->shardChances.push_back(shard);
    EXPECT_EQ(gen->GenerateItemFromTreasureChest(*shardChest, 0), nullptr);

    // The overload by code finds CH_ST_A because the lambda registered that chest above.
    EXPECT_NE(gen->GenerateItemFromTreasureChest("CH_ST_A", 0), nullptr);
    EXPECT_EQ(gen->GenerateItemFromTreasureChest("CH_MISSING", 0), nullptr);
}

TEST_F(ItemGeneratorTest, HeroLevelChestTakesTheLevelFromProgress) {
    TreasureChestData* c = SwordChest(70, 0, 0);
    // With this flag the chest's own level of 70 must be ignored; an item built from it would fail
    // the upper bound of 6.
    c->useHeroLevel = true;
    Random::Seed(5);
    for (int i = 0; i < 50; ++i) {
        auto eq = ChestEquipment(*c);
        // No user record: the unlock level counts as 1, item levels 1..6.
        EXPECT_GE(eq->GetILevel(), 1);
        EXPECT_LE(eq->GetILevel(), 6);
    }
}

TEST_F(ItemGeneratorTest, RandomEquipmentAtHeroLevelOrAtGradeAndLevel) {
    auto eq = gen->GenerateRandomizeEquipmentWithType(1, 25, 1);
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->Data()->CodeId(), "EQ_SWORD");
    // Here the units of 25 give level 5 directly. A chest adds one to the units, so item level 25
    // there would mean level 6; the grade is 3 either way.
    EXPECT_EQ(eq->Level(), 5);
    EXPECT_EQ(eq->Grade()->GradeValue(), 3);
    ASSERT_EQ(eq->ExtraProperties().size(), 1u);
    EXPECT_LE(eq->ExtraProperties()[0].Property()->MinLevelAppear(), 25);

    struct Case {
        int level, wantLevel;
    };
    // The requested level is held within 1 to 15: 20 becomes 15 and 0 becomes 1.
    for (const Case& k : {Case{20, 15}, Case{0, 1}, Case{7, 7}}) {
        auto g = gen->GenerateRandomizeEquipmentWithTypeGradeLevel(3, 2, k.level, 0);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Data()->CodeId(), "EQ_HELM");
        EXPECT_EQ(g->Level(), k.wantLevel) << k.level;
        EXPECT_EQ(g->Grade()->GradeValue(), 2);
        EXPECT_EQ(g->BaseProperties().size(), 2u);
    }
    // Grade 1: the pool opens at level 1, so two options can only be properties 0 and 1.
    auto low = gen->GenerateRandomizeEquipmentWithTypeGradeLevel(3, 1, 5, 2);
    ASSERT_EQ(low->ExtraProperties().size(), 2u);
    for (const auto& v : low->ExtraProperties()) EXPECT_LE(v.Property()->Id(), 1);
    EXPECT_EQ(gen->GenerateRandomizeEquipmentWithType(4, 10, 0), nullptr);  // no armor definition
}

TEST_F(ItemGeneratorTest, PropertyPoolDraws) {
    std::vector<ItemProperty*> pool;
    EXPECT_EQ(ItemGenerator::GetPropertyFromPool(pool), nullptr);
    ItemProperty a, b;
    a.poolChance = 10;
    b.poolChance = 30;
    pool = {&a};
    Random::ScriptInts({5});
    EXPECT_EQ(ItemGenerator::GetPropertyFromPool(pool), &a);
    // The single entry is taken without a draw: the scripted 5 is still waiting.
    pool = {&a, &b};
    // 5 lies below a's weight of 10, so a wins; had the single-entry call used it up, this result
    // would be left to chance.
    EXPECT_EQ(ItemGenerator::GetPropertyFromPool(pool), &a);
    // The draw runs over the total weight 40: 0 to 9 belong to a and 10 to 39 to b, so these
    // values test both sides of the border and the end.
    Random::ScriptInts({9, 10, 39});
    EXPECT_EQ(ItemGenerator::GetPropertyFromPool(pool), &a);
    EXPECT_EQ(ItemGenerator::GetPropertyFromPool(pool), &b);
    EXPECT_EQ(ItemGenerator::GetPropertyFromPool(pool), &b);
    // With no weight at all no entry can win the walk, and the last one is returned.
    a.poolChance = 0;
    b.poolChance = 0;
    EXPECT_EQ(ItemGenerator::GetPropertyFromPool(pool), &b);
}

TEST_F(ItemGeneratorTest, NewExtraForAnItemSkipsWhatItHas) {
    Equipment eq;
    eq.ExtraProperties() = {{data.Property(0), 5}, {data.Property(2), 5}};
    Random::Seed(1);
    for (int i = 0; i < 30; ++i) {
        // Properties 0 to 3 are open here and the item holds 0 and 2, leaving 1 and 3. Once it
        // holds all four, the result is null, which callers must handle.
        ItemProperty* p = gen->GetExtraPropertyForThisItem(eq, 3);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Id() == 1 || p->Id() == 3) << p->Id();
    }
    eq.ExtraProperties().push_back({data.Property(1), 5});
    eq.ExtraProperties().push_back({data.Property(3), 5});
    EXPECT_EQ(gen->GetExtraPropertyForThisItem(eq, 3), nullptr);
}

TEST_F(ItemGeneratorTest, PoolValues) {
    // The integer draw comes first: -5 gives x = 1, so the float range is [7, 30] for n = 0.
    Random::ScriptInts({-5});
    Random::ScriptFloats({1000.0f});
    EXPECT_EQ(ItemGenerator::RandomizePoolAmount(5, 0), 30);
    Random::ScriptInts({3});
    Random::ScriptFloats({0.0f});
    EXPECT_EQ(ItemGenerator::RandomizePoolAmount(5, 2), 33);  // (2 x 2 + 7) x 3
    Random::ScriptInts({100});
    Random::ScriptFloats({1000.0f});
    // The range scales with x, so the top is 4 x 30 = 120.
    EXPECT_EQ(ItemGenerator::RandomizePoolAmount(5, 0), 120);  // the draw stays below 5: x = 4
    EXPECT_EQ(ItemGenerator::GetMaxPoolValueWithLevel(10, 2), 324);
    // There is no x from 1 up that lies below 1, yet x still counts as 1, so the maximum is 30 and
    // not 0.
    EXPECT_EQ(ItemGenerator::GetMaxPoolValueWithLevel(1, 0), 30);
}

TEST_F(ItemGeneratorTest, ShopStock) {
    ShopItemPoolData entry;
    entry.itemId = "ST_B";
    entry.baseAmount = 3;
    std::unique_ptr<Item> item = gen->GenerateItemFromShopItemData(entry, 1);
    ASSERT_NE(dynamic_cast<Stone*>(item.get()), nullptr);
    EXPECT_EQ(static_cast<Stone*>(item.get())->Quantity(), 3);
    for (const char* bad : {"SH_A", "EQ_SWORD", "NOPE"}) {
        entry.itemId = bad;
        EXPECT_EQ(gen->GenerateItemFromShopItemData(entry, 1), nullptr) << bad;
    }

    HeroExtraObject::ShopItem slot;
    // This source names the item by numeric id rather than code: 301 finds a prop, while 401 gives
    // null.
    slot.item_id = 301;
    slot.amount = 4;
    item = gen->GenerateItemFromExtraObjectShop(slot);
    ASSERT_NE(dynamic_cast<Prop*>(item.get()), nullptr);
    EXPECT_EQ(static_cast<Prop*>(item.get())->Quantity(), 4);
    slot.item_id = 401;
    EXPECT_EQ(gen->GenerateItemFromExtraObjectShop(slot), nullptr);

    ShopItemData fixed;
    fixed.itemCodeId = "ST_A";
    item = gen->GenerateItemFromShop(fixed, 120);
    ASSERT_NE(dynamic_cast<Stone*>(item.get()), nullptr);
    EXPECT_EQ(static_cast<Stone*>(item.get())->Quantity(), 120);
    fixed.itemCodeId = "SH_A";
    EXPECT_EQ(gen->GenerateItemFromShop(fixed, 1), nullptr);
}

TEST_F(ItemGeneratorTest, RandomStackablesByRarityAndLevelWindow) {
    auto s = gen->GenerateRandomizeStone(25, 2, 3);
    // The level window and the rarity select the stone: 25 is inside ST_B's window and 10 is below
    // it. The last argument is the quantity.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Data()->CodeId(), "ST_B");
    EXPECT_EQ(s->Quantity(), 3);
    EXPECT_EQ(gen->GenerateRandomizeStone(10, 2, 3), nullptr);  // below ST_B's window
    EXPECT_EQ(gen->GenerateRandomizeProp(5, 1, 1)->Data()->CodeId(), "PR_A");
    EXPECT_EQ(gen->GenerateRandomizeProp(5, 3, 1), nullptr);
    // The first integer drawn picks the kind: 0 a prop, 1 a stone. Later draws are not scripted
    // and do not affect the kind.
    Random::ScriptInts({0});
    EXPECT_NE(dynamic_cast<Prop*>(gen->GenerateRandomizeMiscItem(2).get()), nullptr);
    Random::ScriptInts({1});
    EXPECT_NE(dynamic_cast<Stone*>(gen->GenerateRandomizeMiscItem(2).get()), nullptr);
}

TEST_F(ItemGeneratorTest, PooledObjectsComeBackAsNew) {
    auto first = ChestEquipment(*SwordChest(5, 1, 1));
    first->SetIsLocked(true);
    first->EnchantProperties().push_back({data.Property(3), 9});
    first->SetId(77);
    ItemCreator::Get()->AddItemToPool(std::move(first));
    // The generator takes its objects from the same pool, so the lock, enchant property and id set
    // above would show here if they were kept.
    auto again = ChestEquipment(*SwordChest(5, 0, 0));
    EXPECT_FALSE(again->IsLocked());
    EXPECT_TRUE(again->EnchantProperties().empty());
    EXPECT_EQ(again->Id(), 0);
}
