#pragma once
// An experience table: exps[L] is the experience a hero of level L must exceed to
// reach level L + 1. Entry 0 is never read by the hero rules.
#include <cstdint>
#include <vector>

#include "core/data/BaseDataDictionaryGeneric.h"
#include "core/data/DataUnit.h"

class LevelData : public DataUnit {
public:
    void Read(DataReader& reader) override;

    // Logs the level, then exps[level]. A level outside the table uses the last row
    // (0 for an empty table).
    int64_t GetNextLevelExp(int level) const;

    float expPenalty = 0;  // kept in the row; nothing reads it
    std::vector<int64_t> exps;
};

class LevelDataDictionary : public BaseDataDictionaryGeneric<LevelData> {
public:
    LevelDataDictionary() : BaseDataDictionaryGeneric("Data/Levels.json") {}
    void AddChecks(DataChecks& checks) const override;
};
