/*
 * Checks the arithmetic and texts of item properties: affix choice, value formatting, conversion
 * between pool points and stat amounts, and the minimum, maximum and random values per level and
 * grade. Expected numbers are worked out by hand, because rounding and range ends are what these
 * tests pin down. Where a result depends on chance, it is either scripted through
 * Random::ScriptInts, whose values are handed out in the order the code draws them, or drawn many
 * times and checked against its range. The equipment type ids and their forge groups are tested at
 * the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemPropertyGen.h"
#include "platform/random/Random.h"

namespace {

// Keeps the pairs in the order given, since the affix lookup depends on list order and not on
// sorted thresholds.
ItemProperty WithAffixes(std::vector<std::pair<const char*, int>> list) {
    ItemProperty p;
    for (auto& [word, min] : list) p.affixes.push_back({word, min});
    return p;
}

// Neither format contains a percent sign, so any sign in a result comes from the code under test.
ItemProperty Percent(bool percent) {
    ItemProperty p;
    p.isPercentValue = percent;
    p.format = "+{0} Hit Points";
    p.shortFormat = "+{0} HP";
    return p;
}

}  // namespace

TEST(ItemProperty, AffixWalksThresholdsFromTheFirst) {
    ItemProperty ordered = WithAffixes({{"Sturdy", 0}, {"Robust", 10}, {"Titanic", 20}});
    const std::pair<int, const char*> cases[] = {{-5, "Sturdy"}, {5, "Sturdy"},   {10, "Robust"},
                                                 {19, "Robust"}, {20, "Titanic"}, {25, "Titanic"}};
    for (auto [value, want] : cases) EXPECT_EQ(ordered.GetAffix(value), want) << value;

    // The first entry's own threshold is never compared.
    ItemProperty odd = WithAffixes({{"High", 50}, {"Low", 10}});
    // 5 is below both thresholds and still gets the first entry. 60 reaches Low's 10, and the
    // later entry wins although High's threshold is larger.
    EXPECT_EQ(odd.GetAffix(5), "High");
    EXPECT_EQ(odd.GetAffix(60), "Low");
    EXPECT_EQ(ItemProperty().GetAffix(100), "");
}

TEST(ItemProperty, TextsShowPercentsAsTenthsAndPointsAsIntegers) {
    ItemProperty point = Percent(false);
    ItemProperty pct = Percent(true);
    // Percent values are stored in tenths, so 125 reads as 12.5. A zero tenth is dropped: 120
    // gives 12%, not 12.0%.
    EXPECT_EQ(pct.FormatValue(125), "12.5%");
    EXPECT_EQ(pct.FormatValue(120), "12%");
    EXPECT_EQ(pct.FormatValue(3), "0.3%");
    EXPECT_EQ(point.FormatValue(125), "125");
    EXPECT_EQ(point.FormatValue(-4), "-4");
    EXPECT_EQ(point.GetPropertyDescription(7), "+7 Hit Points");
    // The description inserts only the number, without the sign that FormatValue adds.
    EXPECT_EQ(pct.GetPropertyDescription(125), "+12.5 Hit Points");
    EXPECT_EQ(point.GetPropertyShortDescription(7), "+7 HP");
    EXPECT_EQ(pct.GetPropertyShortDescription(5), "+0.5 HP");
}

TEST(ItemProperty, PoolConversionsRoundHalvesToEven) {
    ItemProperty p;
    p.propertyStatValue = 10;
    // The pool value is divided by propertyStatValue and rounded, and the result is then raised to
    // at least 1; -50 / 10 = -5 also ends as 1.
    EXPECT_EQ(p.GetStatAmountByPoolValue(3), 1) << "0.3 is raised to 1";
    EXPECT_EQ(p.GetStatAmountByPoolValue(25), 2) << "2.5 goes to even";
    EXPECT_EQ(p.GetStatAmountByPoolValue(35), 4) << "3.5 goes to even";
    EXPECT_EQ(p.GetStatAmountByPoolValue(-50), 1);
    // The way back multiplies. 1.25 is exact in binary, so 2 x 1.25 and 6 x 1.25 are true halves
    // and really test the tie rule.
    p.propertyStatValue = 1.25f;
    EXPECT_EQ(p.GetPoolValueWithAmount(2), 2) << "2.5 goes to even";
    EXPECT_EQ(p.GetPoolValueWithAmount(6), 8) << "7.5 goes to even";
    p.propertyStatValue = 0;  // refused by the loader; still no undefined conversion
    // 5 / 0 is infinity in floating point, which is held to the largest int.
    EXPECT_EQ(p.GetStatAmountByPoolValue(5), std::numeric_limits<int>::max());
    EXPECT_EQ(p.GetStatAmountByPoolValue(0), 0) << "0 / 0 is NaN, which converts to 0";
}

TEST(ItemPropertyGen, ExtraValueSumsNineTermsPerPastGradeThenLevelTerms) {
    ItemPropertyGen g;
    g.minValue = 2.0f;
    g.maxValue = 4.0f;
    g.additionPerGrade = 0.5f;
    // The sum is 7.5 and the fraction is cut, not rounded. The bracket is the base 2.0 plus 0.5
    // for grade 1.
    EXPECT_EQ(g.GetMinValue(3, 1), 7);   // 3 x 2.5
    // Grade 1 is already past and adds nine terms, 22.5. Level 1 of grade 2 adds one term of 2.0 +
    // 2 x 0.5, which makes 25.5, cut to 25.
    EXPECT_EQ(g.GetMinValue(1, 2), 25);  // 9 x 2.5 + 3.0
    EXPECT_EQ(g.GetMinValue(0, 1), 1);   // 0 becomes 1
    EXPECT_EQ(g.GetMaxValue(3, 1), 13);  // 3 x 4.5
    EXPECT_FLOAT_EQ(g.GetMinValueAdditionWithGrade(3), 3.5f);
    EXPECT_FLOAT_EQ(g.GetMaxValueAdditionWithGrade(3), 5.5f);

    ItemPropertyGen negative;
    negative.minValue = -5;
    negative.maxValue = -1;
    // Negative bounds must still never yield less than 1, including at level 0, where there are no
    // level terms.
    for (int level = 0; level < 5; ++level)
        for (int grade = 1; grade < 5; ++grade) EXPECT_GE(negative.GetMinValue(level, grade), 1);
}

TEST(ItemPropertyGen, RandomValueCoversBothEnds) {
    ItemPropertyGen g;
    g.minValue = 2.0f;
    g.maxValue = 4.0f;
    g.additionPerGrade = 0.5f;
    // 7 and 13 are the minimum and maximum computed for level 3, grade 1.
    Random::ScriptInts({7, 13});
    EXPECT_EQ(g.GetRandomValue(3, 1), 7);
    EXPECT_EQ(g.GetRandomValue(3, 1), 13) << "the maximum is included";
}

TEST(ItemPropertyGen, GradeEntries) {
    ItemPropertyGen g;
    g.minimumValue = 2;
    // An entry holds the grade, the exclusive upper end of the roll and the enhance number. Grade
    // 1 therefore rolls from minimumValue 2 up to 8, and the second entry for grade 2 is never
    // reached.
    g.grades = {{1, 9, 3}, {2, 20, 5}, {2, 99, 7}};
    EXPECT_EQ(g.GetEnhanceNumb(2), 5) << "first entry of the grade";
    EXPECT_EQ(g.GetEnhanceNumb(3), 0);
    EXPECT_EQ(g.GetRandomValueGen(3), 0);
    for (int i = 0; i < 20; ++i) {
        int v = g.GetRandomValueGen(1);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 9);
    }
}

TEST(ItemPropertyValueGen, BaseValueRolls) {
    ItemPropertyValueGen gen;
    gen.min = 5;
    gen.max = 6;
    gen.additionPerGrade = 0.5f;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(gen.GetRandomBaseValue(1, 1), 5) << "max itself never occurs";

    EXPECT_EQ(gen.GetMinPerGrade(3), 6);  // floor(5 + 1.5)
    EXPECT_EQ(gen.GetMaxPerGrade(3), 7);  // floor(6 + 1.5)

    // level 2, grade 2: one draw in [5, 6), ten per-grade draws at grade 1, one at grade 2.
    std::vector<int> script = {5};
    for (int i = 0; i < 10; ++i) script.push_back(6);  // [5, 7) at grade 1
    script.push_back(7);                               // [6, 8) at grade 2
    Random::ScriptInts(script);
    // All twelve draws are added up, 72 in total. A change in the number or order of draws would
    // shift the script and break this sum.
    EXPECT_EQ(gen.GetRandomBaseValue(2, 2), 5 + 60 + 7);

    gen.minPerLevel = 1;
    gen.maxPerLevel = 3;
    // Growth counts from level 1, so level 4 adds three steps: 5 + 3 x 1 = 8 and, for the maximum,
    // 6 + 3 x 3 = 15.
    EXPECT_EQ(gen.GetMin(4), 8);
    EXPECT_EQ(gen.GetMax(4), 15);
    Random::ScriptInts({6, 3});
    // The first draw is the base and the second the growth per level, drawn once and multiplied by
    // level - 1.
    EXPECT_EQ(gen.GetRandomBaseValue(4), 6 + 3 * 3);
    Random::ScriptInts({6, 3});
    // Without a floor at zero steps, level 0 would give 6 - 3 = 3.
    EXPECT_EQ(gen.GetRandomBaseValue(0), 6) << "no level growth at level 0, both draws still made";
}

TEST(EquipmentTypeEnum, RandomTypeIsAlwaysARealType) {
    // Eleven counters leave room for 0 and 10, the values just outside the real types 1 to 9, so a
    // draw that is off by one shows up there.
    std::vector<int> seen(11, 0);
    for (int i = 0; i < 2000; ++i) ++seen[EquipmentTypeEnum::GetRandomizeType()];
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[10], 0);
    for (int t = 1; t <= 9; ++t) EXPECT_GT(seen[t], 0) << t;
}

TEST(EquipmentTypeEnum, ForgeGroups) {
    using namespace EquipmentTypeEnum;
    for (int t : {HELM, ARMOR, GLOVES, BOOTS}) EXPECT_TRUE(IsInGroup(t, GROUP_ARMOR)) << t;
    for (int t : {AMULET, ACCESSORY, CHARM}) EXPECT_TRUE(IsInGroup(t, GROUP_ACCESSORY)) << t;
    for (int t : {PRIMARY_WEAPON, SECONDARY_WEAPON}) EXPECT_TRUE(IsInGroup(t, GROUP_WEAPON)) << t;
    EXPECT_FALSE(IsInGroup(HELM, GROUP_WEAPON));
    // Ids on either side of the valid range must belong to no group.
    for (uint32_t g : {GROUP_ARMOR, GROUP_ACCESSORY, GROUP_WEAPON}) {
        EXPECT_FALSE(IsInGroup(0, g));
        EXPECT_FALSE(IsInGroup(10, g));
    }
}
