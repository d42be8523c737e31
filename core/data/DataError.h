#pragma once
// One data error: which file, which row, which field and what rule was broken.
// Empty (no rule) means no error.
#include <string>

struct DataError {
    std::string file;   // "Data/Monsters.json"
    std::string row;    // "row 3 (id 4, MON_WOLF)"; empty for a whole-file error
    std::string field;  // "skillInfos.autoCast.codeId"; empty when not about one field
    std::string rule;   // what is wrong

    bool HasError() const { return !rule.empty(); }
    explicit operator bool() const { return HasError(); }

    // "Data/Monsters.json, row 3 (id 4, MON_WOLF), field level: must be an integer"
    std::string Message() const;

    static DataError Make(std::string file, std::string row, std::string field, std::string rule) {
        return DataError{std::move(file), std::move(row), std::move(field), std::move(rule)};
    }
};

// The label a row carries in messages: "row <index from 1> (id <id>, <codeId>)".
std::string DataRowLabel(int index, int id, const std::string& codeId);
