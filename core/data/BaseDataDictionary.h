#pragma once
// Base of every registered static-data table. A table is a component on a data
// object under "Data Root"; it reads its rows from JSON files of the data folder and
// contributes its own cross-table rules to the loader's checks.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/data/DataError.h"
#include "platform/scene/Component.h"

class DataChecks;

class BaseDataDictionary : public Component {
public:
    // Does nothing; kept for the tables that call it.
    void Init() {}

    // The files this table reads, relative to the data folder ("Data/Heroes.json").
    // Empty for a table filled in code.
    virtual std::vector<std::string> DataFiles() const { return {}; }

    // Reads one of DataFiles() from its parsed JSON. False, with `error` naming the
    // file, row and field, on bad data; the table is left as it was.
    virtual bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error);

    // Adds the rules this table's rows must keep, run once every table is registered.
    virtual void AddChecks(DataChecks& checks) const;
};
