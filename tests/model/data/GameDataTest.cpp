// The game's own data folder: it loads, passes every check, and gives a playable curve.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/data/TipData.h"
#include "model/data/GameDataTables.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/forge/ForgeItemDataDictionary.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"
#include "platform/resources/Resources.h"

namespace {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        std::string error;
        ASSERT_TRUE(GameDataTables::Load(&error)) << error;
    }
};

}  // namespace

TEST_F(GameDataTest, ShippedDataAndConfigurationKeepEveryRange) {
    // SetUp loaded every table with each number's range checked; the configuration too.
    EXPECT_TRUE(GlobalConfiguration::EnsureLoaded()) << GlobalConfiguration::LastError();
    EXPECT_LE(GlobalConfiguration::Hero().MAX_LEVEL(), 1000);
}

TEST_F(GameDataTest, TablesHaveTheGamesShape) {
    auto* heroes = Datas::GetDict<HeroDataDictionary>();
    ASSERT_EQ(heroes->Count(), 2);
    EXPECT_EQ(heroes->Get(1)->CodeId(), "warrior");
    EXPECT_EQ(heroes->Get(2)->CodeId(), "ranger");
    for (const auto& h : heroes->Datas()) {
        ASSERT_NE(h->GetLevelData(), nullptr);
        EXPECT_EQ(h->SkillTables().size(), 3u);
    }

    auto* monsters = Datas::GetDict<MonsterDataDictionary>();
    EXPECT_EQ(monsters->Count(), 48);
    for (const auto& m : monsters->Datas()) {
        EXPECT_FALSE(m->SkillInfos().autoCast.IsEmpty()) << m->CodeId();
        ASSERT_EQ(m->NormalTreasures().size(), 1u);
        EXPECT_EQ(m->NormalTreasures()[0], "CH_" + m->CodeId());
    }

    auto* props = Datas::GetDict<ItemPropertyDictionary>();
    ASSERT_EQ(props->Count(), ItemPropertyEnum::COUNT);
    for (int id = 0; id < ItemPropertyEnum::COUNT; ++id) {
        ASSERT_EQ(props->At(id)->Id(), id);
        const bool unused = id == 20 || id == 21 || id == 24 || id >= 39;
        EXPECT_EQ(props->At(id)->PoolChance() == 0, unused) << id;
    }
    // A row for every count of extra properties from 0 to 6 (converted old items hold six).
    EXPECT_EQ(Datas::GetDict<ItemRarityDictionary>()->Count(), 7);
    EXPECT_EQ(Datas::GetDict<ItemRarityDictionary>()->Get(4)->Name(), "Rare");
    EXPECT_EQ(Datas::GetDict<ItemRarityDictionary>()->Get(6)->OptionCount(), 5);
    EXPECT_EQ(Datas::GetDict<ItemRarityDictionary>()->Get(7)->OptionCount(), 6);
    EXPECT_EQ(Datas::GetDict<ItemGradeDictionary>()->Count(), 10);
    EXPECT_EQ(Datas::GetDict<ItemTypeDictionary>()->Count(), 5);
    EXPECT_EQ(Datas::GetDict<EquipmentTypeDictionary>()->Count(), 9);
    EXPECT_GT(Datas::GetDict<TipDataDictionary>()->datas.size(), 0u);

    auto* items = Datas::GetDict<ItemDataDictionary>();
    EXPECT_GE(items->EquipmentDatas().size(), 18u);
    EXPECT_LE(items->EquipmentDatas().size(), 27u);
    // 27 forge stones and 6 rare prize stones; 8 props and 2 prize props.
    EXPECT_EQ(items->StoneDatas().size(), 33u);
    EXPECT_EQ(items->PropDatas().size(), 10u);
    // The prize wheel draws stones of rarities 2 to 5 and props of rarities 2 and 4 at
    // every hero level.
    for (int level = 1; level <= 75; ++level) {
        for (int rarity = 2; rarity <= 5; ++rarity)
            EXPECT_NE(items->GetRandomStoneDataWithRarity(level, rarity), nullptr) << level << " " << rarity;
        for (int rarity : {2, 4}) EXPECT_NE(items->GetRandomPropDataWithRarity(level, rarity), nullptr) << level;
    }
    for (int type = 1; type <= 9; ++type) EXPECT_NE(items->GetRandomEquipmentDataWithType(type), nullptr) << type;
    for (const auto& e : items->EquipmentDatas())
        for (const auto& gen : e->BaseProperties()) {
            const ItemProperty* p = props->Get(gen.PropertyCodeId());
            ASSERT_NE(p, nullptr);
            EXPECT_GT(p->PoolChance(), 0) << "unused properties stay off base generators: " << e->CodeId();
        }
}

// The save conversion names stones 1001-1027 (three level bands of three rarities of
// the three forge groups) and prop 2001; item lookups search equipment first, so no
// other item may hold those ids. The forge spends each band's stones on its tier.
TEST_F(GameDataTest, StonesComeInThreeLevelBandsAndTheConvertedIdsAreHeld) {
    auto* items = Datas::GetDict<ItemDataDictionary>();
    auto* forge = Datas::GetDict<ForgeItemDataDictionary>();
    ASSERT_NE(forge, nullptr);
    const int bandLevels[3][2] = {{1, 29}, {30, 59}, {60, 75}};
    const ForgeItemTypeData* groups[3] = {&forge->armor, &forge->accessory, &forge->weapon};
    for (int band = 0; band < 3; ++band) {
        for (int rarity = 1; rarity <= 3; ++rarity) {
            for (int k = 0; k < 3; ++k) {
                const int id = 1001 + 3 * (rarity - 1) + 9 * band + k;
                SCOPED_TRACE(id);
                auto* stone = dynamic_cast<StoneData*>(items->GetItemData(id));
                ASSERT_NE(stone, nullptr);
                EXPECT_EQ(stone->RarityId(), rarity);
                EXPECT_EQ(stone->MinLevel(), bandLevels[band][0]);
                EXPECT_EQ(stone->MaxLevel(), bandLevels[band][1]);
                const ForgeItemTypeData::ItemRequireByTier& tier = band == 0   ? groups[k]->tier_1
                                                                   : band == 1 ? groups[k]->tier_2
                                                                               : groups[k]->tier_3;
                const std::string& code = rarity == 1 ? tier.normal : rarity == 2 ? tier.rare : tier.veryrare;
                EXPECT_EQ(code, stone->CodeId());
            }
        }
    }
    auto* prop = dynamic_cast<PropData*>(items->GetItemData(2001));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(items->GetPropData(2001), prop);
    for (const auto& e : items->EquipmentDatas()) {
        EXPECT_FALSE(e->Id() >= 1001 && e->Id() <= 1027) << e->CodeId();
        EXPECT_NE(e->Id(), 2001) << e->CodeId();
    }
    for (const auto& sh : items->ShardDatas()) {
        EXPECT_FALSE(sh->Id() >= 1001 && sh->Id() <= 1027) << sh->CodeId();
        EXPECT_NE(sh->Id(), 2001) << sh->CodeId();
    }
}

TEST_F(GameDataTest, PropertyTextsOfTheGame) {
    auto* props = Datas::GetDict<ItemPropertyDictionary>();
    const ItemProperty* hp = props->Get(ItemPropertyEnum::HITPOINT_POINT);
    const ItemProperty* hpPct = props->Get(ItemPropertyEnum::HITPOINT_PERCENT);
    EXPECT_EQ(hp->GetPropertyDescription(120), "+120 Hit Points");
    EXPECT_EQ(hpPct->GetPropertyDescription(125), "+12.5% Hit Points");
    EXPECT_EQ(hpPct->FormatValue(125), "12.5%");
    EXPECT_EQ(hp->GetAffix(1), "Sturdy");
}

TEST_F(GameDataTest, LevelCurveAndMonsterUnlocksArePlayable) {
    const LevelData* table = Datas::GetDict<HeroDataDictionary>()->Get("warrior")->GetLevelData();
    auto* monsters = Datas::GetDict<MonsterDataDictionary>();
    const int maxLevel = GlobalConfiguration::Hero().MAX_LEVEL();
    ASSERT_EQ(maxLevel, 75);
    ASSERT_EQ(table->exps.size(), 76u);

    // The thresholds the hero must pass, at a few levels.
    EXPECT_EQ(table->exps[1], 140);
    EXPECT_EQ(table->exps[10], 4580);
    EXPECT_EQ(table->exps[25], 29500);
    EXPECT_EQ(table->exps[50], 134040);
    EXPECT_EQ(table->exps[74], 323550);

    // Wins of a monster of the hero's level needed to rise: about 12 at level 1, growing
    // steadily to about 120 near the top, so the climb takes days of play.
    int totalWins = 0;
    for (int level = 1; level < maxLevel; ++level) {
        const MonsterData* m = monsters->GetMonsterWithLevel(level);
        const int wins = static_cast<int>((table->exps[level] + m->Exp() - 1) / m->Exp());
        EXPECT_GE(wins, 5) << level;
        EXPECT_LE(wins, 200) << level;
        EXPECT_GT(table->exps[level + 1], table->exps[level]);
        totalWins += wins;
    }
    EXPECT_GT(totalWins, 3000);
    EXPECT_LT(totalWins, 8000);

    // Monsters unlock one after another: each win lifts the unlock level to the next one's.
    EXPECT_EQ(monsters->Get(1)->Level(), 1);
    EXPECT_EQ(monsters->GetNextUnlockedMonsterLevel(1), 3);
    EXPECT_EQ(monsters->GetNextUnlockedMonsterLevel(6), 10);  // the first map's boss opens map 2
    EXPECT_EQ(monsters->GetNextUnlockedMonsterLevel(24), 39);
    EXPECT_EQ(monsters->GetNextUnlockedMonsterLevel(47), 75);
    EXPECT_EQ(monsters->GetNextUnlockedMonsterLevel(48), 75);  // the last monster keeps its own
    for (int id = 1; id < 48; ++id)
        EXPECT_GT(monsters->GetNextUnlockedMonsterLevel(id), monsters->Get(id)->Level()) << id;
}
