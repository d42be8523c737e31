#pragma once
// The item records of a first-generation profile, read and written by field name as
// JSON. Fields a stored profile lacks keep their defaults; an empty slot may be
// written as null, left out, or as an object without base properties: isNull treats
// all alike.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/JsonFwd.h"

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
void ReadSaturated(Json::Reader& r, const char* name, int& out);
}  // namespace legacy_json

struct ItemPropertyValue_Old {
    ItemPropertyValue_Old() = default;
    ItemPropertyValue_Old(int propertyId, int value) : propertyId(propertyId), value(value) {}

    int propertyId = 0;
    int value = 0;

    void ReadJson(Json::Reader& r);
    nlohmann::ordered_json ToJson() const;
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

    // The numbers saturate like the counts; the lock flag must be a boolean.
    void ReadBase(Json::Reader& r);
    void WriteBase(nlohmann::ordered_json& j) const;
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

    void ReadJson(Json::Reader& r);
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
    static void ReadProperties(Json::Reader& r, const char* name, std::optional<Properties>& out);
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

    void ReadJson(Json::Reader& r);
    nlohmann::ordered_json ToJson() const;
};

// A shard record: no inventory list holds one.
struct ItemShardData : ItemData_Old {};
