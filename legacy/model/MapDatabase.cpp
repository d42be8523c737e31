/*
 * Reads the map and tip files and registers the checks on their contents. ReadData only takes in
 * the values, while the rules about ids, level windows and monster references sit in the functions
 * passed to AddChecks. Those look at the stored lists when they are run and return the first error
 * they meet, or an empty one when the table passes.
 */
#include "legacy/model/MapDatabase.h"

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "legacy/model/LegacyDataRead.h"
#include "legacy/model/UnitDatabases.h"

using LegacyData::RowLabel;

void AdventureMapData_Old::Read(DataReader& r) {
    r.Field("name", name);
    r.Field("id", id);
    r.Field("miniImg", miniImg);
    r.Field("background", background);
    r.Field("minLevelRequire", minLevelRequire);
    r.Field("maxLevelRequire", maxLevelRequire);
    r.Field("monsters", monsters);
}

void InstanceMapData_Old::InstanceUnit::Read(DataReader& r) {
    r.Field("id", id);
    r.Field("factor", factor);
}

void InstanceMapData_Old::Read(DataReader& r) {
    r.Field("name", name);
    r.Field("id", id);
    r.Field("miniImg", miniImg);
    r.Field("background", background);
    r.Field("instanceUnits", instanceUnits);
}

namespace {
// Mirrors the top level of the file, so both lists are read as one object before either database
// is touched.
struct MapFile {
    std::vector<AdventureMapData_Old> adventureMaps;
    std::vector<InstanceMapData_Old> instanceMaps;
    void Read(DataReader& r) {
        r.Field("adventureMaps", adventureMaps);
        r.Field("instanceMaps", instanceMaps);
    }
};
}  // namespace

bool MapDatabase::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    MapFile read;
    // A failed read returns here, so both map lists keep their earlier contents.
    if (!LegacyData::ReadObject(doc, file, read, error)) return false;
    adventureMap.mapDatas = std::move(read.adventureMaps);
    instanceMap.mapDatas = std::move(read.instanceMaps);
    return true;
}

void MapDatabase::AddChecks(DataChecks& checks) const {
    // The function holds this pointer, so the database must still exist when the check runs.
    checks.Add("first-generation maps", [this] {
        // Looked up when the check runs, not when it is added. Without a monster table each id
        // counts as unknown, and the first map that names one fails.
        const MonsterDatabase* monsters = Datas::TryGetDict<MonsterDatabase>();
        auto known = [&](int id) { return monsters && monsters->GetMonster(id); };
        const auto& adventure = adventureMap.mapDatas;
        if (auto e = LegacyData::CheckUniqueIds(
                kFile, adventure, [](const auto& m) { return m.id; }, "adventureMaps.id"))
            return e;
        for (std::size_t i = 0; i < adventure.size(); ++i) {
            const AdventureMapData_Old& m = adventure[i];
            const std::string row = "adventure " + RowLabel(i, m.id);
            if (m.monsters.empty()) return DataError::Make(kFile, row, "monsters", "holds no monster");
            // Equal limits pass, giving a window of a single level.
            if (m.minLevelRequire > m.maxLevelRequire)
                return DataError::Make(kFile, row, "minLevelRequire", "is above maxLevelRequire");
            // Equal starts are allowed: 1, 5, 5, 9 passes, while 1, 9, 5 fails at the third map.
            if (i > 0 && m.minLevelRequire < adventure[i - 1].minLevelRequire)
                return DataError::Make(kFile, row, "minLevelRequire", "maps must ascend");
            for (std::size_t k = 0; k < m.monsters.size(); ++k)
                if (!known(m.monsters[k]))
                    return DataError::Make(kFile, row, "monsters[" + std::to_string(k) + "]",
                                           "names no monster of " + std::string(MonsterDatabase::kFile));
        }
        const auto& instances = instanceMap.mapDatas;
        // Checked apart from the adventure maps, so an adventure and an instance may share an id.
        if (auto e = LegacyData::CheckUniqueIds(
                kFile, instances, [](const auto& m) { return m.id; }, "instanceMaps.id"))
            return e;
        for (std::size_t i = 0; i < instances.size(); ++i) {
            const InstanceMapData_Old& m = instances[i];
            const std::string row = "instance " + RowLabel(i, m.id);
            if (m.instanceUnits.empty()) return DataError::Make(kFile, row, "instanceUnits", "holds no monster");
            for (std::size_t k = 0; k < m.instanceUnits.size(); ++k) {
                const std::string field = "instanceUnits[" + std::to_string(k) + "]";
                if (!known(m.instanceUnits[k].id))
                    return DataError::Make(kFile, row, field + ".id",
                                           "names no monster of " + std::string(MonsterDatabase::kFile));
                // Written as a negated comparison so that NaN is refused along with zero and
                // negative factors.
                if (!(m.instanceUnits[k].factor > 0))
                    return DataError::Make(kFile, row, field + ".factor", "must be positive");
            }
        }
        return DataError{};
    });
}

void InformationDatabase::TipDatabase::Read(DataReader& r) { r.Field("tips", tips); }

bool InformationDatabase::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    // Reads straight into the member, since ReadObject replaces it only when the whole read
    // succeeded.
    return LegacyData::ReadObject(doc, file, tipDatabase, error);
}

void InformationDatabase::AddChecks(DataChecks& checks) const {
    checks.Add("first-generation tips", [this] {
        // The file is one object without rows, so the row label stays empty and the field carries
        // the index, as in "tips[2]".
        if (tipDatabase.tips.empty()) return DataError::Make(kFile, {}, "tips", "holds no tip");
        for (std::size_t i = 0; i < tipDatabase.tips.size(); ++i)
            if (tipDatabase.tips[i].empty())
                return DataError::Make(kFile, {}, "tips[" + std::to_string(i) + "]", "is empty");
        return DataError{};
    });
}
