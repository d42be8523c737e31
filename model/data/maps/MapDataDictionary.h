#pragma once
// The adventure maps (Data/Maps.json, ascending level bands) and the instances
// (Data/Instances.json). The lookups by id, code id and hero level answer the LAST
// row of their list when nothing matches; null (logged) only for an empty list.
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "model/data/maps/AdventureMapData.h"
#include "model/data/maps/InstanceNormalMapData.h"

class MonsterData;

class MapDataDictionary : public BaseDataDictionary {
public:
    static constexpr const char* kAdventureFile = "Data/Maps.json";
    static constexpr const char* kInstanceFile = "Data/Instances.json";

    std::vector<std::unique_ptr<AdventureMapData>> adventureMaps;
    std::vector<std::unique_ptr<InstanceNormalMapData>> instanceNormalMaps;

    const std::vector<std::unique_ptr<AdventureMapData>>& AdventureMaps() const { return adventureMaps; }
    std::vector<std::unique_ptr<AdventureMapData>>& AdventureMaps() { return adventureMaps; }
    const std::vector<std::unique_ptr<InstanceNormalMapData>>& InstanceNormalMaps() const { return instanceNormalMaps; }
    std::vector<std::unique_ptr<InstanceNormalMapData>>& InstanceNormalMaps() { return instanceNormalMaps; }

    AdventureMapData* GetAdventureMap(int id) const;
    AdventureMapData* GetAdventureMap(const std::string& codeId) const;
    InstanceNormalMapData* GetInstanceNormalMap(int id) const;
    InstanceNormalMapData* GetInstanceNormalMap(const std::string& codeId) const;
    // The first map whose band holds the level (both ends included), else the last.
    AdventureMapData* GetAdventureMapWithHeroLevel(int heroLevel) const;
    // The first adventure map listing the monster's code id; null when none does.
    AdventureMapData* GetAdventureMapMonsterBelongTo(const MonsterData* monster) const;
    // Appends (without clearing) the maps in list order while each has a monster at or
    // below the unlock level; the first map without one ends the list.
    void FetchAdventureMapsWithUnlockLevel(int monsterUnlockLevel, std::vector<AdventureMapData*>& fetchList) const;
    // A uniformly drawn adventure map; null for an empty list.
    AdventureMapData* GetRandomAdventureMap() const;

    std::vector<std::string> DataFiles() const override { return {kAdventureFile, kInstanceFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;
};
