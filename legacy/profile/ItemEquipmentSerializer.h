#pragma once
// The two item texts of the first generation, seven fields separated by ";":
// template (or equipment type) id; level; grade; lock 1/0; base properties as a flat
// "id,value,id,value" list; the enchantment (or every enchant property); the extra
// properties. The first-generation item text always writes the enchantment ("0,0"
// when there is none); the second one writes empty lists as empty fields.
#include <optional>
#include <string>
#include <string_view>

#include "legacy/profile/ItemData_Old.h"

class Equipment;

class ItemEquipmentSerializer {
public:
    virtual ~ItemEquipmentSerializer() = default;

    // Appends the first-generation item text of one first-generation item.
    virtual void Serialize(const ItemEquipmentData& item, std::string& builder) const;
    // Appends the second item text of one current equipment.
    void Serialize(const Equipment& item, std::string& builder) const;
    // None for an empty text, fewer than seven fields or a field that is not a
    // decimal number; never a partial item.
    std::optional<ItemEquipmentData> Deserialize(std::string_view text) const;
};
