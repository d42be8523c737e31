#pragma once
// The fight's formulas and its one seeded generator: every random decision of a fight
// goes through GetRandomValue, in a fixed order, so a seed identifies a fight.
#include <memory>

#include "combat/CombatRandom.h"

class CombatHelper {
public:
    // A value in [min, max - 1]; max itself, without drawing, when min >= max.
    static int GetRandomValue(int min, int max);
    // Replaces the generator by a new one seeded with seed. Each thread has its own
    // generator, so fights on worker threads draw nothing from another thread's.
    static void SetCombatRandomSeed(int seed);
    // The generator; seeded from the engine's random source on first use when no fight set it.
    static CombatRandom& CombatRandomize();

    // The hit roll. Draws once; a rating and an evasion of both 0 always miss.
    static bool IsAttackHit(int aar, int deva);
    // The critical roll. Draws once.
    static bool IsCriticalHit(int criticalRate);
    static int CalculateCriticalDamage(int currentDamage, int criticalDamageAdded);
    // The defence formula. Draws the block roll first, always.
    static int CalculateDamage(int damage, int defense, int reducePoint, int chanceBlock);
    static float GetCriticalHitPercent(int criticalRate);

    // Registers the engine reset of the main thread's generator (once; on the main thread).
    static void EnsureResetHook();

private:
    static std::unique_ptr<CombatRandom>& Slot();
};
