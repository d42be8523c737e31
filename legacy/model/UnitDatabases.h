#pragma once
// The first-generation unit tables: heroes with the experience table, and monsters.
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "legacy/model/UnitData_Old.h"

class DataReader;

// Experience needed to leave each level (index = level).
class LevelDatabase {
public:
    std::vector<int> levelExp;

    int levelCap() const { return static_cast<int>(levelExp.size()); }
    // levelExp[currentLevel]; 0 outside the table (callers keep to 0 .. levelCap - 1).
    int GetNextLevelExp(int currentLevel) const;
    // Editor upkeep: every entry times 1 + 0.08 i, truncated.
    void FixExp();

    void Read(DataReader& reader);
};

class HeroDatabase : public BaseDataDictionary {
public:
    static constexpr const char* kHeroFile = "Legacy/Heroes.json";
    static constexpr const char* kLevelFile = "Legacy/Levels.json";

    std::vector<std::unique_ptr<HeroData_Old>> heroes;
    LevelDatabase levelDatabase;

    HeroData_Old* GetHero(int id) const;
    void Init() {}

    std::vector<std::string> DataFiles() const override { return {kHeroFile, kLevelFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;
};

class MonsterDatabase : public BaseDataDictionary {
public:
    static constexpr const char* kFile = "Legacy/Monsters.json";

    std::vector<std::unique_ptr<MonsterData_Old>> monsters;

    const std::vector<std::unique_ptr<MonsterData_Old>>& Monsters() const { return monsters; }
    MonsterData_Old* GetMonster(int id) const;
    void Init() {}
    // Editor upkeep: every monster after the first three has its combat values
    // multiplied by 1.15 and truncated.
    void FixStrength();

    std::vector<std::string> DataFiles() const override { return {kFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;
};
