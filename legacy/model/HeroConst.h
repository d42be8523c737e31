/*
 * Holds one compile-time multiplier for each pairing of attribute and combat value that it covers;
 * strength, agility and endurance carry factors of both signs, vitality only positive ones.
 */
#pragma once
// Factors from the four first-generation attributes to the combat values.
namespace HeroConst {
constexpr float MaxDamagePerStrength = 4.5f;
constexpr float MinDamagePerStrength = 1.85f;
constexpr float MinDamagePerAgility = 0.8f;
constexpr float AttackRatingPerAgility = 5.9f;
// A negative factor lowers the value as the attribute grows: 10 strength multiplied by it gives
// -15.
constexpr float AttackRatingPerStrength = -1.5f;
constexpr float AttackSpeedPerAgility = 3.2f;
constexpr float AttackSpeedPerStrength = -0.6f;
constexpr float AttackSpeedPerEndurance = -0.8f;
constexpr float HitPointPerStrength = 3.5f;
constexpr float HitPointPerVitality = 21.5f;
constexpr float HitPointPerEndurance = -1.2f;
constexpr float HitPointRecoveryPerVitality = 0.3f;
constexpr float EvasionPerAgility = 5.1f;
constexpr float EvasionPerEndurance = -1.3f;
constexpr float DefensePerEndurance = 2.5f;
constexpr float DefensePerStrength = 0.6f;
constexpr float DefensePerAgility = -1.5f;
constexpr float CriticalChancePerAgility = 3.5f;
constexpr float CriticalChancePerStrength = -0.8f;
}  // namespace HeroConst
