#pragma once
// The value generators of item properties.
//
// ItemPropertyGen rolls the extra values of a property; ItemPropertyValueGen rolls the
// base values an equipment, jewel or shard definition gives. Sums are single-precision
// floats added term by term in the stated order; draws use the shared random source.
#include <string>
#include <vector>

class DataReader;

class ItemPropertyGen {
public:
    struct Grade {
        int gradeNumb = 0;
        int maxValue = 0;
        int enhanceNumb = 0;
        int GradeNumb() const { return gradeNumb; }
        int MaxValue() const { return maxValue; }
        int EnhanceNumb() const { return enhanceNumb; }
        void Read(DataReader& r);
    };

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float AdditionPerGrade() const { return additionPerGrade; }

    // Nine terms (minValue + i × additionPerGrade) per past grade i, then `level` terms
    // of the grade's own; rounded down, at least 1.
    int GetMinValue(int level, int grade) const;
    int GetMaxValue(int level, int grade) const;
    // A random integer from GetMinValue to GetMaxValue, both included.
    int GetRandomValue(int level, int grade) const;
    float GetMinValueAdditionWithGrade(int grade) const;
    float GetMaxValueAdditionWithGrade(int grade) const;
    float GetRandomValueAdditionWithGrade(int grade) const;
    // The first `grades` entry of that number; null when none.
    const Grade* GetGrade(int grade) const;
    int GetRandomValueGen(int grade) const;
    int GetEnhanceNumb(int grade) const;

    void Read(DataReader& r);

    int minimumValue = 0;
    float minValue = 0;
    float maxValue = 0;
    float additionPerGrade = 0;
    std::vector<Grade> grades;

private:
    int SumOver(float base, int level, int grade) const;
};

class ItemPropertyValueGen {
public:
    const std::string& PropertyCodeId() const { return propertyCodeId; }

    int GetMinPerGrade(int grade) const;
    int GetMaxPerGrade(int grade) const;
    int GetRandomValuePerGrade(int grade) const;
    int GetMin(int level) const;
    int GetMax(int level) const;
    int GetRandomValue(int level) const;
    // [min, max + 1) plus one draw of [minPerLevel, maxPerLevel + 1) × (level − 1).
    int GetRandomBaseValue(int level) const;
    // The generation roll: [min, max), ten per-grade draws for each past grade, then
    // level − 1 draws at the grade.
    int GetRandomBaseValue(int level, int grade) const;

    void Read(DataReader& r);

    std::string propertyCodeId;
    int min = 0;
    int max = 0;
    int minPerLevel = 0;
    int maxPerLevel = 0;
    float additionPerGrade = 0;
};
