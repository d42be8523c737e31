#pragma once
// Coefficients from the five duel attributes to the derived combat stats, and the
// damage factor of a critical hit. The inventory-capacity and per-vitality regeneration
// factors are kept with the table though the duel reads neither.
namespace StatsInfo {
constexpr float STRENGTH_MAXIMUM_PHYSICAL_DAMAGE = 4.5f;
constexpr float STRENGTH_MINIMUM_PHYSICAL_DAMAGE = 0.8f;
constexpr float STRENGTH_INVENTORY_CAPACITY = 1.2f;
constexpr float AGILITY_ATTACK_SPEED = 2.9f;
constexpr float AGILITY_CRITICAL = 1.2f;
constexpr float AGILITY_EVASION = 4.6f;
constexpr float VITALITY_HITPOINT = 23.5f;
constexpr float VITALITY_PHYSICAL_DEFENSE = 1.6f;
constexpr float VITALITY_MAGICAL_DEFENSE = 0.4f;
constexpr float VITALITY_HP_REGEN_POINT = 0.3f;
constexpr float DEXTERITY_ATTACKRATING = 5.0f;
constexpr float DEXTERITY_CRITICAL = 2.2f;
constexpr float INTELLIGENT_MAXIMUM_MAGICAL_DAMAGE = 3.2f;
constexpr float INTELLIGENT_MINIMUM_MAGICAL_DAMAGE = 0.9f;
constexpr float INTELLIGENT_MAGICAL_DEFENSE = 1.0f;
}  // namespace StatsInfo
