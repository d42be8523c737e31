#include "legacy/profile/ItemData_Old.h"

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
    j["basePs"] = basePs ? PropertiesJson(*basePs) : nlohmann::ordered_json(nullptr);
    j["enchantP"] = enchantP.ToJson();
    j["extraPs"] = extraPs ? PropertiesJson(*extraPs) : nlohmann::ordered_json(nullptr);
    return j;
}
