/*
 * Owns the achievement rows in the order they are loaded and gives access to them by position or
 * by id.
 */
#pragma once
// The achievements in display order (Data/Achievements.json).
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "model/data/achievements/AchievementData.h"

class AchievementDataDictionary : public BaseDataDictionary {
public:
    static constexpr const char* kFile = "Data/Achievements.json";

    // The rows belong to this vector; pointers from Get stay valid only while their row remains in
    // it.
    std::vector<std::unique_ptr<AchievementData>> datas;
    const std::vector<std::unique_ptr<AchievementData>>& Datas() const { return datas; }

    // The achievement with that id; null when none.
    AchievementData* Get(const std::string& id) const;

    std::vector<std::string> DataFiles() const override { return {kFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;
};
