#pragma once
// The inventory texts: the worn items' item texts joined by "|", an empty part for an
// empty slot. The first generation's has its eight slots (head, armor, shield,
// amulet, left ring, right ring, weapon, charm); the second has the current hero's
// nine (helm, armor, gloves, boots, amulet, accessory, charm, primary and secondary
// weapon).
#include <string>
#include <string_view>

#include "legacy/profile/GameInventory.h"
#include "legacy/profile/ItemEquipmentSerializer.h"

class HeroInventory;

class InventorySerializer {
public:
    // Also written to the log (as an info note, not as the error the first generation
    // wrote).
    std::string SerializeInventory(const GameInventory& inv) const;
    std::string SerializeInventory(const HeroInventory& inv) const;
    // Fills the eight slots from the text (bag and materials are not touched). The
    // text is logged. False, and nothing changes, when it has fewer than eight parts
    // or a non-empty part does not read as an item text.
    bool DeserializeInventory(std::string_view text, GameInventory& inv) const;

    ItemEquipmentSerializer equipmentSerialization;
};
