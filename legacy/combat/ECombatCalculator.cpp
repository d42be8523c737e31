/*
 * Turns the summed values of two unit records into chances, yes-or-no rolls and damage. Each
 * chance method caps its result, and the matching Is method compares it with one fresh uniform
 * draw, so a chance can be read without using up randomness. The methods are const and leave both
 * units unchanged; applying a result is up to the caller.
 */
#include "legacy/combat/ECombatCalculator.h"

#include <algorithm>
#include <cmath>

#include "legacy/combat/DuelMath.h"
#include "platform/random/Random.h"

namespace {
float Roll() { return Random::Range(0.0f, 1.0f); }
}  // namespace

float ECombatCalculator::HitChance(const ECombatUnit& attacker, const ECombatUnit& defender) const {
    const int levels = attacker.Level() + defender.Level();
    // The attacker's share of the two levels weights its rating: equal levels count it in full,
    // level 10 against 30 counts half. The test avoids dividing by a level sum of 0.
    const float rated = levels != 0 ? static_cast<float>(attacker.AttackRating()) * 2.0f *
                                          static_cast<float>(attacker.Level()) / static_cast<float>(levels)
                                    : 0.0f;
    // At equal levels, rating 600 against evasion 1167 gives 0.8 - 567 / 2835 = 0.6. Evasion 33
    // instead gives 1.0, which the cap lowers to 0.95.
    float c = AttackRating_DefaultPoint + (rated - static_cast<float>(defender.Evasion())) / AttackRating_Calculate;
    if (c > Default_MaxAttackRating) c = Default_MaxAttackRating;
    if (c < Default_MinAttackRating) c = Default_MinAttackRating;
    return c;
}

float ECombatCalculator::CriticalChance(const ECombatUnit& attacker) const {
    // A value of 1084 gives 0.2, and the cap takes over from 3252 upwards.
    return std::min(static_cast<float>(attacker.CriticalChance()) / 5420.0f, 0.6f);
}

float ECombatCalculator::DoubleTurnChance(const ECombatUnit& attacker) const {
    // The stat counts thousandths: 250 gives 0.25, and with the default cap anything from 330
    // upwards gives 0.33.
    return std::min(static_cast<float>(attacker.DoubleTurnChance()) / 1000.0f, Default_DoubleTurnMaxChance);
}

float ECombatCalculator::PerfectHitChance(const ECombatUnit& attacker) const {
    return std::min(static_cast<float>(attacker.PerfectHitChance()) / 1000.0f, Default_PerfectHitMaxChance);
}

bool ECombatCalculator::IsAttactHit(const ECombatUnit& attacker, const ECombatUnit& defender) const {
    const float c = HitChance(attacker, defender);
    // The comparison is strict, so a chance of 0 fails even on a draw of exactly 0.
    return Roll() < c;
}
bool ECombatCalculator::IsCriticalHit(const ECombatUnit& attacker) const { return Roll() < CriticalChance(attacker); }
bool ECombatCalculator::IsDoubleTurn(const ECombatUnit& attacker) const { return Roll() < DoubleTurnChance(attacker); }
bool ECombatCalculator::IsPerfectHit(const ECombatUnit& attacker) const { return Roll() < PerfectHitChance(attacker); }

float ECombatCalculator::CalculateCriticalHit(int damage, bool isPerfectHit) const {
    // With the default multipliers 100 damage becomes 180, or 150 on a perfect hit. The result
    // stays a float, so rounding is left to the caller.
    return static_cast<float>(damage) * (isPerfectHit ? Critical_Multiply_PerfectHit : Critical_Multiply_Normal);
}

int ECombatCalculator::CalculateDamage(const ECombatUnit& attacker, const ECombatUnit& defender) const {
    const int roll = Random::Range(attacker.MinDamage(), attacker.MaxDamage());
    const float d = static_cast<float>(defender.Defense());
    // Defence has diminishing returns: 250 takes off 0.25 / 1.25 = 20%, 1000 takes off half, and
    // no amount reaches a full block. A roll of 99 against 1000 gives 49.5, cut to 49. The
    // absolute value keeps the divisor at 1 or more, so a negative defence raises the damage
    // instead.
    return DuelMath::Truncate(static_cast<float>(roll) * (1.0f - d * 0.001f / (std::fabs(d) * 0.001f + 1.0f)));
}
