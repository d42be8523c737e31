/*
 * Loads the hero, level and monster tables, finds records by id and registers the checks that the
 * loaded data must pass. ReadData picks the target by file name, and the checks then run against
 * the stored tables, each returning its first problem or an empty DataError. The check lambdas
 * capture the database itself, so it must outlive them. The two Fix methods rewrite loaded values
 * in place, and a second run scales them again.
 */
#include "legacy/model/UnitDatabases.h"

#include "core/data/DataChecks.h"
#include "core/data/Datas.h"
#include "legacy/model/LegacyDataRead.h"
#include "legacy/model/LegacyMath.h"
#include "legacy/model/RewardDatabase.h"

using LegacyData::RowLabel;

// The range test comes before the cast because a negative level would turn into a huge index. With
// three entries, levels 0 to 2 are looked up and level 3 gives 0.
int LevelDatabase::GetNextLevelExp(int currentLevel) const {
    if (currentLevel < 0 || currentLevel >= levelCap()) return 0;
    return levelExp[static_cast<std::size_t>(currentLevel)];
}

void LevelDatabase::FixExp() {
    for (std::size_t i = 0; i < levelExp.size(); ++i) {
        const float fi = static_cast<float>(i);
        // The terms add up to 1 + 0.08 i, so entry 0 keeps its value. For i = 5 the factor is 1.4,
        // and 1003 becomes 1404.2, stored as 1404.
        const float factor = fi * 0.02f + 1.0f + (fi * 0.03f) * 2.0f;
        levelExp[i] = LegacyMath::Truncate(factor * static_cast<float>(levelExp[i]));
    }
}

void LevelDatabase::Read(DataReader& r) { r.Field("levelExp", levelExp); }

// Linear search; the first match wins and an unknown id gives null. The table keeps ownership, and
// edits through the pointer change the table.
HeroData_Old* HeroDatabase::GetHero(int id) const {
    for (const auto& h : heroes)
        if (h->Id() == id) return h.get();
    return nullptr;
}

bool HeroDatabase::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    // The level file is one object, while any other name is read as rows of heroes.
    if (file == kLevelFile) return LegacyData::ReadObject(doc, file, levelDatabase, error);
    return ReadDataRows(doc, file, heroes, error);
}

void HeroDatabase::AddChecks(DataChecks& checks) const {
    checks.Add("first-generation hero ids", [this] {
        if (heroes.empty()) return DataError::Make(kHeroFile, {}, {}, "holds no hero");
        return LegacyData::CheckUniqueIds(
            kHeroFile, heroes, [](const auto& h) { return h->Id(); }, "id");
    });
    checks.Add("first-generation level table", [this] {
        const auto& exp = levelDatabase.levelExp;
        if (exp.size() < 2) return DataError::Make(kLevelFile, {}, "levelExp", "must cover at least two levels");
        // Entry 0 is exempt, both from the sign test and as a predecessor. {0, 100, 100, 150}
        // passes because equal neighbours are allowed; {0, 100, 90} fails at levelExp[2].
        for (std::size_t i = 1; i < exp.size(); ++i) {
            if (exp[i] <= 0)
                return DataError::Make(kLevelFile, {}, "levelExp[" + std::to_string(i) + "]", "must be positive");
            if (i > 1 && exp[i] < exp[i - 1])
                return DataError::Make(kLevelFile, {}, "levelExp[" + std::to_string(i) + "]",
                                       "must not be below the level before");
        }
        return DataError{};
    });
}

MonsterData_Old* MonsterDatabase::GetMonster(int id) const {
    for (const auto& m : monsters)
        if (m->Id() == id) return m.get();
    return nullptr;
}

void MonsterDatabase::FixStrength() {
    auto scale = [](int& v) { v = LegacyMath::Truncate(static_cast<float>(v) * 1.15f); };
    // Skips the first three by position, not by id. Truncation leaves small values alone: 6
    // becomes 6.9 and stays 6, while 7 becomes 8.05 and ends as 8.
    for (std::size_t i = 3; i < monsters.size(); ++i) {
        MonsterData_Old& m = *monsters[i];
        for (int* v : {&m.hpRecoveryPoint, &m.hpRecoveryPercent, &m.hp, &m.evasion, &m.defense, &m.criticalChance,
                       &m.minDamage, &m.maxDamage, &m.attackSpeed, &m.attackRating})
            scale(*v);
    }
}

bool MonsterDatabase::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    return ReadDataRows(doc, file, monsters, error);
}

void MonsterDatabase::AddChecks(DataChecks& checks) const {
    checks.Add("first-generation monster ids and levels", [this] {
        if (monsters.empty()) return DataError::Make(kFile, {}, {}, "holds no monster");
        if (auto e = LegacyData::CheckUniqueIds(
                kFile, monsters, [](const auto& m) { return m->Id(); }, "id"))
            return e;
        // Comparing neighbours is enough to prove the whole order. Levels 5, 5, 7 pass; 5, 7, 6
        // fail on the third row.
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            const MonsterData_Old& m = *monsters[i];
            if (m.level < 1) return DataError::Make(kFile, RowLabel(i, m.id), "level", "must be at least 1");
            if (i > 0 && m.level < monsters[i - 1]->level)
                return DataError::Make(kFile, RowLabel(i, m.id), "level", "monsters must ascend by level");
        }
        return DataError{};
    });
    checks.Add("first-generation monster chests", [this] {
        // Fetched when the check runs, not when it is registered. Without a reward table, the
        // first monster that lists a chest fails, but monsters with no chests still pass.
        const RewardDatabase* rewards = Datas::TryGetDict<RewardDatabase>();
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            const MonsterData_Old& m = *monsters[i];
            for (std::size_t k = 0; k < m.treasureId.size(); ++k) {
                if (!rewards || !rewards->Treasures().GetTreasureChest(m.treasureId[k]))
                    return DataError::Make(kFile, RowLabel(i, m.id), "treasureId[" + std::to_string(k) + "]",
                                           "names no chest of " + std::string(RewardDatabase::kTreasureFile));
            }
        }
        return DataError{};
    });
}
