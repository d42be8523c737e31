/*
 * Writes an item as seven fields separated by ";" and reads such a text back completely or not at
 * all. Both Serialize forms append to the caller's string, so several items can be built into one
 * text. Deserialize gives a first-generation item whichever form wrote the text, and it keeps just
 * the first enchantment pair.
 */
#include "legacy/profile/ItemEquipmentSerializer.h"

#include <vector>

#include "model/data/items/EquipmentData.h"
#include "model/data/items/EquipmentType.h"
#include "model/items/Equipment.h"
#include "platform/text/TextFormat.h"

namespace {

void AppendPairs(const ItemEquipmentData::Properties& list, std::string& out) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Pairs are joined by the same comma that parts id from value: (5, 100) and (9, 20) become
        // "5,100,9,20".
        if (i > 0) out += ',';
        out += std::to_string(list[i].propertyId) + "," + std::to_string(list[i].value);
    }
}

void AppendPairs(const Equipment::Properties& list, std::string& out) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        // A missing property is written as id 0 rather than left out, which keeps the flat list
        // aligned in twos.
        const int id = list[i].Property() ? list[i].Property()->Id() : 0;
        out += std::to_string(id) + "," + std::to_string(list[i].Value());
    }
}

// "id,value,..." taken two by two; a trailing odd part is ignored. False when a part
// is not a decimal number.
bool ReadPairs(const std::string& field, ItemEquipmentData::Properties& out) {
    out.clear();
    if (field.empty()) return true;
    const std::vector<std::string> parts = Str::Split(field, ",");
    std::vector<int> numbers;
    for (const auto& part : parts) {
        int n = 0;
        if (!Str::TryParseInt(part, n)) return false;
        numbers.push_back(n);
    }
    // The bound i + 1 drops an unpaired last number: "5,100,9" gives only (5, 100).
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) out.emplace_back(numbers[i], numbers[i + 1]);
    return true;
}

}  // namespace

// Template 12, level 3, grade 2, unlocked, with base property (5, 100) and nothing else, gives
// "12;3;2;0;5,100;0,0;". The closing separator matters: it makes the empty extra list count as the
// seventh field.
void ItemEquipmentSerializer::Serialize(const ItemEquipmentData& item, std::string& builder) const {
    builder += std::to_string(item.templateId) + ";" + std::to_string(item.ilevel) + ";" + std::to_string(item.iGrade) +
               ";" + (item.isLocked ? "1" : "0") + ";";
    if (item.basePs) AppendPairs(*item.basePs, builder);
    builder += ";" + std::to_string(item.enchantP.propertyId) + "," + std::to_string(item.enchantP.value) + ";";
    if (item.extraPs) AppendPairs(*item.extraPs, builder);
}

void ItemEquipmentSerializer::Serialize(const Equipment& item, std::string& builder) const {
    // A missing type or grade is written as 0, so the number of fields does not change.
    const EquipmentType* type = item.Data() ? item.Data()->GetEquipmentType() : nullptr;
    builder += std::to_string(type ? type->Id() : 0) + ";" + std::to_string(item.Level()) + ";" +
               std::to_string(item.Grade() ? item.Grade()->GradeValue() : 0) + ";" + (item.IsLocked() ? "1" : "0") +
               ";";
    AppendPairs(item.BaseProperties(), builder);
    builder += ";";
    AppendPairs(item.EnchantProperties(), builder);
    builder += ";";
    AppendPairs(item.ExtraProperties(), builder);
}

std::optional<ItemEquipmentData> ItemEquipmentSerializer::Deserialize(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> fields = Str::Split(text, ";");
    if (fields.size() < 7) return std::nullopt;
    ItemEquipmentData item;
    int locked = 0;
    if (!Str::TryParseInt(fields[0], item.templateId) || !Str::TryParseInt(fields[1], item.ilevel) ||
        !Str::TryParseInt(fields[2], item.iGrade) || !Str::TryParseInt(fields[3], locked))
        return std::nullopt;
    // Only 1 means locked; another number, such as 2, still reads but leaves the item unlocked.
    item.isLocked = locked == 1;
    ItemEquipmentData::Properties base, enchant, extra;
    // For the enchantment field this checks that each part is a number, including pairs after the
    // first that are not kept.
    if (!ReadPairs(fields[4], base) || !ReadPairs(fields[5], enchant) || !ReadPairs(fields[6], extra))
        return std::nullopt;
    // An empty base field gives an empty list, not an absent one; isNull treats the two alike.
    // Empty extra properties stay absent.
    item.basePs = std::move(base);
    if (!fields[5].empty()) {
        // The first two parts are the enchantment, even when they are the only one.
        const std::vector<std::string> parts = Str::Split(fields[5], ",");
        int id = 0, value = 0;
        // A lone number such as "7" gets through ReadPairs but rejects the whole item here. From
        // "7,30,8,5" the enchantment becomes (7, 30).
        if (parts.size() < 2 || !Str::TryParseInt(parts[0], id) || !Str::TryParseInt(parts[1], value))
            return std::nullopt;
        item.enchantP = ItemPropertyValue_Old(id, value);
    }
    if (!fields[6].empty()) item.extraPs = std::move(extra);
    return item;
}
