#pragma once
// The duel's static formulas: the hit roll, the critical roll, the defence reduction and
// the double-turn roll, with three alternative formulas the duel does not call. Every
// roll draws from the shared unseeded random source, so a duel cannot be replayed.
namespace LegacyUtils {

struct Const {
    static constexpr float CRITICAL_MULTIPLE = 1.8f;
};

class Calculator {
public:
    // Hit chance clamped to 0.05..0.95 whatever the stats.
    static constexpr float kMinHit = 0.05f, kMaxHit = 0.95f;
    static constexpr float kHitDivisor = 2835.0f, kHitBase = 0.8f;
    static constexpr float kCriticalDivisor = 5420.0f, kCriticalCap = 0.6f;

    // (alvl x 2 aar / (alvl + dlvl) - deva) / 2835 + 0.8; two levels summing to 0 give
    // the base chance instead of a division by zero.
    static float HitChance(int alvl, int aar, int dlvl, int deva);
    static bool IsAttackHit(int alvl, int aar, int dlvl, int deva);
    static float CriticalChance(int criticalRate);
    static bool IsCriticalHit(int criticalRate);
    // truncate(damage x (1 - 0.001 d / (0.001 |d| + 1)))
    static int CalculateDamage(int damage, int defense);
    // An integer 0..999 below the chance (thousandths).
    static bool canTakeDoubleTurn(int doubleTurnChance);

    static bool IsAttackHit2(int alvl, int aar, int dlvl, int deva);
    static bool IsAttackHit3(int alvl, int aar, int dlvl, int deva);
    static float AttackSpeedToFillBarRate(float atkSpeed);
};

}  // namespace LegacyUtils
