/*
 * Loads the achievement rows, finds one by id and registers the check of their keys. The check
 * walks the rows in order and stops at the first fault, naming the row by its 1-based position and
 * id.
 */
#include "model/data/achievements/AchievementDataDictionary.h"

#include <set>

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"

AchievementData* AchievementDataDictionary::Get(const std::string& id) const {
    // A linear scan returns the first match, so the check below insists on unique ids.
    for (const auto& a : datas)
        if (a->Id() == id) return a.get();
    return nullptr;
}

bool AchievementDataDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    return ReadDataRows(doc, file, datas, error);
}

void AchievementDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("achievement keys", [this]() -> DataError {
        std::set<std::string> ids;
        for (std::size_t i = 0; i < datas.size(); ++i) {
            const AchievementData& a = *datas[i];
            const std::string label = "row " + std::to_string(i + 1) + " (" + a.Id() + ")";
            if (a.Id().empty()) return DataError::Make(kFile, label, "id", "id is empty");
            // insert reports false in second when the id is already in the set, which catches the
            // later of two equal rows.
            if (!ids.insert(a.Id()).second)
                return DataError::Make(kFile, label, "id", "id " + a.Id() + " is used twice");
            // Ids are stored in the claimed list of the user text, where a separator inside an id
            // would split it.
            if (DataRules::HasSaveSeparator(a.Id()))
                return DataError::Make(kFile, label, "id", "id " + a.Id() + " holds one of , ; | # @@");
            if (a.Tracking_key().empty()) return DataError::Make(kFile, label, "tracking_key", "is empty");
            if (DataRules::HasSaveSeparator(a.Tracking_key()))
                return DataError::Make(kFile, label, "tracking_key", "holds one of , ; | # @@");
            if (a.Gem_reward() < 0) return DataError::Make(kFile, label, "gem_reward", "is negative");
        }
        return {};
    });
}
