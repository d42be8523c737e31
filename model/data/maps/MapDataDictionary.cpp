/*
 * Holds the two map lists, answers lookups in them and registers the checks their data must pass.
 * ReadData fills one list per file; the lookups then scan a list in order, so the first matching
 * row wins. The pointers handed out are borrowed and die with the rows. Monsters and key props are
 * resolved through their own dictionaries, so the checks need those loaded too.
 */
#include "model/data/maps/MapDataDictionary.h"

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/items/ItemDataDictionary.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace {

// Shared by the lookups that answer a row even on a miss. A miss is not logged, so a caller that
// needs an exact hit must compare the returned row itself.
template <class T, class Match>
T* FirstOrLast(const std::vector<std::unique_ptr<T>>& rows, const char* what, Match match) {
    if (rows.empty()) {
        Log::Error(std::string("Maps: the ") + what + " list is empty");
        return nullptr;
    }
    for (const auto& row : rows)
        if (match(*row)) return row.get();
    return rows.back().get();
}

// Every monster code id of the rows names a monster.
template <class T>
DataError CheckMonstersResolve(const char* file, const std::vector<std::unique_ptr<T>>& rows) {
    // With no monster dictionary the test below fails at the first listed code rather than passing
    // unchecked.
    const MonsterDataDictionary* monsters = Datas::TryGetDict<MonsterDataDictionary>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& list = rows[i]->Monsters();
        // An empty list would never unlock, and FetchAdventureMapsWithUnlockLevel would stop at
        // that map.
        if (list.empty()) return DataError::Make(file, DataRules::Label(rows, i), "monsters", "lists no monster");
        for (std::size_t m = 0; m < list.size(); ++m)
            if (!monsters || !monsters->Get(list[m]))
                return DataError::Make(file, DataRules::Label(rows, i), "monsters[" + std::to_string(m) + "]",
                                       "no monster has code id " + list[m]);
    }
    return {};
}

}  // namespace

AdventureMapData* MapDataDictionary::GetAdventureMap(int id) const {
    return FirstOrLast(adventureMaps, "adventure map", [id](const AdventureMapData& m) { return m.Id() == id; });
}

AdventureMapData* MapDataDictionary::GetAdventureMap(const std::string& codeId) const {
    return FirstOrLast(adventureMaps, "adventure map",
                       [&codeId](const AdventureMapData& m) { return m.CodeId() == codeId; });
}

InstanceNormalMapData* MapDataDictionary::GetInstanceNormalMap(int id) const {
    return FirstOrLast(instanceNormalMaps, "instance", [id](const InstanceNormalMapData& m) { return m.Id() == id; });
}

InstanceNormalMapData* MapDataDictionary::GetInstanceNormalMap(const std::string& codeId) const {
    return FirstOrLast(instanceNormalMaps, "instance",
                       [&codeId](const InstanceNormalMapData& m) { return m.CodeId() == codeId; });
}

// Where bands overlap, the earlier map wins: with 1 to 10 and 8 to 20, level 9 gets the first. A
// level below every band or in a gap between two gets the last map, just like one above them all.
AdventureMapData* MapDataDictionary::GetAdventureMapWithHeroLevel(int heroLevel) const {
    return FirstOrLast(adventureMaps, "adventure map", [heroLevel](const AdventureMapData& m) {
        return m.MinLevelRequire() <= heroLevel && heroLevel <= m.MaxLevelRequire();
    });
}

// Unlike the lookups above it has no fallback row, so callers must handle null, which also answers
// a null monster.
AdventureMapData* MapDataDictionary::GetAdventureMapMonsterBelongTo(const MonsterData* monster) const {
    if (!monster) return nullptr;
    for (const auto& map : adventureMaps)
        if (map->ContainsMonster(monster->CodeId())) return map.get();
    return nullptr;
}

// Stops at the first map that stays locked, so list order matters. With unlock level 12 and maps
// whose lowest monsters are level 1, 10, 20 and 5, the first two are added and the fourth is never
// looked at.
void MapDataDictionary::FetchAdventureMapsWithUnlockLevel(int monsterUnlockLevel,
                                                          std::vector<AdventureMapData*>& fetchList) const {
    const MonsterDataDictionary* monsters = Datas::GetDict<MonsterDataDictionary>();
    for (const auto& map : adventureMaps) {
        bool unlocked = false;
        for (const std::string& code : map->Monsters()) {
            const MonsterData* monster = monsters ? monsters->Get(code) : nullptr;
            if (!monster) {
                // The loader refuses such data; a stray entry only never unlocks.
                Log::Error("Maps: " + map->CodeId() + " lists unknown monster " + code);
                // A known monster later in the list can still unlock the map.
                continue;
            }
            if (monster->Level() <= monsterUnlockLevel) {
                unlocked = true;
                break;
            }
        }
        if (!unlocked) return;
        fetchList.push_back(map.get());
    }
}

AdventureMapData* MapDataDictionary::GetRandomAdventureMap() const {
    if (adventureMaps.empty()) return nullptr;
    // Range leaves out its upper bound, so passing the size keeps the index inside the list.
    return adventureMaps[static_cast<std::size_t>(Random::Range(0, static_cast<int>(adventureMaps.size())))].get();
}

// Picks the target list by comparing the file name with the two that DataFiles returns. Any other
// name sets the error and returns false.
bool MapDataDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    if (file == kAdventureFile) return ReadDataRows(doc, file, adventureMaps, error);
    if (file == kInstanceFile) return ReadDataRows(doc, file, instanceNormalMaps, error);
    error = DataError::Make(file, {}, {}, "is not a map file");
    return false;
}

void MapDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("adventure map keys", [this] { return DataRules::CheckRowKeys(kAdventureFile, adventureMaps); });
    checks.Add("instance keys", [this] { return DataRules::CheckRowKeys(kInstanceFile, instanceNormalMaps); });
    // Needed on its own, since the checks below that loop over rows pass on an empty list.
    checks.Add("map lists are not empty", [this]() -> DataError {
        if (adventureMaps.empty()) return DataError::Make(kAdventureFile, {}, {}, "holds no adventure map");
        if (instanceNormalMaps.empty()) return DataError::Make(kInstanceFile, {}, {}, "holds no instance");
        return {};
    });
    checks.Add("map monsters resolve", [this]() -> DataError {
        // A DataError tests true when it holds an error, so the instances are checked only once
        // the adventure maps pass.
        if (DataError e = CheckMonstersResolve(kAdventureFile, adventureMaps)) return e;
        return CheckMonstersResolve(kInstanceFile, instanceNormalMaps);
    });
    checks.Add("adventure maps ascend", [this]() -> DataError {
        for (std::size_t i = 0; i < adventureMaps.size(); ++i) {
            const AdventureMapData& m = *adventureMaps[i];
            if (m.MinLevelRequire() > m.MaxLevelRequire())
                return DataError::Make(kAdventureFile, DataRules::Label(adventureMaps, i), "maxLevelRequire",
                                       "is below minLevelRequire");
            // Equal minimums pass, and bands may overlap or leave gaps; minimums of 1, 15 and 12
            // fail at the third map. The first map has no predecessor, hence the index test.
            if (i > 0 && m.MinLevelRequire() < adventureMaps[i - 1]->MinLevelRequire())
                return DataError::Make(kAdventureFile, DataRules::Label(adventureMaps, i), "minLevelRequire",
                                       "is below the previous map's");
        }
        return {};
    });
    checks.Add("instance keys are props", [this]() -> DataError {
        const ItemDataDictionary* items = Datas::TryGetDict<ItemDataDictionary>();
        for (std::size_t i = 0; i < instanceNormalMaps.size(); ++i) {
            const InstanceNormalMapData& m = *instanceNormalMaps[i];
            if (!items || !items->GetPropData(m.ItemRequireId()))
                return DataError::Make(kInstanceFile, DataRules::Label(instanceNormalMaps, i), "itemRequireId",
                                       "no prop has code id " + m.ItemRequireId());
            if (m.ItemRequireAmount() < 1)
                return DataError::Make(kInstanceFile, DataRules::Label(instanceNormalMaps, i), "itemRequireAmount",
                                       "must be at least 1");
            if (m.GemReward() < 0)
                return DataError::Make(kInstanceFile, DataRules::Label(instanceNormalMaps, i), "gemReward",
                                       "must not be negative");
        }
        return {};
    });
}
