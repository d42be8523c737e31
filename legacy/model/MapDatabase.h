/*
 * Declares the map and tip tables as data dictionaries. Each names its file in DataFiles, fills
 * its members in ReadData and hands its rules to AddChecks, whose functions read those members
 * later. The row structs read their own fields through a DataReader.
 */
#pragma once
// The first-generation maps: adventure maps with their monsters and hero level
// window, and instance maps with their monster units.
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"

class DataReader;

struct AdventureMapData_Old {
    std::string name;
    int id = 0;
    std::string miniImg, background;
    // Both limits may be equal, but the lower must not exceed the upper.
    int minLevelRequire = 0, maxLevelRequire = 0;
    // Monster ids; the checks want at least one and each of them known, while repeats are
    // accepted.
    std::vector<int> monsters;
    void Read(DataReader& reader);
};

struct InstanceMapData_Old {
    struct InstanceUnit {
        int id = 0;  // a monster id
        // Stays at 1 unless a value is read into it, and must be above 0 to pass the checks.
        float factor = 1;
        void Read(DataReader& reader);
    };
    std::string name;
    int id = 0;
    std::string miniImg, background;
    std::vector<InstanceUnit> instanceUnits;
    void Read(DataReader& reader);
};

class AdventureMapDatabase {
public:
    // Kept in file order, which the checks require to ascend by minLevelRequire.
    std::vector<AdventureMapData_Old> mapDatas;
    const std::vector<AdventureMapData_Old>& MapDatas() const { return mapDatas; }
    void Init() {}
};

class InstanceMapDatabase {
public:
    std::vector<InstanceMapData_Old> mapDatas;
    const std::vector<InstanceMapData_Old>& MapDatas() const { return mapDatas; }
    void Init() {}
};

class MapDatabase : public BaseDataDictionary {
public:
    // Also names the file in check errors, so messages and loading use the same path.
    static constexpr const char* kFile = "Legacy/Maps.json";

    void Init() {
        adventureMap.Init();
        instanceMap.Init();
    }

    AdventureMapDatabase adventureMap;
    InstanceMapDatabase instanceMap;

    std::vector<std::string> DataFiles() const override { return {kFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;
};

// The loading tips of the first generation.
class InformationDatabase : public BaseDataDictionary {
public:
    static constexpr const char* kFile = "Legacy/Tips.json";

    struct TipDatabase {
        std::vector<std::string> tips;
        void Read(DataReader& reader);
    };
    void Init() {}

    TipDatabase tipDatabase;

    std::vector<std::string> DataFiles() const override { return {kFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;
};
