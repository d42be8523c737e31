/*
 * Builds small item tables in memory and checks how rows are found, drawn at random and linked to
 * each other. The item dictionary keeps a separate list for each kind of item, and the general
 * lookups walk those lists in a fixed order, while the typed lookups and random picks stay within
 * one list. Rows refer to types and rarities by id or code, so tests that follow such links first
 * register the target dictionary with Datas. Grade, rarity and property tables are covered too,
 * mainly for what they return when nothing matches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data/Datas.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"

namespace {

// Appends a row and returns a raw pointer to it for further setup. The list keeps ownership, and
// the pointer stays valid when the vector grows because only the unique_ptr moves, not the row.
template <class T>
T* Add(std::vector<std::unique_ptr<T>>& list, int id, const char* code) {
    list.push_back(std::make_unique<T>());
    list.back()->id = id;
    list.back()->codeId = code;
    return list.back().get();
}

// Makes a grade that belongs to no dictionary, so lookups given one can only go by its value.
ItemGrade Grade(int value) {
    ItemGrade g;
    g.gradeValue = value;
    return g;
}

}  // namespace

TEST(ItemDataDictionary, LookupsSearchEquipmentStonesShardsThenProps) {
    ItemDataDictionary d;
    Add(d.equipmentDatas, 1, "SWORD");
    // Id 2 and code "SAME" both occur among the stones and the props, on different prop rows, so a
    // lookup's result shows which list was searched first.
    Add(d.stoneDatas, 2, "SAME");
    Add(d.shardDatas, 3, "SHARD");
    Add(d.propDatas, 4, "SAME");
    Add(d.propDatas, 2, "PROP_TWO");

    EXPECT_EQ(d.GetItemData("SAME"), d.stoneDatas[0].get()) << "stones come before props";
    EXPECT_EQ(d.GetItemData(2), d.stoneDatas[0].get());
    EXPECT_EQ(d.GetItemData("SHARD")->Id(), 3);
    // Codes are matched case-sensitively, so "sword" does not find "SWORD".
    EXPECT_EQ(d.GetItemData("sword"), nullptr);
    EXPECT_EQ(d.GetItemData(99), nullptr);
    // The typed lookup skips the stone with the same id, which GetItemData(2) returns.
    EXPECT_EQ(d.GetPropData(2)->CodeId(), "PROP_TWO");
    EXPECT_EQ(d.GetPropData("SAME")->Id(), 4);
    EXPECT_EQ(d.GetStoneData("SWORD"), nullptr);
    EXPECT_EQ(d.GetEquipmentData(1)->CodeId(), "SWORD");
    EXPECT_EQ(d.GetShardData("SHARD")->Id(), 3);
    // The two rows differ in kind, code and address and share only id 2, so equality goes by id.
    EXPECT_TRUE(ItemData::Equals(d.GetItemData(2), d.GetPropData(2)));
    EXPECT_FALSE(ItemData::Equals(d.GetItemData(2), nullptr));
}

TEST(ItemDataDictionary, RandomPicksOnlyAmongMatchingRows) {
    EquipmentTypeDictionary types;
    for (int t = 1; t <= 2; ++t) {
        auto* row = types.Emplace();
        row->id = t;
        row->codeId = "ET_" + std::to_string(t);
    }
    // Equipment rows name their type by code ("ET_1") while the query passes the number 1; the
    // registered dictionary is what links the two.
    Datas::AddDict(&types);

    ItemDataDictionary d;
    Add(d.equipmentDatas, 1, "A")->equipmentTypeId = "ET_1";
    Add(d.equipmentDatas, 2, "B")->equipmentTypeId = "ET_2";
    Add(d.equipmentDatas, 3, "C")->equipmentTypeId = "ET_1";
    auto stone = [&](int id, const char* code, int rarity, int lo, int hi) {
        auto* s = Add(d.stoneDatas, id, code);
        s->rarity = rarity;
        s->minLevel = lo;
        s->maxLevel = hi;
    };
    // At level 9 the windows 1-10 and 8-20 overlap, so both rarity 1 stones qualify. S_RARE's
    // window also holds level 9, but its rarity is 2.
    stone(10, "S_LOW", 1, 1, 10);
    stone(11, "S_MID", 1, 8, 20);
    stone(12, "S_RARE", 2, 1, 75);

    std::set<std::string> seen;
    // With two rows drawn evenly, the chance that 200 draws miss one of them is about 1 in 2^199,
    // so the comparison with the full set is stable.
    for (int i = 0; i < 200; ++i) seen.insert(d.GetRandomEquipmentDataWithType(1)->CodeId());
    EXPECT_EQ(seen, (std::set<std::string>{"A", "C"}));
    EXPECT_EQ(d.GetRandomEquipmentDataWithType(5), nullptr);

    seen.clear();
    for (int i = 0; i < 200; ++i) seen.insert(d.GetRandomStoneDataWithRarity(9, 1)->CodeId());
    EXPECT_EQ(seen, (std::set<std::string>{"S_LOW", "S_MID"}));
    // Level 20 is S_MID's upper bound and lies past S_LOW's, which leaves one candidate and a
    // certain result. At 21 only S_RARE's window still fits, and its rarity rules it out.
    EXPECT_EQ(d.GetRandomStoneDataWithRarity(20, 1)->CodeId(), "S_MID") << "the window includes its bounds";
    EXPECT_EQ(d.GetRandomStoneDataWithRarity(21, 1), nullptr);
    EXPECT_EQ(d.GetRandomStoneDataWithRarity(5, 3), nullptr);
    EXPECT_EQ(d.GetRandomPropDataWithRarity(5, 1), nullptr);

    EXPECT_NE(d.GetRandomStoneData(), nullptr);
    EXPECT_EQ(d.GetRandomPropData(), nullptr) << "an empty list gives none";
    EXPECT_EQ(d.GetRandomShardData(), nullptr);
}

TEST(EquipmentData, IconAtGrade) {
    EquipmentData e;
    EXPECT_EQ(e.GetItemIconAtGrade(Grade(1)), "");
    e.icons = {"i0", "i1", "i2"};
    // Grades count from 1 and icons from 0, so grade 2 reads index 1. Values outside the list are
    // held to its ends: 0 gives i0 and 7 gives i2.
    const std::pair<int, const char*> cases[] = {{0, "i0"}, {1, "i0"}, {2, "i1"}, {3, "i2"}, {7, "i2"}};
    for (auto [g, want] : cases) EXPECT_EQ(e.GetItemIconAtGrade(Grade(g)), want) << g;
}

TEST(ItemGradeDictionary, MissingValuesFallBackToTheFirstAndNextGradeToTheLast) {
    ItemGradeDictionary grades;
    EXPECT_EQ(grades.GetGradeWithValue(1), nullptr);
    for (int v = 1; v <= 3; ++v) grades.Emplace()->gradeValue = v;
    EXPECT_EQ(grades.GetGradeWithValue(2)->GradeValue(), 2);
    EXPECT_EQ(grades.GetGradeWithValue(99), grades.At(0));
    EXPECT_EQ(grades.GetNextGrade(*grades.At(0)), grades.At(1));
    EXPECT_EQ(grades.GetNextGrade(*grades.At(2)), grades.At(2)) << "the highest grade gives the last row";
    // No row has the value 40, and the result is still the last row, not null.
    EXPECT_EQ(grades.GetNextGrade(Grade(40)), grades.At(2));
}

TEST(ItemRarityDictionary, MissingOptionCountFallsBackToTheFirstRow) {
    ItemRarityDictionary rarities;
    for (int n : {0, 1, 2}) rarities.Emplace()->optionCount = n;
    EXPECT_EQ(rarities.GetRarityWithOptionCount(2), rarities.At(2));
    EXPECT_EQ(rarities.GetRarityWithOptionCount(9), rarities.At(0));
    EXPECT_EQ(rarities.DefaultRarity(), rarities.At(0));
    rarities.At(1)->backgroundColor = "#FF0000";
    EXPECT_EQ(rarities.At(1)->BorderColor().r, 1.0f);
    EXPECT_EQ(rarities.At(0)->BorderColor().r, 1.0f) << "no colour text reads as white";
}

TEST(ItemPropertyDictionary, FillPoolAppendsInListOrderWithoutClearing) {
    ItemPropertyDictionary props;
    // The levels are unsorted on purpose: 5 comes after 10 and must still be taken, and the level
    // asked for, 10, counts as reached.
    const int levels[] = {1, 10, 5, 30};
    for (int i = 0; i < 4; ++i) {
        auto* p = props.Emplace();
        p->id = i;
        p->minLevelAppear = levels[i];
    }
    ItemProperty outsider;
    // An entry already in the pool must survive at the front, so a caller who wants a fresh pool
    // has to clear it first.
    std::vector<ItemProperty*> pool = {&outsider};
    props.FillPoolWithLevel(10, pool);
    ASSERT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool[0], &outsider);
    EXPECT_EQ(pool[1]->Id(), 0);
    EXPECT_EQ(pool[2]->Id(), 1);
    EXPECT_EQ(pool[3]->Id(), 2);
}

TEST(StackableData, ResolvesItsRarityAndItemType) {
    ItemRarityDictionary rarities;
    auto* r = rarities.Emplace();
    r->id = 3;
    r->codeId = "R3";
    Datas::AddDict(&rarities);
    ItemTypeDictionary types;
    auto* t = types.Emplace();
    t->id = ItemType::STONE;
    t->codeId = "IT_STONE";
    Datas::AddDict(&types);

    StoneData s;
    EXPECT_EQ(s.RarityId(), 1) << "rarity 1 by default";
    // The registered dictionary holds only id 3, so the default rarity 1 resolves to null.
    EXPECT_EQ(s.Rarity(), nullptr);
    s.rarity = 3;
    s.itemTypeId = "IT_STONE";
    // The rarity is found by its number and the item type by its code id.
    EXPECT_EQ(s.Rarity(), r);
    EXPECT_EQ(s.GetItemType(), t);
}
