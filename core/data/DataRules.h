#pragma once
// Building blocks of the loader's checks, shared by every table owner.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data/DataError.h"

namespace DataRules {

// True when the text holds a character the positional save texts use as a separator:
// ',' ';' '|' '#' or the pair "@@".
inline bool HasSaveSeparator(const std::string& text) {
    return text.find_first_of(",;|#") != std::string::npos || text.find("@@") != std::string::npos;
}

template <class T>
std::string Label(const std::vector<std::unique_ptr<T>>& rows, std::size_t index) {
    return DataRowLabel(static_cast<int>(index), rows[index]->Id(), rows[index]->CodeId());
}

// Ids unique, code ids unique and non-empty, and no save separator in a code id.
template <class T>
DataError CheckRowKeys(const std::string& file, const std::vector<std::unique_ptr<T>>& rows) {
    std::set<int> ids;
    std::set<std::string> codes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const T& row = *rows[i];
        if (!ids.insert(row.Id()).second)
            return DataError::Make(file, Label(rows, i), "id", "id " + std::to_string(row.Id()) + " is used twice");
        if (row.CodeId().empty()) return DataError::Make(file, Label(rows, i), "codeId", "code id is empty");
        if (!codes.insert(row.CodeId()).second)
            return DataError::Make(file, Label(rows, i), "codeId", "code id " + row.CodeId() + " is used twice");
        if (HasSaveSeparator(row.CodeId()))
            return DataError::Make(file, Label(rows, i), "codeId",
                                   "code id " + row.CodeId() + " holds one of , ; | # @@");
    }
    return {};
}

// Keys unique across several lists read as one table (the item definitions).
class KeySet {
public:
    // False when the id or code id was added before; `what` then says which.
    bool Add(int id, const std::string& codeId, std::string& what) {
        if (!ids_.insert(id).second) {
            what = "id " + std::to_string(id) + " is used twice";
            return false;
        }
        if (!codes_.insert(codeId).second) {
            what = "code id " + codeId + " is used twice";
            return false;
        }
        return true;
    }

private:
    std::set<int> ids_;
    std::set<std::string> codes_;
};

}  // namespace DataRules
