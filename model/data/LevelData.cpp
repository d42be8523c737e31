/*
 * Reads experience tables, answers lookups by level, and checks at load that each table reaches
 * the configured maximum level.
 */
#include "model/data/LevelData.h"

#include <string>

#include "core/config/GlobalConfiguration.h"
#include "core/data/DataChecks.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "platform/log/Log.h"

void LevelData::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("expPenalty", expPenalty, DataRanges::FACTOR);
    r.Field("exps", exps, DataRanges::EXPERIENCE);
}

int64_t LevelData::GetNextLevelExp(int level) const {
    Log::Info(std::to_string(level));
    if (exps.empty()) return 0;
    // The negative test comes first because the cast would turn -1 into a huge index. With exps 0,
    // 100, 250, level 1 gives 100, while levels 2, 3 and -1 all give 250.
    if (level < 0 || static_cast<std::size_t>(level) >= exps.size()) return exps.back();
    return exps[static_cast<std::size_t>(level)];
}

void LevelDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("level keys", [this] { return DataRules::CheckRowKeys(File(), Datas()); });
    checks.Add("level tables cover the maximum level", [this]() -> DataError {
        const int maxLevel = GlobalConfiguration::Hero().MAX_LEVEL();
        for (std::size_t i = 0; i < Datas().size(); ++i) {
            // Levels index the table directly from 0, so a maximum level of 50 needs 51 entries.
            // The first short table ends the check.
            if (static_cast<long long>(Datas()[i]->exps.size()) < static_cast<long long>(maxLevel) + 1)
                return DataError::Make(File(), DataRules::Label(Datas(), i), "exps",
                                       "has " + std::to_string(Datas()[i]->exps.size()) + " entries; levels 0 to " +
                                           std::to_string(maxLevel) + " need " + std::to_string(maxLevel + 1));
        }
        return {};
    });
}
