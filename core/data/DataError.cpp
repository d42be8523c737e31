/*
 * Builds the text of data errors, leaving out the parts that are empty.
 */
#include "core/data/DataError.h"

std::string DataError::Message() const {
    std::string out = file.empty() ? std::string("data") : file;
    if (!row.empty()) out += ", " + row;
    if (!field.empty()) out += ", field " + field;
    out += ": " + rule;
    return out;
}

std::string DataRowLabel(int index, int id, const std::string& codeId) {
    // Index 0 with id 7 and no code id gives "row 1 (id 7)".
    std::string out = "row " + std::to_string(index + 1) + " (id " + std::to_string(id);
    if (!codeId.empty()) out += ", " + codeId;
    out += ")";
    return out;
}
