/*
 * Holds the per-monster factors of the classic duel: rows are filled from the data file, searched
 * by monster code, and validated by a registered check. The check looks into the monster
 * dictionary, so that has to be loaded before the check runs.
 */
#include "legacy/model/DuelMonsterDatabase.h"

#include <cmath>
#include <set>

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"

void DuelMonsterRow::Read(DataReader& r) {
    r.Field("monster", monster);
    r.Field("hp", hp);
    r.Field("damage", damage);
    r.Field("attackRating", attackRating);
    r.Field("evasion", evasion);
    r.Field("defense", defense);
}

// Linear search that returns the first match. The row stays owned by this database, so the pointer
// is good only while rows is unchanged.
const DuelMonsterRow* DuelMonsterDatabase::Find(const std::string& monsterCode) const {
    for (const auto& row : rows)
        if (row->monster == monsterCode) return row.get();
    return nullptr;
}

bool DuelMonsterDatabase::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    return ReadDataRows(doc, file, rows, error);
}

void DuelMonsterDatabase::AddChecks(DataChecks& checks) const {
    // The lambda keeps this, so the database must outlive the registered check. It reports the
    // first bad row only.
    checks.Add("classic duel monster scaling", [this] {
        const auto* monsters = Datas::TryGetDict<MonsterDataDictionary>();
        std::set<std::string> seen;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DuelMonsterRow& row = *rows[i];
            // Labels count from 1, so rows[0] is reported as "row 1".
            const std::string label = "row " + std::to_string(i + 1) + " (" + row.monster + ")";
            // Without a monster dictionary the first row already fails, while an empty table
            // passes.
            if (!monsters || !monsters->Get(row.monster))
                return DataError::Make(kFile, label, "monster", "names no monster (" + row.monster + ")");
            if (!seen.insert(row.monster).second)
                return DataError::Make(kFile, label, "monster", row.monster + " has two rows");
            const std::pair<const char*, float> factors[] = {{"hp", row.hp},
                                                             {"damage", row.damage},
                                                             {"attackRating", row.attackRating},
                                                             {"evasion", row.evasion},
                                                             {"defense", row.defense}};
            // NaN compares false with both bounds and would slip through them, hence the isfinite
            // test. A factor of 100 passes, 0 does not.
            for (const auto& [field, value] : factors)
                if (!std::isfinite(value) || value <= 0.0f || value > 100.0f)
                    return DataError::Make(kFile, label, field, "must be a factor above 0 and at most 100");
        }
        return DataError{};
    });
}
