#pragma once
// The first-generation reward tables: the monsters' treasure chests, the item
// generator's tables and the special chests of the chest screen.
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "legacy/model/ItemGenerator_Old.h"
#include "legacy/model/SpecialChestDatabase.h"
#include "legacy/model/TreasureChestData_Old.h"
#include "platform/scene/Ref.h"

class MonsterChestDatabase {
public:
    std::vector<TreasureChestData_Old> treasures;
    const std::vector<TreasureChestData_Old>& Treasures() const { return treasures; }
    const TreasureChestData_Old* GetTreasureChest(int id) const;
};

class RewardDatabase : public BaseDataDictionary {
public:
    static constexpr const char* kTreasureFile = "Legacy/Treasures.json";
    static constexpr const char* kGeneratorFile = "Legacy/Generator.json";
    static constexpr const char* kSpecialChestFile = "Legacy/SpecialChest.json";

    MonsterChestDatabase& Treasures() { return treasures_; }
    const MonsterChestDatabase& Treasures() const { return treasures_; }
    ItemGenerator_Old& ItemGenerator() { return generator_; }
    // The special chest component of this table's object (made on first use).
    SpecialChestDatabase* SpecialChest();
    const SpecialChestDatabase::Settings& SpecialChestSettings() const { return special_; }
    void Init() {}

    std::vector<std::string> DataFiles() const override { return {kTreasureFile, kGeneratorFile, kSpecialChestFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;

private:
    MonsterChestDatabase treasures_;
    ItemGenerator_Old generator_;
    SpecialChestDatabase::Settings special_;
    Ref<SpecialChestDatabase> specialChest_;
};
