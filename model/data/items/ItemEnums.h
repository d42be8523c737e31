#pragma once
// Small constant sets of the item model.
#include <cstdint>

namespace EquipmentRepairStateEnum {
constexpr uint8_t BROKEN = 0;
constexpr uint8_t REPAIRABLE = 1;
constexpr uint8_t ETHERAL = 2;
constexpr uint8_t INDESTRUCTIBLE = 3;
}  // namespace EquipmentRepairStateEnum

namespace JewelAllowPositionEnum {
constexpr uint8_t INVALID = 0;
constexpr uint8_t ARMOR = 1;
constexpr uint8_t WEAPON = 2;
constexpr uint8_t ACCESSORY = 3;
constexpr uint8_t ALL = 4;
}  // namespace JewelAllowPositionEnum

namespace ItemPositionEnum {
constexpr uint8_t INVALID = 0;
constexpr uint8_t INVENTORY = 1;
constexpr uint8_t HERO_EQUIP = 2;
}  // namespace ItemPositionEnum
