/*
 * Answers level questions over the monster table, offers two operations that rewrite the loaded
 * rows in memory, and registers the table's checks. The lookups lean on what those checks demand:
 * GetMonsterWithLevel scans rows in ascending level, and GetNextUnlockedMonsterLevel steps to the
 * following monster by adding 1 to the id.
 */
#include "model/data/MonsterDataDictionary.h"

#include <cmath>
#include <string>

#include "core/data/DataChecks.h"
#include "core/data/DataRules.h"
#include "platform/log/Log.h"

MonsterData* MonsterDataDictionary::GetMonsterWithLevel(int level) const {
    const auto& rows = Datas();
    if (rows.empty()) return nullptr;
    // With levels 1, 3, 5 and 7, asking for 4 or 5 returns the row of level 5, and asking for 6
    // falls through to the last row. The bound i + 1 keeps rows[i + 1] inside the table.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i]->level >= level && rows[i + 1]->level > level) return rows[i].get();
    }
    return rows.back().get();
}

int MonsterDataDictionary::GetNextUnlockedMonsterLevel(int id) const {
    if (const MonsterData* next = Get(id + 1)) return next->level;
    // The monster with the highest id has no successor, so its own level is the answer.
    if (const MonsterData* self = Get(id)) return self->level;
    Log::Error("Monsters: no monster of id " + std::to_string(id) + " to unlock from");
    return 0;
}

void MonsterDataDictionary::LazySet() {
    for (const auto& row : Datas()) row->SetExpSelf();
}

void MonsterDataDictionary::LazySet2() {
    for (const auto& row : Datas()) {
        // Each run builds on the last: 10 becomes 12, and a second run makes it 15. Values 0 to 3
        // stay as they are, since their quarter rounds down to 0.
        row->baseMinPhysicalDamage += static_cast<int>(std::floor(row->baseMinPhysicalDamage * 0.25f));
        row->baseMaxPhysicalDamage += static_cast<int>(std::floor(row->baseMaxPhysicalDamage * 0.25f));
    }
}

void MonsterDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("monster keys", [this] { return DataRules::CheckRowKeys(File(), Datas()); });
    checks.Add("monsters ascend by level with consecutive ids", [this]() -> DataError {
        const auto& rows = Datas();
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // Neighbours may share a level; only a drop is an error.
            if (rows[i]->level < rows[i - 1]->level)
                return DataError::Make(File(), DataRules::Label(rows, i), "level",
                                       "level " + std::to_string(rows[i]->level) + " is below the previous row's " +
                                           std::to_string(rows[i - 1]->level));
            if (rows[i]->Id() != rows[i - 1]->Id() + 1)
                return DataError::Make(
                    File(), DataRules::Label(rows, i), "id",
                    "must be " + std::to_string(rows[i - 1]->Id() + 1) + ", the previous row's id + 1");
        }
        return {};
    });
}
