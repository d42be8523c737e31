#pragma once
// Numbers of the six derived combat properties (the older attribute breakdown).
namespace UnitProperty {
constexpr int ATTACK_PHYSICAL_MIN = 1;
constexpr int ATTACK_PHYSICAL_MAX = 2;
constexpr int ATTACK_MAGICAL_MIN = 3;
constexpr int ATTACK_MAGICAL_MAX = 4;
constexpr int DEFENSE_PHYSICAL = 5;
constexpr int DEFENSE_MAGICAL = 6;
}  // namespace UnitProperty
