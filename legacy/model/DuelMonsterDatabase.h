#pragma once
// The classic duel's own scaling of the current monsters. The duel's hero is built
// from its class and level and its worn items only (no attribute points, no skills),
// and its monster fights with no skills, so a monster made for the current game would
// be the wrong fight for it; each row gives the factors the duel applies to one
// monster's hit points, damage, attack rating, evasion and defence. A monster without
// a row fights as it stands. Everything that shows a duel's monster (its stats in the
// duel, an instance cell) shows it as it is fought.
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"

class DataReader;

struct DuelMonsterRow {
    std::string monster;  // the current monster's code id
    float hp = 1, damage = 1, attackRating = 1, evasion = 1, defense = 1;
    void Read(DataReader& reader);
};

class DuelMonsterDatabase : public BaseDataDictionary {
public:
    static constexpr const char* kFile = "Legacy/DuelMonsters.json";

    std::vector<std::unique_ptr<DuelMonsterRow>> rows;

    // The row of a monster; null when it has none.
    const DuelMonsterRow* Find(const std::string& monsterCode) const;

    std::vector<std::string> DataFiles() const override { return {kFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;
};
