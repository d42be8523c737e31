/*
 * Computes and rolls property values from a level and a grade. One generator sums a base and a
 * growth term over past grades and the current level, then draws between the two sums; the other
 * draws a base value and adds further draws for growth. Integer draws leave out the upper bound,
 * so the methods that add 1 to it can return the maximum and the others stop short of it.
 */
#include "model/data/items/ItemPropertyGen.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "model/data/items/ItemMath.h"
#include "platform/random/Random.h"

void ItemPropertyGen::Grade::Read(DataReader& r) {
    r.Field("gradeNumb", gradeNumb, DataRanges::GRADE);
    r.Field("maxValue", maxValue, DataRanges::PROPERTY);
    r.Field("enhanceNumb", enhanceNumb, DataRanges::GRADE);
}

void ItemPropertyGen::Read(DataReader& r) {
    r.Field("minimumValue", minimumValue, DataRanges::PROPERTY);
    r.Field("minValue", minValue, DataRanges::PROPERTY);
    r.Field("maxValue", maxValue, DataRanges::PROPERTY);
    r.Field("additionPerGrade", additionPerGrade, DataRanges::PROPERTY_GROWTH);
    r.Field("grades", grades);
}

// Example with base 2, additionPerGrade 1, level 3 and grade 2: grade 1 adds nine terms of 3,
// which is 27, then the current grade adds three terms of 4, for a total of 39.
int ItemPropertyGen::SumOver(float base, int level, int grade) const {
    float sum = 0.0f;
    for (int i = 1; i <= grade - 1; ++i) {
        const float term = base + static_cast<float>(i) * additionPerGrade;
        // Repeated addition is deliberate in effect: multiplying the term by 9 can round
        // differently in float and move the floored result by one.
        for (int k = 0; k < 9; ++k) sum += term;
    }
    if (level > 0) {
        const float term = base + static_cast<float>(grade) * additionPerGrade;
        for (int k = 0; k < level; ++k) sum += term;
    }
    const int v = ItemMath::FloorToInt(sum);
    // Level 0 at grade 1 adds no terms, so the sum of 0 becomes 1 here.
    return v <= 0 ? 1 : v;
}

int ItemPropertyGen::GetMinValue(int level, int grade) const { return SumOver(minValue, level, grade); }
int ItemPropertyGen::GetMaxValue(int level, int grade) const { return SumOver(maxValue, level, grade); }

int ItemPropertyGen::GetRandomValue(int level, int grade) const {
    const int lo = GetMinValue(level, grade);
    const int hi = GetMaxValue(level, grade);
    // Adding 1 includes hi in the draw. At the int maximum the addition would overflow, so it is
    // skipped and that one top value is left out.
    return Random::Range(lo, hi == std::numeric_limits<int>::max() ? hi : hi + 1);
}

// A single term of the kind SumOver adds up, kept as a float with no floor and no minimum of 1.
float ItemPropertyGen::GetMinValueAdditionWithGrade(int grade) const {
    return minValue + static_cast<float>(grade) * additionPerGrade;
}
float ItemPropertyGen::GetMaxValueAdditionWithGrade(int grade) const {
    return maxValue + static_cast<float>(grade) * additionPerGrade;
}
float ItemPropertyGen::GetRandomValueAdditionWithGrade(int grade) const {
    return Random::Range(GetMinValueAdditionWithGrade(grade), GetMaxValueAdditionWithGrade(grade));
}

// The result points into the grades vector, so it is valid only until that vector changes.
const ItemPropertyGen::Grade* ItemPropertyGen::GetGrade(int grade) const {
    for (const auto& g : grades)
        if (g.gradeNumb == grade) return &g;
    return nullptr;
}
int ItemPropertyGen::GetRandomValueGen(int grade) const {
    const Grade* g = GetGrade(grade);
    // An unlisted grade gives 0 without using a draw. With minimumValue 1 and maxValue 5, the
    // results are 1 to 4.
    return g ? Random::Range(minimumValue, g->maxValue) : 0;
}
int ItemPropertyGen::GetEnhanceNumb(int grade) const {
    const Grade* g = GetGrade(grade);
    return g ? g->enhanceNumb : 0;
}

void ItemPropertyValueGen::Read(DataReader& r) {
    r.Field("propertyCodeId", propertyCodeId);
    r.Field("min", min, DataRanges::PROPERTY);
    r.Field("max", max, DataRanges::PROPERTY);
    r.Field("minPerLevel", minPerLevel, DataRanges::PROPERTY_GROWTH);
    r.Field("maxPerLevel", maxPerLevel, DataRanges::PROPERTY_GROWTH);
    r.Field("additionPerGrade", additionPerGrade, DataRanges::PROPERTY_GROWTH);
}

// Floors rather than truncates, so min 3 with growth 0.4 at grade 2 gives 3.8 and returns 3, while
// a total of -1.5 returns -2.
int ItemPropertyValueGen::GetMinPerGrade(int grade) const {
    return ItemMath::FloorToInt(static_cast<float>(min) + static_cast<float>(grade) * additionPerGrade);
}
int ItemPropertyValueGen::GetMaxPerGrade(int grade) const {
    return ItemMath::FloorToInt(static_cast<float>(max) + static_cast<float>(grade) * additionPerGrade);
}
int ItemPropertyValueGen::GetRandomValuePerGrade(int grade) const {
    return Random::Range(GetMinPerGrade(grade), GetMaxPerGrade(grade) + 1);
}
// Levels count from 1: min 10 with minPerLevel 2 gives 10 at level 1 and 16 at level 4.
int ItemPropertyValueGen::GetMin(int level) const { return min + minPerLevel * (level - 1); }
int ItemPropertyValueGen::GetMax(int level) const { return max + maxPerLevel * (level - 1); }
int ItemPropertyValueGen::GetRandomValue(int level) const { return Random::Range(GetMin(level), GetMax(level)); }

int ItemPropertyValueGen::GetRandomBaseValue(int level) const {
    const int base = Random::Range(min, max + 1);
    // Growth is drawn once and multiplied, not drawn per level: base 5 with growth 2 at level 4
    // gives 5 + 2 × 3 = 11. Level 0 or below adds no growth.
    const int perLevel = Random::Range(minPerLevel, maxPerLevel + 1);
    return base + perLevel * (level > 0 ? level - 1 : 0);
}

// Grade 2 at level 3 takes 13 draws: one for the base, ten at grade 1 and two at grade 2. The
// draws share one random source, so changing their number or order changes later rolls too.
int ItemPropertyValueGen::GetRandomBaseValue(int level, int grade) const {
    int value = Random::Range(min, max);
    for (int g = 1; g <= grade - 1; ++g)
        for (int k = 0; k < 10; ++k) value += GetRandomValuePerGrade(g);
    for (int k = 0; k < level - 1; ++k) value += GetRandomValuePerGrade(grade);
    return value;
}
