#pragma once
// Reading and checking helpers for the first-generation tables (data/Legacy/): rows
// are labelled by their own id member ("templateId", "treasureId", ...), and the
// messages name the file, the row, the field and the rule like the current tables.
// A list of rows is read by the current tables' walk, `ReadDataRows` with the id key.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"

namespace LegacyData {

inline std::string RowLabel(std::size_t index, int id) { return DataRowLabel(static_cast<int>(index), id, {}); }

// A file that is one object read into `out`.
template <class T>
bool ReadObject(const nlohmann::json& doc, const std::string& file, T& out, DataError& error) {
    if (!doc.is_object()) {
        error = DataError::Make(file, {}, {}, "must be an object");
        return false;
    }
    T read;
    DataReader reader(doc, file, {}, error);
    read.Read(reader);
    if (error.HasError()) return false;
    out = std::move(read);
    return true;
}

// Ids unique within a list; `idOf` gives a row's id, `field` its member name.
template <class T, class IdOf>
DataError CheckUniqueIds(const std::string& file, const std::vector<T>& rows, IdOf idOf, const char* field) {
    std::set<int> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int id = idOf(rows[i]);
        if (!seen.insert(id).second)
            return DataError::Make(file, RowLabel(i, id), field, "id " + std::to_string(id) + " is used twice");
    }
    return {};
}

}  // namespace LegacyData
