/*
 * Checks which items the filters let through and how the comparers order them. Rows supplies
 * grades, rarities and types whose array index equals the value tested, and Make combines them
 * into an equipment. The equipment filter joins two bit masks, for type and for extra option
 * count, with a grade window. The comparers serve as std::sort predicates on item pointers and
 * also offer a three-way Compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/Datas.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/items/filters/ItemComparer.h"
#include "model/items/filters/ItemFilter.h"

namespace {

// Rows for equipment of any grade, option count and type.
struct Rows {
    // After this loop set, grades[3] has value 3 and rarities[2] has two options, so the numbers
    // in the case tables can be used directly as indexes. Types start at id 1.
    Rows() {
        for (int g = 0; g <= 10; ++g) grades[g].gradeValue = g;
        for (int o = 0; o <= 5; ++o) rarities[o].optionCount = o;
        for (int t = 1; t <= 9; ++t) {
            auto* type = types.Emplace();
            type->id = t;
            type->codeId = "T" + std::to_string(t);
            datas[t].id = 1000 + t;
            // A definition names its type by code id only. The dictionary registered below is what
            // lets that text be turned into a type id for the mask test.
            datas[t].equipmentTypeId = type->codeId;
        }
        Datas::AddDict(&types);
    }
    // The equipment points into the arrays of this Rows, so the Rows object must outlive it and
    // stay in place.
    Equipment Make(int grade, int options, int type) {
        Equipment e;
        e.SetGrade(&grades[grade]);
        e.SetRarity(&rarities[options]);
        e.SetData(&datas[type]);
        return e;
    }
    ItemGrade grades[11];
    ItemRarity rarities[6];
    EquipmentTypeDictionary types;
    EquipmentData datas[10];
};

}  // namespace

TEST(ItemFilter, BitChecksReadTheMaskAsSigned32Bits) {
    struct Case {
        int mask, bit;
        bool set;
    };
    // 0x6 is binary 110, so bits 1 and 2 are set, and bit 33 wraps to 33 - 32 = 1. Isolating bit
    // 31 of a signed int gives a negative number, which counts as not set; that is why -2 has bit
    // 30 but not bit 31.
    const Case cases[] = {
        {0x6, 1, true},
        {0x6, 2, true},
        {0x6, 0, false},
        {0x6, 3, false},
        {0x6, 33, true},                             // bit numbers wrap at 32
        {static_cast<int>(0x80000000u), 31, false},  // bit 31 never counts as set
        {-2, 31, false},
        {-2, 30, true},
        {0, 0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemFilter::IsBitSet(c.mask, c.bit), c.set) << c.mask << " bit " << c.bit;
    StoneItemFilter f;
    // A plain bit test would reject bit 31 even with a mask of -1, so -1 has to be treated as a
    // case of its own.
    EXPECT_TRUE(f.CheckTypeSuitable(31)) << "-1 accepts everything, bit 31 too";
    f.typeFilter = 0;
    EXPECT_FALSE(f.CheckTypeSuitable(1));
    EXPECT_TRUE(f.CheckGradeSuitable(7));
    EXPECT_FALSE(f.CheckGradeSuitable(8)) << "stones and props default to grades 1 to 7";
}

TEST(ItemFilter, EquipmentFilterTestsRarityGradeAndType) {
    Rows rows;
    EquipmentItemFilter f;
    EXPECT_TRUE(f.IsItemMatchRequirement(rows.Make(1, 0, 1)));
    EXPECT_TRUE(f.IsItemMatchRequirement(rows.Make(8, 5, 9)));
    EXPECT_FALSE(f.IsItemMatchRequirement(rows.Make(9, 0, 1))) << "the default stops at grade 8";

    struct Case {
        int type, rarity, minGrade, maxGrade;
        int grade, options, itemType;
        bool pass;
        const char* what;
    };
    // The bit number is the value itself: rarity mask 0b1000 admits three extra options, and type
    // mask 0x6 admits type ids 1 and 2. Both ends of the grade window are included. With a minimum
    // of 3 and a maximum of 2, grade 3 fails the upper bound and grade 2 the lower, so nothing
    // passes.
    const Case cases[] = {
        {-1, 0b1000, 1, 8, 3, 3, 4, true, "only three extras: three"},
        {-1, 0b1000, 1, 8, 3, 2, 4, false, "only three extras: two"},
        {0x6, -1, 1, 8, 3, 0, 1, true, "weapons: primary"},
        {0x6, -1, 1, 8, 3, 0, 2, true, "weapons: secondary"},
        {0x6, -1, 1, 8, 3, 0, 3, false, "weapons: a helm"},
        {-1, -1, 3, 2, 3, 0, 1, false, "an empty grade window"},
        {-1, -1, 3, 2, 2, 0, 1, false, "an empty grade window"},
        {-1, -1, 4, 6, 4, 1, 5, true, "lowest grade of the window"},
        {-1, -1, 4, 6, 7, 1, 5, false, "above the window"},
    };
    for (const auto& c : cases) {
        EquipmentItemFilter filter;
        filter.typeFilter = c.type;
        filter.rarityFilter = c.rarity;
        filter.minGradeFilter = c.minGrade;
        filter.maxGradeFilter = c.maxGrade;
        EXPECT_EQ(filter.IsItemMatchRequirement(rows.Make(c.grade, c.options, c.itemType)), c.pass) << c.what;
    }

    Equipment bare;
    EXPECT_FALSE(f.IsItemMatchRequirement(bare)) << "no grade";
}

TEST(ItemFilter, StoneAndPropFiltersAcceptEveryItem) {
    // These settings would turn away any item if they were consulted. Matching a stone or prop
    // ignores them, although CheckTypeSuitable and CheckGradeSuitable, called directly, do use
    // them.
    StoneItemFilter stones;
    stones.typeFilter = 0;
    stones.rarityFilter = 0;
    stones.minGradeFilter = 5;
    stones.maxGradeFilter = 1;
    EXPECT_TRUE(stones.IsItemMatchRequirement(Stone()));
    PropItemFilter props;
    props.rarityFilter = 0;
    EXPECT_TRUE(props.IsItemMatchRequirement(Prop()));
}

TEST(ItemComparer, EquipmentWithMoreExtrasFirstAndMaterialsByDefinitionId) {
    Rows rows;
    // All three share grade, type and definition, so the option count alone decides the order.
    // `list` points into this vector, which therefore must not be resized.
    std::vector<Equipment> owned = {rows.Make(1, 0, 1), rows.Make(1, 3, 1), rows.Make(1, 1, 1)};
    std::vector<Equipment*> list = {&owned[0], &owned[1], &owned[2]};
    std::sort(list.begin(), list.end(), ItemEquipmentComparer());
    std::vector<int> options;
    for (auto* e : list) options.push_back(e->Rarity()->OptionCount());
    EXPECT_EQ(options, (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(ItemEquipmentComparer().Compare(owned[0], owned[0]), 0);
    // -1 means the first argument is listed first: three extras come before none.
    EXPECT_EQ(ItemEquipmentComparer().Compare(owned[1], owned[0]), -1);
    EXPECT_EQ(ItemEquipmentComparer().Compare(owned[0], owned[1]), 1);

    StoneData defs[3];
    defs[0].id = 7;
    defs[1].id = 2;
    defs[2].id = 5;
    // Sized up front so that the addresses collected below stay valid.
    std::vector<Stone> stones(3);
    std::vector<Stone*> sorted;
    for (int i = 0; i < 3; ++i) {
        stones[static_cast<std::size_t>(i)].SetData(&defs[i]);
        sorted.push_back(&stones[static_cast<std::size_t>(i)]);
    }
    std::sort(sorted.begin(), sorted.end(), ItemStoneComparer());
    std::vector<int> ids;
    for (auto* s : sorted) ids.push_back(s->Data()->Id());
    // Ascending by definition id, the opposite direction to the option count of equipment.
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 7}));

    PropData p1, p2;
    p1.id = 4002;
    p2.id = 4001;
    Prop a, b;
    a.SetData(&p1);
    b.SetData(&p2);
    EXPECT_EQ(ItemPropComparer().Compare(a, b), 1);
    EXPECT_EQ(ItemPropComparer().Compare(b, a), -1);
    EXPECT_EQ(ItemPropComparer().Compare(a, a), 0);
}
