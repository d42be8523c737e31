#pragma once
// The monsters, in ascending level with consecutive ids (the loader checks both).
#include "core/data/BaseDataDictionaryGeneric.h"
#include "model/data/MonsterData.h"

class MonsterDataDictionary : public BaseDataDictionaryGeneric<MonsterData> {
public:
    MonsterDataDictionary() : BaseDataDictionaryGeneric("Data/Monsters.json") {}

    // The row i whose level is at least `level` while row i + 1's is above it; else the
    // last row. Null only for an empty table.
    MonsterData* GetMonsterWithLevel(int level) const;
    // The level of monster id + 1, else of monster id; 0 (logged) when neither exists.
    int GetNextUnlockedMonsterLevel(int id) const;

    // Designer maintenance operations (never called by the game).
    void LazySet();   // SetExpSelf on every row
    void LazySet2();  // min and max physical damage grow by a quarter, rounded down

    void AddChecks(DataChecks& checks) const override;
};
