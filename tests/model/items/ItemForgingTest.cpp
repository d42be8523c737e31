// Forging: the enhance and upgrade chance tables, the enhance and upgrade steps with
// scripted draws, the rarity limits, and the forge cost of one enhance attempt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/data/forge/ForgeItemDataDictionary.h"
#include "model/data/forge/ForgeItemEnhanceData.h"
#include "model/items/EconomyFixture.h"
#include "model/items/Equipment.h"
#include "model/items/ItemForging.h"
#include "model/items/ItemGenerator.h"

namespace {

// Chance functions are called as statics, while the enhance and upgrade steps go through the
// forging pointer. The tests steer a step by queueing random values first; they are taken in draw
// order, and one outside the asked range is clamped into it.
class ItemForgingTest : public EconomyTest {
protected:
    void SetUp() override {
        forging = ItemForging::Get();
        ASSERT_NE(forging, nullptr);
    }
    // A sword of that grade, level and extra count (rarity by the count), base 100.
    Equipment Sword(int grade, int level, int extras, int extraValue = 10) {
        Equipment e;
        e.SetData(data.items.GetEquipmentData("EQ_SWORD"));
        e.SetGrade(data.Grade(grade));
        e.SetLevel(level);
        e.SetRarity(data.rarities.GetRarityWithOptionCount(extras));
        e.BaseProperties() = {{data.Property(0), 100}};
        for (int i = 0; i < extras; ++i) e.ExtraProperties().push_back({data.Property(i + 1), extraValue});
        return e;
    }
    ItemForging* forging = nullptr;
};

}  // namespace

TEST_F(ItemForgingTest, EnhanceChanceTableByGradeAndLevel) {
    // The columns straddle the bend at level 9. Up to there a level costs 0.25 points at grade 1
    // and 0.12 more per grade, so grade 3 falls from 93.31 to 91.35 over four levels (4 x 0.49).
    // Past 9 a level costs 2 points at each of these grades.
    const int levels[] = {1, 5, 9, 10, 12, 15};
    struct Row {
        int grade;
        float want[6];
    };
    const Row rows[] = {
        {1, {99.75f, 98.75f, 97.75f, 95.75f, 91.75f, 85.75f}}, {2, {97.13f, 95.65f, 94.17f, 92.17f, 88.17f, 82.17f}},
        {3, {93.31f, 91.35f, 89.39f, 87.39f, 83.39f, 77.39f}}, {5, {82.07f, 79.15f, 76.23f, 74.23f, 70.23f, 64.23f}},
        {9, {45.19f, 40.35f, 35.51f, 33.51f, 29.51f, 23.51f}},
    };
    for (const Row& r : rows)
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(ItemForging::GetItemEnhanceChance(Sword(r.grade, levels[i], 0)), r.want[i], 0.005f)
                << "grade " << r.grade << " level " << levels[i];
}

TEST_F(ItemForgingTest, UpgradeNewPropertyAndExtraChances) {
    const float upgrade[] = {100, 97.5f, 93.5f, 88, 81, 72.5f, 62.5f, 51, 38, 23.5f};
    for (int g = 1; g <= 10; ++g)
        EXPECT_FLOAT_EQ(ItemForging::getItemUpgradeChance(Sword(g, 1, 0)), upgrade[g - 1]) << g;
    EXPECT_FLOAT_EQ(ItemForging::getChanceToGetNewProperty(Sword(2, 1, 3)), 33.0f);
    // Above 100 even a roll of 100 passes, which is what guarantees the first extra in
    // UpgradeWithoutExtrasAlwaysAddsOne.
    EXPECT_GT(ItemForging::getChanceToGetNewProperty(Sword(1, 1, 0)), 100.0f);
    struct Case {
        int next;
        float want;
    };
    // The argument is the level being reached, not the current one. From 30 at level 11 the chance
    // gains 15 per level; at 16 that step would give 105, and the result is 100.
    for (const Case& k :
         {Case{1, 0}, Case{10, 0}, Case{11, 30}, Case{12, 45}, Case{13, 60}, Case{14, 75}, Case{15, 90}, Case{16, 100}})
        EXPECT_FLOAT_EQ(ItemForging::GetEquipmentExtraChance(k.next), k.want) << k.next;
}

TEST_F(ItemForgingTest, MaximumEnhanceLevelByRarity) {
    struct Case {
        int rarity, max;
    };
    for (const Case& k : {Case{1, 10}, Case{2, 11}, Case{3, 12}, Case{4, 13}, Case{5, 15}, Case{6, 15}, Case{0, 15}})
        EXPECT_EQ(ItemForging::GetEquipmentMaximumEnhanceLevel(k.rarity), k.max) << k.rarity;
    Equipment normal = Sword(1, 8, 0);  // rarity id 1: maximum 10
    EXPECT_FALSE(ItemForging::IsEquipmentMaxLevel(normal));
    // The check turns true one level short of the maximum: with a maximum of 10, level 9 already
    // counts as reached.
    normal.SetLevel(9);
    EXPECT_TRUE(ItemForging::IsEquipmentMaxLevel(normal));
}

TEST_F(ItemForgingTest, EnhanceAtTheLimitOrOnAMissedRollChangesNothing) {
    Equipment top = Sword(1, 15, 0);
    // The second value is a marker: had the refused call drawn a float, it would have used up the
    // 0 and the check below would read 42.
    Random::ScriptFloats({0.0f, 42.0f});
    EXPECT_FALSE(forging->EnhanceEquipment(top));
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 100.0f), 0.0f);  // nothing was drawn
    Random::ClearScript();

    Equipment e = Sword(1, 1, 0);
    // A roll equal to the chance misses, since a hit must be strictly below it; 99.7 then succeeds
    // on the same item.
    Random::ScriptFloats({99.75f});  // the chance at level 1 of grade 1
    EXPECT_FALSE(forging->EnhanceEquipment(e));
    EXPECT_EQ(e.Level(), 1);
    EXPECT_EQ(e.BaseProperties()[0].Value(), 100);

    Random::ScriptFloats({99.7f});
    Random::ScriptInts({7});
    EXPECT_TRUE(forging->EnhanceEquipment(e));
    EXPECT_EQ(e.Level(), 2);
    EXPECT_EQ(e.BaseProperties()[0].Value(), 107);  // + one draw of [6, 7] at grade 1
}

TEST_F(ItemForgingTest, ForgingAValueAtTheTopOfTheIntRangeSaturates) {
    Equipment e = Sword(1, 10, 1, 2147483645);  // + 2 x 3 passes the top
    // Already at the largest int, so adding the drawn 7 would overflow, which is undefined for a
    // signed int. The sum has to stop at 2147483647.
    e.BaseProperties()[0].SetValue(2147483647);
    Random::ScriptFloats({0.0f, 0.0f, 3.0f});  // the enhance, the extras' chance, their roll
    Random::ScriptInts({7});
    ASSERT_TRUE(forging->EnhanceEquipment(e));
    Random::ClearScript();
    EXPECT_EQ(e.BaseProperties()[0].Value(), 2147483647);
    EXPECT_EQ(e.ExtraProperties()[0].Value(), 2147483647);
}

TEST_F(ItemForgingTest, EnhanceRaisesExtrasOnlyFromLevelElevenOn) {
    // 9 -> 10: the extras' roll is drawn but its chance is 0.
    Equipment e = Sword(1, 9, 2);
    // Even a roll of 0, the lowest possible, must not beat a chance of 0. This step also brings
    // the item to level 10 for the next one.
    Random::ScriptFloats({0.0f, 0.0f});
    ASSERT_TRUE(forging->EnhanceEquipment(e));
    EXPECT_EQ(e.ExtraProperties()[0].Value(), 10);
    EXPECT_EQ(e.ExtraProperties()[1].Value(), 10);

    // 10 -> 11 with chance 30: 29.9 raises both by 2 x floor(1.1 x [3, 5]).
    Random::ScriptFloats({0.0f, 29.9f, 3.0f, 5.0f});
    // One chance roll covers all the extras, then each extra takes its own float: floor(3.3) = 3
    // and floor(5.5) = 5, both doubled.
    ASSERT_TRUE(forging->EnhanceEquipment(e));
    EXPECT_EQ(e.Level(), 11);
    EXPECT_EQ(e.ExtraProperties()[0].Value(), 10 + 2 * 3);
    EXPECT_EQ(e.ExtraProperties()[1].Value(), 10 + 2 * 5);

    Equipment miss = Sword(1, 10, 2);
    // 30 equals the chance and so misses the extras. The call still returns true, because its
    // result reflects the enhance roll, not the extras' roll.
    Random::ScriptFloats({0.0f, 30.0f});
    ASSERT_TRUE(forging->EnhanceEquipment(miss));
    EXPECT_EQ(miss.ExtraProperties()[0].Value(), 10);
}

TEST_F(ItemForgingTest, UpgradeRefusals) {
    // Grade 10 is refused although getItemUpgradeChance still gives 23.5 for it, so the limit is
    // separate from the chance.
    Equipment top = Sword(10, 3, 1);
    EXPECT_FALSE(forging->UpgradeEquipment(top));
    Equipment e = Sword(1, 7, 1);
    Random::ScriptFloats({100.0f});  // chance 100: only rolls below 100 pass
    EXPECT_FALSE(forging->UpgradeEquipment(e));
    EXPECT_EQ(e.Grade()->GradeValue(), 1);
    EXPECT_EQ(e.Level(), 7);
    EXPECT_EQ(e.BaseProperties()[0].Value(), 100);
}

TEST_F(ItemForgingTest, UpgradeWithoutExtrasAlwaysAddsOne) {
    Equipment e = Sword(1, 7, 0);
    // 99.9 passes the upgrade chance of 100; the 100 is the roll for a new property, whose chance
    // lies above 100 for an item without extras.
    Random::ScriptFloats({99.9f, 100.0f});
    Random::ScriptInts({2});  // the base value's [1, 2] draw
    ASSERT_TRUE(forging->UpgradeEquipment(e));
    Random::ClearScript();
    EXPECT_EQ(e.Grade()->GradeValue(), 2);
    // The level starts over at 1 with the new grade, which makes the item level 10 for the
    // property check below.
    EXPECT_EQ(e.Level(), 1);
    EXPECT_EQ(e.BaseProperties()[0].Value(), 102);
    ASSERT_EQ(e.ExtraProperties().size(), 1u);
    EXPECT_LE(e.ExtraProperties()[0].Property()->MinLevelAppear(), e.GetILevel());
    EXPECT_EQ(e.Rarity()->OptionCount(), 1);
}

TEST_F(ItemForgingTest, UpgradeAtTheOptionCapRerollsTheLastExtraAndKeepsTheRarity) {
    Equipment e = Sword(1, 4, 5);
    const ItemRarity* rarity = e.Rarity();
    // Ints: base [1, 2]; per extra the pool draw (x = 1); the re-roll. Floats: the roll,
    // then per extra a pool amount clamped to 17 (17 / 2 = 8.5 -> 8).
    Random::ScriptInts({1, 1, 1, 1, 1, 1, 100000});
    // No float is queued for a new-property roll, as none is drawn at the cap. The oversized
    // 100000 among the ints is clamped to 359, the top of the re-roll.
    Random::ScriptFloats({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(forging->UpgradeEquipment(e));
    Random::ClearScript();
    EXPECT_EQ(e.Rarity(), rarity);
    ASSERT_EQ(e.ExtraProperties().size(), 5u);
    // Halves go to the even neighbour: 8.5 becomes 8, so the first four end at 10 + 8 = 18, while
    // 179.5 becomes 180 for the last.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e.ExtraProperties()[i].Value(), 18) << i;
    // Re-roll in [pool value 36, maximum 10 x 36 = 360): 359 / 2 = 179.5 -> 180.
    EXPECT_EQ(e.ExtraProperties()[4].Value(), 180);
}

TEST_F(ItemForgingTest, OlderCostRecords) {
    ForgeItemEnhanceData enhance;
    enhance.baseGold = 50;
    enhance.goldPerLevel = 10;
    // Level 1 pays the base price and each level after it adds 10, so level 4 costs 50 + 3 x 10 =
    // 80. Level 0 must not fall below the base.
    EXPECT_EQ(enhance.GetRequireGold(0), 50);
    EXPECT_EQ(enhance.GetRequireGold(1), 50);
    EXPECT_EQ(enhance.GetRequireGold(4), 80);
    ForgeItemEnhanceData::Requirement r;
    r.baseStack = 1.5f;
    r.stackPerlevel = 0.8f;
    EXPECT_EQ(r.GetRequireStack(3), 3);
    EXPECT_EQ(r.GetRequireStack(-2), 1);
    ForgeItemUpgradeData upgrade;
    upgrade.requirements.resize(2);
    upgrade.requirements[1].goldCost = 9;
    // The argument counts from 1 and the vector from 0, so 2 reads entry 1. A number past the end
    // gives null.
    EXPECT_EQ(upgrade.GetRequirement(2)->goldCost, 9);
    EXPECT_EQ(upgrade.GetRequirement(3), nullptr);
}

namespace {

class ForgeCostTest : public ItemForgingTest {
protected:
    void SetUp() override {
        ItemForgingTest::SetUp();
        data.items.stoneDatas.push_back(std::make_unique<StoneData>());
        data.items.stoneDatas.back()->id = 203;
        data.items.stoneDatas.back()->codeId = "ST_C";
        data.items.stoneDatas.back()->baseCost = 200;
        // All three item types get the same stones, in the order normal, rare, very rare, so the
        // tier alone decides the stone. The accessory change below is the one exception.
        for (ForgeItemTypeData* g : {&forge.armor, &forge.weapon, &forge.accessory}) {
            g->tier_1 = {"ST_A", "ST_B", "ST_B"};
            g->tier_2 = {"ST_B", "ST_B", "ST_C"};
            g->tier_3 = {"ST_C", "ST_C", "ST_B"};
        }
        forge.accessory.tier_1.normal = "ST_NONE";
        // One entry per level from 0 to 15, holding the normal, rare and very rare base. A base of
        // 0 yields no cost line, even if the other terms reach a whole stone.
        forge.stoneRequires.assign(16, {});
        forge.stoneRequires[0] = {0, 0.75f, 0};
        forge.stoneRequires[1] = {1.5f, 0, 0};
        forge.stoneRequires[3] = {2.5f, 0, 0};
        forge.stoneRequires[12] = {7.0f, 4.85f, 1.0f};
        for (int L : {10, 11, 13, 15}) forge.stoneRequires[static_cast<std::size_t>(L)] = {1.0f, 0, 0};
        // An amount is floor(perRarity x (rarity - 1) + perTier x tier index + perTierGrade x
        // ((grade - 1) mod 3) + the level's base). The tier index is (grade - 1) / 3, so grade 9
        // has tier index 2 and remainder 2.
        forge.upgradeNormalStonePerTierGrade = 0.5f;
        forge.upgradeNormalStonePerTier = 1.0f;
        forge.upgradeNormalStonePerRarity = 0.25f;
        forge.upgradeRareStonePerTierGrade = 0.3f;
        forge.upgradeRareStonePerTier = 0.6f;
        forge.upgradeRareStonePerRarity = 0.2f;
        forge.upgradeVeryrareStonePerTierGrade = 0.1f;
        forge.upgradeVeryrareStonePerTier = 0.2f;
        forge.upgradeVeryrareStonePerRarity = 0.3f;
    }
    Equipment Item(const char* def, int grade, int level, int rarityId) {
        Equipment e;
        e.SetData(data.items.GetEquipmentData(def));
        e.SetGrade(data.Grade(grade));
        e.SetLevel(level);
        e.SetRarity(data.rarities.Get(rarityId));
        return e;
    }
    ForgeItemDataDictionary forge;
};

struct Line {
    std::string id;
    int amount;
};
// Expected result of one cost query. The lines are the valid ones in order, left empty for a
// refusal; gold is the sum of amount x stone cost x 5.
struct CostCase {
    const char* name;
    const char* def;
    int grade, level, rarity;
    bool valid;
    std::vector<Line> lines;
    int gold;
};

}  // namespace

TEST_F(ForgeCostTest, StonesAndGoldByGradeLevelAndRarity) {
    const CostCase cases[] = {
        // floor(0 + (0 + 0) + 1.5) = 1 stone of 20 gold x 5.
        {"grade 1 level 1", "EQ_HELM", 1, 1, 1, true, {{"ST_A", 1}}, 100},
        // Tier index 1, (G - 1) mod 3 = 1, rarity 2: floor(0.25 + (1 + 0.5) + 2.5) = 4.
        {"grade 5 level 3 rarity 2", "EQ_HELM", 5, 3, 2, true, {{"ST_B", 4}}, 4 * 80 * 5},
        // Tier 3, mod 2, rarity 3: normal floor(0.5 + 3 + 7) = 10, rare floor(0.4 + 1.8 + 4.85) = 7,
        // very rare floor(0.6 + 0.6 + 1) = 2.
        {"grade 9 level 12 rarity 3",
         "EQ_SWORD",
         9,
         12,
         3,
         true,
         {{"ST_C", 10}, {"ST_C", 7}, {"ST_B", 2}},
         (10 + 7) * 200 * 5 + 2 * 80 * 5},
        // Only the rare base is above 0: it takes line 0.
        {"rare only", "EQ_HELM", 1, 0, 1, true, {{"ST_B", 0}}, 0},
        {"grade at the maximum", "EQ_HELM", 10, 1, 1, false, {}, 0},
        {"past the enhance maximum", "EQ_HELM", 2, 16, 5, false, {}, 0},
        {"rarity 1 at level 10", "EQ_HELM", 2, 10, 1, true, {{"ST_A", 1}}, 100},
        {"rarity 1 at level 11", "EQ_HELM", 2, 11, 1, false, {}, 0},
        {"rarity 2 at level 11", "EQ_HELM", 2, 11, 2, true, {{"ST_A", 1}}, 100},
        {"rarity 2 at level 12", "EQ_HELM", 2, 12, 2, false, {}, 0},
        {"rarity 4 at level 13", "EQ_HELM", 2, 13, 4, true, {{"ST_A", 2}}, 200},
        {"rarity 3 at level 14", "EQ_HELM", 2, 14, 3, false, {}, 0},
        {"rarity 5 at level 15", "EQ_HELM", 2, 15, 5, true, {{"ST_A", 2}}, 200},
    };
    for (const CostCase& k : cases) {
        // The reference points to a record that the next query overwrites, so the checks on one
        // case must finish within its turn of the loop.
        const ForgeRequire& fg = forge.GetForgeItemRequire(Item(k.def, k.grade, k.level, k.rarity));
        EXPECT_EQ(fg.isValid, k.valid) << k.name;
        if (!k.valid) {
            for (const auto& line : fg.itemRequires) EXPECT_FALSE(line.isValid) << k.name;
            continue;
        }
        for (std::size_t i = 0; i < fg.itemRequires.size(); ++i) {
            // Lines past the expected ones must be marked invalid, or those of a longer earlier
            // case would still count: the three lines of grade 9 come just before a case with one.
            const bool used = i < k.lines.size();
            EXPECT_EQ(fg.itemRequires[i].isValid, used) << k.name << " line " << i;
            if (!used) continue;
            EXPECT_EQ(fg.itemRequires[i].id, k.lines[i].id) << k.name << " line " << i;
            EXPECT_EQ(fg.itemRequires[i].amount, k.lines[i].amount) << k.name << " line " << i;
        }
        EXPECT_EQ(fg.gold, k.gold) << k.name;
    }
}

TEST_F(ForgeCostTest, UnknownStoneAddsNoGoldAndARefusalKeepsOldLines) {
    data.items.equipmentDatas.push_back(std::make_unique<EquipmentData>());
    data.items.equipmentDatas.back()->id = 103;
    data.items.equipmentDatas.back()->codeId = "EQ_RING";
    data.items.equipmentDatas.back()->equipmentTypeId = "ET_6";
    const ForgeRequire& fg = forge.GetForgeItemRequire(Item("EQ_RING", 1, 1, 1));
    ASSERT_TRUE(fg.isValid);
    // The line stays valid with the unknown name; with no definition there is no price, so gold is
    // 0 instead of the call failing.
    EXPECT_EQ(fg.itemRequires[0].id, "ST_NONE");
    EXPECT_EQ(fg.gold, 0);

    forge.GetForgeItemRequire(Item("EQ_HELM", 10, 1, 1));
    EXPECT_FALSE(fg.isValid);
    EXPECT_FALSE(fg.itemRequires[0].isValid);
    EXPECT_EQ(fg.itemRequires[0].id, "ST_NONE");  // contents stay; callers read isValid
}
