#pragma once
// Item grades 1..MAX_GRADE, with the background drawn behind item icons.
#include <string>

#include "core/data/BaseDataDictionaryGeneric.h"
#include "core/data/DataUnit.h"

class ItemGrade : public DataUnit {
public:
    void Read(DataReader& reader) override;
    int GradeValue() const { return gradeValue; }
    const std::string& GradeBG() const { return gradeBG; }

    int gradeValue = 0;
    std::string gradeBG;  // sprite name
};

class ItemGradeDictionary : public BaseDataDictionaryGeneric<ItemGrade> {
public:
    ItemGradeDictionary() : BaseDataDictionaryGeneric("Data/Grades.json") {}

    // The first grade of that value; the FIRST row when none has it (null when empty).
    ItemGrade* GetGradeWithValue(int value) const;
    // The first grade of value grade.GradeValue + 1; the LAST row when none has it.
    ItemGrade* GetNextGrade(const ItemGrade& grade) const;

    void AddChecks(DataChecks& checks) const override;
};
