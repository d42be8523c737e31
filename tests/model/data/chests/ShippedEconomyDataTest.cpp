// The game's own chests, shop pool and forge data: they load with every check, each
// monster's chest reaches items, the shop chests are set, the normal shop sells from
// level 1, and every forgeable shipped item has a cost.
#include <gtest/gtest.h>

#include <string>

#include "core/data/Datas.h"
#include "model/data/GameDataTables.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/chests/SpecialChestDictionary.h"
#include "model/data/chests/TreasureChestData.h"
#include "model/data/forge/ForgeItemDataDictionary.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/shop/ShopItemDataDictionary.h"
#include "model/items/Equipment.h"
#include "model/items/ItemForging.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace {
// Loads the full game data before each test. A failed assertion in SetUp keeps the test body from
// running, so the bodies can use the tables without checking the load again.
class ShippedEconomyDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        std::string error;
        ASSERT_TRUE(GameDataTables::Load(&error)) << error;
    }
};
}  // namespace

TEST_F(ShippedEconomyDataTest, EveryMonsterChestGivesItemsAndSometimesNothing) {
    auto* chests = Datas::GetDict<TreasureChestDataDictionary>();
    auto* monsters = Datas::GetDict<MonsterDataDictionary>();
    ASSERT_NE(chests, nullptr);
    // A fixed seed gives the same rolls on every run, so the counts below cannot fail now and then
    // by chance.
    Random::Seed(8);
    for (const auto& m : monsters->Datas()) {
        // at(0) throws on an empty list, so a monster without a normal chest fails the test here.
        const TreasureChestData* chest = chests->Get(m->NormalTreasures().at(0));
        ASSERT_NE(chest, nullptr) << m->CodeId();
        int items = 0, nothing = 0;
        // The conditional selects which counter to raise; a null roll counts as nothing. Both
        // counters sum to 300, so the two limits below allow 101 to 289 item rolls for each
        // monster.
        for (int i = 0; i < 300; ++i) (chest->Roll() ? items : nothing)++;
        EXPECT_GT(items, 100) << m->CodeId();
        EXPECT_GT(nothing, 10) << m->CodeId();
    }
}

TEST_F(ShippedEconomyDataTest, ShopChestsShopPoolAndForgeCosts) {
    auto* special = Datas::GetDict<SpecialChestDictionary>();
    ASSERT_NE(special, nullptr);
    EXPECT_NE(special->NormalChestData(), nullptr);
    EXPECT_NE(special->SoulChestData(), nullptr);
    EXPECT_NE(special->GemChestData(), nullptr);
    EXPECT_GE(special->MaxSoulPerChest(), 1);

    auto* shop = Datas::GetDict<ShopItemDataDictionary>();
    ASSERT_NE(shop, nullptr);
    std::vector<const ShopItemPoolData*> cells;
    // Asks for eight cells at level 1, so the pool has to fill a whole shop for a new hero without
    // any row that sells later.
    shop->FetchListShopNormalItem(cells, 1, 8);
    EXPECT_EQ(cells.size(), 8u);
    for (const auto* c : cells) EXPECT_LE(c->MinLevelSell(), 1);

    auto* forge = Datas::GetDict<ForgeItemDataDictionary>();
    auto* items = Datas::GetDict<ItemDataDictionary>();
    auto* grades = Datas::GetDict<ItemGradeDictionary>();
    auto* rarities = Datas::GetDict<ItemRarityDictionary>();
    ASSERT_NE(forge, nullptr);
    // Walks every equipment row through grades 1 to 9, each rarity and each level that can still
    // be enhanced, so a gap in the forge data shows up with the exact combination.
    for (const auto& def : items->EquipmentDatas()) {
        for (int grade = 1; grade <= 9; ++grade) {
            for (const auto& rarity : rarities->Datas()) {
                Equipment e;
                e.SetData(def.get());
                e.SetGrade(grades->GetGradeWithValue(grade));
                e.SetRarity(rarity.get());
                // Stops one below the rarity's maximum, because a cost is looked up for the step
                // from the current level to the next. With a maximum of 5, levels 1 to 4 are
                // checked.
                for (int level = 1; level <= ItemForging::GetEquipmentMaximumEnhanceLevel(rarity->Id()) - 1; ++level) {
                    e.SetLevel(level);
                    // The requirement is chosen from the equipment's current state, so data,
                    // grade, rarity and level all have to be set before this call.
                    const ForgeRequire& fg = forge->GetForgeItemRequire(e);
                    // This one is an ASSERT because the checks after it read fields that only mean
                    // something for a valid requirement.
                    ASSERT_TRUE(fg.isValid) << def->CodeId() << " grade " << grade << " level " << level;
                    EXPECT_TRUE(fg.itemRequires[0].isValid);
                    EXPECT_GE(fg.itemRequires[0].amount, 1);
                    // The first required item must be the id of an existing stone; an id of
                    // another item kind would give null here.
                    EXPECT_NE(items->GetStoneData(fg.itemRequires[0].id), nullptr);
                    EXPECT_GT(fg.gold, 0);
                }
            }
        }
    }
}
