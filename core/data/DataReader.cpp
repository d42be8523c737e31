/*
 * Turns JSON values into C++ fields and words the errors for those that do not fit. The templates
 * of DataReader find a value through Member, convert it with Scalar or Integer and pass the reason
 * text to FailAt, which adds file, row and field. A reader and its nested readers share one error
 * object, so a failure inside a nested object also stops the outer reads.
 */
#include "core/data/DataReader.h"

#include <cmath>

#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace data_read {

bool IsArray(const nlohmann::json& j) { return j.is_array(); }
bool IsObject(const nlohmann::json& j) { return j.is_object(); }
std::size_t Size(const nlohmann::json& j) { return j.size(); }
// index must be below Size(j), since the const operator[] does not check array bounds.
const nlohmann::json& At(const nlohmann::json& j, std::size_t index) { return j[index]; }

bool Scalar(const nlohmann::json& j, bool& out, std::string& why) {
    if (!j.is_boolean()) {
        why = "must be true or false";
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool Scalar(const nlohmann::json& j, std::string& out, std::string& why) {
    if (!j.is_string()) {
        why = "must be a text";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool Scalar(const nlohmann::json& j, double& out, std::string& why) {
    if (!j.is_number()) {
        why = "must be a number";
        return false;
    }
    out = j.get<double>();
    if (!std::isfinite(out)) {
        why = "must be a finite number";
        return false;
    }
    return true;
}

bool Scalar(const nlohmann::json& j, float& out, std::string& why) {
    double d = 0;
    if (!Scalar(j, d, why)) return false;
    // Tested before narrowing because converting a double beyond float's range is undefined; 1e39
    // is refused, the largest float being about 3.4e38.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        why = "is out of range";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// Parsed JSON holds non-negative integers as unsigned and negative ones as signed, hence the two
// branches. For a signed 8-bit field (min -128, max 127), 200 fails in the first branch and -129
// in the second; 3.0 is a floating-point number and fails before both.
bool Integer(const nlohmann::json& j, long long min, unsigned long long max, long long& outSigned,
             unsigned long long& outUnsigned, bool wantUnsigned, std::string& why) {
    if (!j.is_number_integer()) {
        why = "must be an integer";
        return false;
    }
    if (j.is_number_unsigned()) {
        unsigned long long v = j.get<unsigned long long>();
        if (v > max) {
            why = "is out of range";
            return false;
        }
        outUnsigned = v;
        outSigned = static_cast<long long>(v);
        return true;
    }
    long long v = j.get<long long>();
    if (v < min || (v >= 0 && static_cast<unsigned long long>(v) > max) || (wantUnsigned && v < 0)) {
        why = "is out of range";
        return false;
    }
    outSigned = v;
    outUnsigned = static_cast<unsigned long long>(v);
    return true;
}

std::string Show(long long v) { return fmt::format("{}", v); }
std::string Show(unsigned long long v) { return fmt::format("{}", v); }
std::string Show(double v) { return fmt::format("{}", v); }
std::string Show(float v) { return fmt::format("{}", v); }

}  // namespace data_read

const nlohmann::json* DataReader::Member(const char* name) const {
    if (!json_.is_object()) return nullptr;
    auto it = json_.find(name);
    if (it == json_.end() || it->is_null()) return nullptr;
    return &*it;
}

void DataReader::FailAt(const std::string& field, const std::string& rule) {
    if (Failed()) return;
    error_ = DataError::Make(file_, row_, field, rule);
}

// An empty path stands for the row itself, so a bad name is reported at "type"; for a list element
// it is reported at, say, "skills[2].type".
bool DataReader::TypeName(const nlohmann::json& j, std::string& type, const std::string& path) {
    std::string at = path.empty() ? std::string("type") : path + ".type";
    if (!j.is_object()) {
        FailAt(path, "must be an object");
        return false;
    }
    auto it = j.find("type");
    if (it == j.end() || !it->is_string()) {
        FailAt(at, "must name the row's class");
        return false;
    }
    type = it->get<std::string>();
    return true;
}

// Reports no error itself, because the label is also needed in messages about malformed rows: a
// missing or non-integer id, or one such as 3000000000 that int cannot hold, stays 0.
std::string DataRowLabelOf(const nlohmann::json& row, std::size_t index, const char* idKey) {
    int id = 0;
    std::string code;
    if (row.is_object()) {
        auto i = row.find(idKey);
        if (i != row.end() && i->is_number_integer()) {
            long long v = i->get<long long>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) id = static_cast<int>(v);
        }
        auto c = row.find("codeId");
        if (c != row.end() && c->is_string()) code = c->get<std::string>();
    }
    return DataRowLabel(static_cast<int>(index), id, code);
}

bool DataReader::TopForTests(const std::string& path) const {
    if (atLimits_ == AtLimits::Top) return true;
    if (atLimits_ == AtLimits::Bottom) return false;
    // FNV-1a over the seed, file, row and field: the same choice for the same field.
    uint32_t h = 2166136261u ^ atLimitsSeed_;
    for (const std::string* part : {&file_, &row_, &path})
        for (unsigned char c : *part) h = (h ^ c) * 16777619u;
    // Bit 0 would be just a parity of the low bits of the input, because the multiplier is odd; a
    // higher bit is better mixed.
    return (h >> 7) & 1u;
}

bool DataReader::KeptForTests(const std::string& path) const {
    if (atLimitsKeep_.empty()) return false;
    const std::string inRow = file_ + ", " + row_ + ", field ";
    const std::string inFile = file_ + ", field " + path;
    // For the file "Data/A.json", the entry "Data/A.json, field levels" covers levels itself and
    // paths such as levels[0].hp, but not levels2. An entry ending in * matches by file prefix, so
    // "Data/A*" covers the whole file.
    for (const std::string& kept : atLimitsKeep_) {
        if (kept == inRow || kept == inFile || inFile.starts_with(kept + "[")) return true;
        if (kept.ends_with('*') && file_.starts_with(std::string_view(kept).substr(0, kept.size() - 1))) return true;
    }
    return false;
}

// shown is formatted by the caller from the field's own type; the float 0.1 widened to double
// would print as 0.10000000149011612.
bool DataReader::CheckRange(double value, const std::string& shown, const DataRange& range, const std::string& path) {
    if (range.Contains(value)) return true;
    FailAt(path, "is " + shown + ", outside the range " + range.Text());
    return false;
}
