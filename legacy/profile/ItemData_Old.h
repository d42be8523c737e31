#pragma once
// The item records of a first-generation profile, read by field name from its JSON.
// Fields a stored profile lacks keep their defaults; an empty slot may be written as
// null, left out, or as an object without base properties: isNull treats all alike.
#include <optional>
#include <vector>

#include "platform/json/Json.h"

struct ItemPropertyValue_Old {
    int propertyId = 0;
    int value = 0;

    void ReadJson(Json::Reader& r) { r.Field("propertyId", propertyId).Field("value", value); }
};

struct ItemData_Old {
    int templateId = 0;
    int ilevel = 0;
    int iGrade = 0;
    bool isLocked = false;

    void ReadBase(Json::Reader& r) {
        r.Field("templateId", templateId).Field("ilevel", ilevel).Field("iGrade", iGrade).Field("isLocked", isLocked);
    }
};

struct ItemEquipmentData : ItemData_Old {
    std::optional<std::vector<ItemPropertyValue_Old>> basePs;
    ItemPropertyValue_Old enchantP;  // property id 0: none
    std::optional<std::vector<ItemPropertyValue_Old>> extraPs;

    // No item, or one without base properties.
    static bool isNull(const std::optional<ItemEquipmentData>& data) {
        return !data || !data->basePs || data->basePs->empty();
    }
    bool hasExtraProperty() const { return extraPs && !extraPs->empty(); }
    int extraOptionCount() const { return extraPs ? static_cast<int>(extraPs->size()) : 0; }

    void ReadJson(Json::Reader& r) {
        ReadBase(r);
        r.Field("basePs", basePs).Field("enchantP", enchantP).Field("extraPs", extraPs);
    }
};

struct ItemMiscData : ItemData_Old {
    int quantity = 0;

    void ReadJson(Json::Reader& r) {
        ReadBase(r);
        r.Field("quantity", quantity);
    }
};
