/*
 * Turns the worn slots into one text joined by "|" and reads the eight-slot form back. Position
 * alone tells which slot a part belongs to, so the separators are written around empty slots too.
 * The item texts themselves come from equipmentSerialization.
 */
#include "legacy/profile/InventorySerializer.h"

#include <array>
#include <optional>
#include <vector>

#include "model/hero/HeroInventory.h"
#include "model/items/Equipment.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"

std::string InventorySerializer::SerializeInventory(const GameInventory& inv) const {
    // This order must agree with GameInventory::TextSlots, through which DeserializeInventory puts
    // the parts back by index.
    const std::optional<ItemEquipmentData>* slots[] = {&inv.head,     &inv.armor,     &inv.shield, &inv.amulet,
                                                       &inv.leftRing, &inv.rightRing, &inv.weapon, &inv.charm};
    std::string text;
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        if (i > 0) text += '|';
        // An item without base properties is written as an empty part as well. With only a weapon
        // worn, the text is six bars, the item text and one more bar.
        if (!ItemEquipmentData::isNull(*slots[i])) equipmentSerialization.Serialize(**slots[i], text);
    }
    // A note of the text, not an error.
    Log::Info("First-generation inventory text written: " + text);
    return text;
}

std::string InventorySerializer::SerializeInventory(const HeroInventory& inv) const {
    const Equipment* slots[] = {inv.Helm(),      inv.Armor(), inv.Gloves(),        inv.Boots(),          inv.Amulet(),
                                inv.Accessory(), inv.Charm(), inv.PrimaryWeapon(), inv.SecondaryWeapon()};
    std::string text;
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        if (i > 0) text += '|';
        if (slots[i]) equipmentSerialization.Serialize(*slots[i], text);
    }
    return text;
}

bool InventorySerializer::DeserializeInventory(std::string_view text, GameInventory& inv) const {
    Log::Info("First-generation inventory text read: " + std::string(text));
    const std::vector<std::string> parts = Str::Split(text, "|");
    // Parts after the eighth are ignored.
    if (parts.size() < 8) return false;
    std::array<std::optional<ItemEquipmentData>, 8> read;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (parts[i].empty()) continue;
        read[i] = equipmentSerialization.Deserialize(parts[i]);
        if (!read[i]) return false;
    }
    // Runs only once all eight parts have been read. An empty part left its entry without a value,
    // so the move empties that slot of the inventory.
    for (std::size_t i = 0; i < read.size(); ++i) *inv.TextSlots(static_cast<int>(i)) = std::move(read[i]);
    return true;
}
