/*
 * Reads and writes the first-generation items as JSON by field name. Equipment and materials share
 * ReadBase and WriteBase for their common fields and then add their own. Integers go through
 * ReadSaturated, which brings a number into the int range instead of failing and reports a changed
 * one to the open ChangedNumbers.
 */
#include "legacy/profile/ItemData_Old.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/json/Json.h"

namespace legacy_json {
void ReadSaturated(Json::Reader& r, const char* name, int& out) {
    nlohmann::json v;
    r.Field(name, v);
    // A null leaves the caller's value as it was, which is how a field keeps its default.
    if (!r.Ok() || v.is_null()) return;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    bool exact = true;
    // The unsigned test has to come first, because is_number_integer is also true for unsigned
    // numbers and the signed read below cannot hold the largest of them. As an example, 3000000000
    // becomes 2147483647 and is reported.
    if (v.is_number_unsigned()) {
        exact = v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
        out = exact ? static_cast<int>(v.get<std::uint64_t>()) : static_cast<int>(hi);
    } else if (v.is_number_integer()) {
        const std::int64_t i = v.get<std::int64_t>();
        out = i > static_cast<std::int64_t>(hi)
                  ? static_cast<int>(hi)
                  : (i < static_cast<std::int64_t>(lo) ? static_cast<int>(lo) : static_cast<int>(i));
        exact = out == i;
    } else if (v.is_number_float() && std::isfinite(v.get<double>())) {
        const double d = std::trunc(v.get<double>());
        // The bounds are checked before the cast, since casting a double outside the int range is
        // undefined. 2.7 gives 2 and is reported, because the comparison uses the untruncated
        // number; 3.0 gives 3 silently.
        out = d >= hi ? static_cast<int>(hi) : (d <= lo ? static_cast<int>(lo) : static_cast<int>(d));
        exact = static_cast<double>(out) == v.get<double>();
    } else {
        r.Fail(Json::TypeError(name, "a number", v));
        return;
    }
    if (!exact)
        ChangedNumbers::Tell((r.Path().empty() ? std::string(name) : r.Path() + "." + name) + ": " + Json::Dump(v) +
                             " is read as " + std::to_string(out));
}
}  // namespace legacy_json

void ItemPropertyValue_Old::ReadJson(Json::Reader& r) {
    legacy_json::ReadSaturated(r, "propertyId", propertyId);
    legacy_json::ReadSaturated(r, "value", value);
}

nlohmann::ordered_json ItemPropertyValue_Old::ToJson() const { return {{"propertyId", propertyId}, {"value", value}}; }

void ItemData_Old::ReadBase(Json::Reader& r) {
    for (auto [name, value] : {std::pair{"templateId", &templateId}, {"ilevel", &ilevel}, {"iGrade", &iGrade}})
        legacy_json::ReadSaturated(r, name, *value);
    r.Field("isLocked", isLocked);
}

void ItemData_Old::WriteBase(nlohmann::ordered_json& j) const {
    // An ordered_json keeps insertion order, so callers that run WriteBase first get the shared
    // fields at the front.
    j["templateId"] = templateId;
    j["ilevel"] = ilevel;
    j["iGrade"] = iGrade;
    j["isLocked"] = isLocked;
}

void ItemEquipmentData::ReadJson(Json::Reader& r) {
    ReadBase(r);
    ReadProperties(r, "basePs", basePs);
    r.Field("enchantP", enchantP);
    ReadProperties(r, "extraPs", extraPs);
}

void ItemEquipmentData::ReadProperties(Json::Reader& r, const char* name, std::optional<Properties>& out) {
    // The outer optional tells a null list from an empty one, and the inner one lets a null
    // element be read and then skipped. A null list leaves the target untouched, while [null] sets
    // it to an empty list.
    std::optional<std::vector<std::optional<ItemPropertyValue_Old>>> raw;
    r.Field(name, raw);
    if (!r.Ok() || !raw) return;
    Properties list;
    for (const auto& p : *raw)
        if (p) list.push_back(*p);
    out = std::move(list);
}

void ItemMiscData::ReadJson(Json::Reader& r) {
    ReadBase(r);
    legacy_json::ReadSaturated(r, "quantity", quantity);
}

nlohmann::ordered_json ItemMiscData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    WriteBase(j);
    j["quantity"] = quantity;
    return j;
}

namespace {
nlohmann::ordered_json PropertiesJson(const ItemEquipmentData::Properties& list) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& p : list) out.push_back(p.ToJson());
    return out;
}
}  // namespace

nlohmann::ordered_json ItemEquipmentData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    WriteBase(j);
    // An absent list is written as null and an empty one as [], so the difference survives writing
    // and reading back into a new item.
    j["basePs"] = basePs ? PropertiesJson(*basePs) : nlohmann::ordered_json(nullptr);
    j["enchantP"] = enchantP.ToJson();
    j["extraPs"] = extraPs ? PropertiesJson(*extraPs) : nlohmann::ordered_json(nullptr);
    return j;
}
