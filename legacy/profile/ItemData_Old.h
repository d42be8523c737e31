#pragma once
// The item records of a first-generation profile, read and written by field name as
// JSON. Fields a stored profile lacks keep their defaults; an empty slot may be
// written as null, left out, or as an object without base properties: isNull treats
// all alike.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/Json.h"

namespace legacy_json {
// Told, while one is open, of every number a read changes (saturated at the int range,
// or cut to a whole number): the profile reader opens one, so that each changed field
// gets a line naming it with both values.
class ChangedNumbers {
public:
    ChangedNumbers() : outer_(Current()) { Current() = this; }
    ~ChangedNumbers() { Current() = outer_; }
    ChangedNumbers(const ChangedNumbers&) = delete;
    ChangedNumbers& operator=(const ChangedNumbers&) = delete;

    std::vector<std::string> lines;

    static void Tell(std::string line) {
        if (Current()) Current()->lines.push_back(std::move(line));
    }

private:
    static ChangedNumbers*& Current() {
        static ChangedNumbers* current = nullptr;
        return current;
    }
    ChangedNumbers* outer_;
};

// Reads a number as an int, saturating a value beyond the int range (an old save may
// hold a huge quantity) and dropping a fraction toward zero; a member that is not a
// number is an error as usual.
inline void ReadSaturated(Json::Reader& r, const char* name, int& out) {
    nlohmann::json v;
    r.Field(name, v);
    if (!r.Ok() || v.is_null()) return;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    bool exact = true;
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

struct ItemPropertyValue_Old {
    ItemPropertyValue_Old() = default;
    ItemPropertyValue_Old(int propertyId, int value) : propertyId(propertyId), value(value) {}

    int propertyId = 0;
    int value = 0;

    void ReadJson(Json::Reader& r) {
        legacy_json::ReadSaturated(r, "propertyId", propertyId);
        legacy_json::ReadSaturated(r, "value", value);
    }
    nlohmann::ordered_json ToJson() const { return {{"propertyId", propertyId}, {"value", value}}; }
    bool operator==(const ItemPropertyValue_Old&) const = default;
};

struct ItemData_Old {
    int templateId = 0;
    int ilevel = 0;
    int iGrade = 0;
    bool isLocked = false;

    int TemplateId() const { return templateId; }
    int ILevel() const { return ilevel; }
    int IGrade() const { return iGrade; }
    bool IsLocked() const { return isLocked; }

    void ReadBase(Json::Reader& r) {
        // The numbers saturate like the counts; the lock flag must be a boolean.
        for (auto [name, value] : {std::pair{"templateId", &templateId}, {"ilevel", &ilevel}, {"iGrade", &iGrade}})
            legacy_json::ReadSaturated(r, name, *value);
        r.Field("isLocked", isLocked);
    }
    void WriteBase(nlohmann::ordered_json& j) const {
        j["templateId"] = templateId;
        j["ilevel"] = ilevel;
        j["iGrade"] = iGrade;
        j["isLocked"] = isLocked;
    }
};

struct ItemEquipmentData : ItemData_Old {
    using Properties = std::vector<ItemPropertyValue_Old>;

    std::optional<Properties> basePs;
    ItemPropertyValue_Old enchantP;  // property id 0: none
    std::optional<Properties> extraPs;

    // No item, or one without base properties.
    static bool isNull(const ItemEquipmentData* data) { return !data || !data->basePs || data->basePs->empty(); }
    static bool isNull(const std::optional<ItemEquipmentData>& data) { return isNull(data ? &*data : nullptr); }
    bool hasExtraProperty() const { return extraPs && !extraPs->empty(); }
    int extraOptionCount() const { return extraPs ? static_cast<int>(extraPs->size()) : 0; }

    // The value of the first property with this id; 0 when none.
    int GetBaseProperties(int id) const { return FirstValue(basePs, id); }
    int GetExtraProperties(int id) const { return FirstValue(extraPs, id); }
    // First base plus first extra value; the enchantment does not count.
    int GetTotalProperties(int id) const { return GetBaseProperties(id) + GetExtraProperties(id); }

    int MaxDamagePoint() const { return GetTotalProperties(0); }
    int MinDamagePoint() const { return GetTotalProperties(1); }
    int EnhancedDamagePercent() const { return GetTotalProperties(2); }
    int AttackRatingPoint() const { return GetTotalProperties(3); }
    int AttackRatingPercent() const { return GetTotalProperties(4); }
    int HitpointPoint() const { return GetTotalProperties(5); }
    int HitpointPercent() const { return GetTotalProperties(6); }
    int EvasionPoint() const { return GetTotalProperties(7); }
    int EvasionPercent() const { return GetTotalProperties(8); }
    int DefensePoint() const { return GetTotalProperties(9); }
    int DefensePercent() const { return GetTotalProperties(10); }
    int CriticalRatePoint() const { return GetTotalProperties(11); }
    int CriticalRatePercent() const { return GetTotalProperties(12); }
    int AttackSpeedPoint() const { return GetTotalProperties(13); }
    int AttackSpeedPercent() const { return GetTotalProperties(14); }
    int DoubleTurnPercent() const { return GetTotalProperties(15); }
    int BonusExpPercent() const { return GetTotalProperties(16); }
    int BonusMagicFindPercent() const { return GetTotalProperties(17); }
    int BonusGoldPercent() const { return GetTotalProperties(18); }
    int ReduceDamagePoint() const { return GetTotalProperties(19); }
    int DamageReflectPoint() const { return GetTotalProperties(20); }
    int DamageReflectPercent() const { return GetTotalProperties(21); }
    int BlockDamageChance() const { return GetTotalProperties(22); }
    int BlockEffectChance() const { return GetTotalProperties(23); }
    int LifeSteal() const { return GetTotalProperties(24); }
    int HpRecoveryPoint() const { return GetTotalProperties(25); }
    int HpRecoveryPercent() const { return GetTotalProperties(26); }

    void ReadJson(Json::Reader& r) {
        ReadBase(r);
        ReadProperties(r, "basePs", basePs);
        r.Field("enchantP", enchantP);
        ReadProperties(r, "extraPs", extraPs);
    }
    nlohmann::ordered_json ToJson() const;

    // Builds equipment for the item generator.
    class Builder;

private:
    static int FirstValue(const std::optional<Properties>& list, int id) {
        if (!list) return 0;
        for (const auto& p : *list)
            if (p.propertyId == id) return p.value;
        return 0;
    }
    // A null element of a property list is skipped.
    static void ReadProperties(Json::Reader& r, const char* name, std::optional<Properties>& out) {
        std::optional<std::vector<std::optional<ItemPropertyValue_Old>>> raw;
        r.Field(name, raw);
        if (!r.Ok() || !raw) return;
        Properties list;
        for (const auto& p : *raw)
            if (p) list.push_back(*p);
        out = std::move(list);
    }
};

class ItemEquipmentData::Builder {
public:
    Builder& CreateItem() {
        item = ItemEquipmentData();
        return *this;
    }
    Builder& SetTemplateId(int v) {
        item.templateId = v;
        return *this;
    }
    Builder& SetItemLevel(int v) {
        item.ilevel = v;
        return *this;
    }
    Builder& SetItemGrade(int v) {
        item.iGrade = v;
        return *this;
    }
    Builder& SetBaseProperties(Properties v) {
        item.basePs = std::move(v);
        return *this;
    }
    Builder& SetExtraProperties(Properties v) {
        item.extraPs = std::move(v);
        return *this;
    }
    ItemEquipmentData Build() const { return item; }

    ItemEquipmentData item;
};

struct ItemMiscData : ItemData_Old {
    ItemMiscData() = default;
    ItemMiscData(int templateId, int ilevel, int quantity) : quantity(quantity) {
        this->templateId = templateId;
        this->ilevel = ilevel;
    }

    int quantity = 0;

    // Adds to the quantity and caps it at the template's maximum; returns what did
    // not fit (0 when all did). Defined with the inventory operations.
    int AddQuantity(int amount);

    void ReadJson(Json::Reader& r) {
        ReadBase(r);
        legacy_json::ReadSaturated(r, "quantity", quantity);
    }
    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        WriteBase(j);
        j["quantity"] = quantity;
        return j;
    }
};

// A shard record: no inventory list holds one.
struct ItemShardData : ItemData_Old {};
