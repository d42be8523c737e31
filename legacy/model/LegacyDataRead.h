#pragma once
// Reading and checking helpers for the first-generation tables (data/Legacy/): rows
// are labelled by their own id member ("templateId", "treasureId", ...), and the
// messages name the file, the row, the field and the rule like the current tables.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"

namespace LegacyData {

inline std::string RowLabel(std::size_t index, int id) { return DataRowLabel(static_cast<int>(index), id, {}); }

// A file that is a list of rows of one class, each an object; the label takes the
// row's `idKey` member.
template <class T>
bool ReadRows(const nlohmann::json& doc, const std::string& file, const char* idKey,
              std::vector<std::unique_ptr<T>>& rows, DataError& error) {
    if (!doc.is_array()) {
        error = DataError::Make(file, {}, {}, "must be a list of rows");
        return false;
    }
    std::vector<std::unique_ptr<T>> read;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        int id = 0;
        if (doc[i].is_object() && doc[i].contains(idKey) && doc[i][idKey].is_number_integer())
            id = static_cast<int>(doc[i][idKey].get<long long>());
        const std::string label = RowLabel(i, id);
        if (!doc[i].is_object()) {
            error = DataError::Make(file, label, {}, "must be an object");
            return false;
        }
        auto row = std::make_unique<T>();
        DataReader reader(doc[i], file, label, error);
        row->Read(reader);
        if (error.HasError()) return false;
        read.push_back(std::move(row));
    }
    rows = std::move(read);
    return true;
}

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
