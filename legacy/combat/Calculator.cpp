/*
 * Computes the duel's chances and damage from plain stats, with no state but the shared random
 * source. Hit and critical chances have functions of their own, so they can be read without
 * rolling.
 */
#include "legacy/combat/Calculator.h"

#include <algorithm>
#include <cmath>

#include "legacy/combat/DuelMath.h"
#include "platform/random/Random.h"

namespace LegacyUtils {

float Calculator::HitChance(int alvl, int aar, int dlvl, int deva) {
    const int levels = alvl + dlvl;
    const float rated =
        levels != 0 ? static_cast<float>(alvl) * (2.0f * static_cast<float>(aar)) / static_cast<float>(levels) : 0.0f;
    // At equal levels the rating equals aar: 500 against 500 gives 0.8, and 1000 against 433 gives
    // 1.0, clamped to 0.95.
    const float c = (rated - static_cast<float>(deva)) / kHitDivisor + kHitBase;
    return std::clamp(c, kMinHit, kMaxHit);
}

bool Calculator::IsAttackHit(int alvl, int aar, int dlvl, int deva) {
    const float c = HitChance(alvl, aar, dlvl, deva);
    return Random::Range(0.0f, 1.0f) < c;
}

float Calculator::CriticalChance(int criticalRate) {
    // The cap is reached at a rate of 3252; a rate of 1084 gives 0.2.
    return std::min(static_cast<float>(criticalRate) / kCriticalDivisor, kCriticalCap);
}

bool Calculator::IsCriticalHit(int criticalRate) { return Random::Range(0.0f, 1.0f) < CriticalChance(criticalRate); }

int Calculator::CalculateDamage(int damage, int defense) {
    const float d = static_cast<float>(defense) * 0.001f;
    // Defence 1000 halves the damage and 3000 leaves a quarter, while -1000 raises it by half. The
    // absolute value keeps the divisor at 1 or more.
    return DuelMath::Truncate(static_cast<float>(damage) * (1.0f - d / (std::fabs(d) + 1.0f)));
}

bool Calculator::canTakeDoubleTurn(int doubleTurnChance) { return Random::Range(0, 1000) < doubleTurnChance; }

bool Calculator::IsAttackHit2(int alvl, int aar, int dlvl, int deva) {
    const int n = Random::Range(1, 101);
    float x = 100.0f;
    if (alvl != 0)
        x = 100.0f -
            static_cast<float>(alvl + dlvl) * static_cast<float>(aar - deva) / (2.0f * static_cast<float>(alvl));
    x = std::clamp(x, 5.0f, 95.0f);
    // Here x is the number to beat, so a higher x means fewer hits: equal levels with aar 60 and
    // deva 20 give 60, a 40% chance.
    return static_cast<float>(n) > x;
}

bool Calculator::IsAttackHit3(int alvl, int aar, int dlvl, int deva) {
    const int n = Random::Range(0, 100);
    float x = 0.0f;
    if (aar + deva != 0 && alvl + dlvl != 0)
        x = static_cast<float>(alvl) * ((static_cast<float>(aar) * 100.0f / static_cast<float>(aar + deva)) * 2.0f) /
            static_cast<float>(alvl + dlvl);
    x = std::clamp(x, 5.0f, 95.0f);
    // Here x is the hit percentage itself: equal levels with aar 300 and deva 100 give 75.
    return static_cast<float>(n) < x;
}

// The rate climbs from 1 at speed 0 through 2.5 at 9788 towards 4.
float Calculator::AttackSpeedToFillBarRate(float atkSpeed) { return atkSpeed / (atkSpeed + 9788.0f) * 3.0f + 1.0f; }

}  // namespace LegacyUtils
