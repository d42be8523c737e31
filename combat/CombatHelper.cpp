#include "combat/CombatHelper.h"

#include <atomic>
#include <cmath>

#include "combat/SaturatingConvert.h"
#include "platform/EngineHooks.h"
#include "platform/random/Random.h"

namespace {
thread_local std::unique_ptr<CombatRandom> t_generator;
std::atomic<bool> g_hooked{false};
}  // namespace

void CombatHelper::EnsureResetHook() {
    if (g_hooked.load(std::memory_order_acquire)) return;
    g_hooked = true;
    // Runs on the thread that resets the engine, the main thread.
    EngineHooks::AddResetHook([] {
        t_generator.reset();
        g_hooked = false;
    });
}

std::unique_ptr<CombatRandom>& CombatHelper::Slot() {
    EnsureResetHook();
    return t_generator;
}

void CombatHelper::SetCombatRandomSeed(int seed) {
    // Reseeding in place is the same as a new generator and keeps fights allocation-free.
    auto& slot = Slot();
    if (slot)
        slot->Seed(seed);
    else
        slot = std::make_unique<CombatRandom>(seed);
}

CombatRandom& CombatHelper::CombatRandomize() {
    // Every draw of a fight comes here: a seeded generator is used as it is.
    if (CombatRandom* seeded = t_generator.get()) return *seeded;
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<CombatRandom>(Random::Range(0, 1000000));
    }
    return *slot;
}

int CombatHelper::GetRandomValue(int min, int max) {
    if (min >= max) return max;
    CombatRandom* seeded = t_generator.get();
    return (seeded ? *seeded : CombatRandomize()).Next(min, max);
}

bool CombatHelper::IsAttackHit(int aar, int deva) {
    float a = static_cast<float>(aar);
    float x = a / (a + static_cast<float>(deva) * 1.8f);
    float threshold;
    if (x > 0.95f)
        threshold = 9500.0f;
    else if (x >= 0.05f)
        threshold = x * 10000.0f;
    else
        threshold = 500.0f;
    int r = GetRandomValue(0, 10000);
    // An undefined ratio (rating and evasion both 0) is a miss; the roll is still drawn
    // above so the order of draws stays the same.
    if (std::isnan(x)) return false;
    return static_cast<float>(r) < threshold;
}

bool CombatHelper::IsCriticalHit(int criticalRate) {
    int r = GetRandomValue(0, 10000);
    float rate = static_cast<float>(criticalRate);
    float divisor = static_cast<float>(SaturatingConvert::SatAdd(criticalRate, 16000));
    return static_cast<float>(r) < rate / divisor * 10000.0f;
}

int CombatHelper::CalculateCriticalDamage(int currentDamage, int criticalDamageAdded) {
    float factor = static_cast<float>(criticalDamageAdded) * 0.005f + 1.8f;
    return SaturatingConvert::Floor(static_cast<float>(currentDamage) * factor);
}

int CombatHelper::CalculateDamage(int damage, int defense, int reducePoint, int chanceBlock) {
    int r = GetRandomValue(0, 10000);
    float a = static_cast<float>(SaturatingConvert::SatSub(damage, reducePoint));
    if (r < chanceBlock) a = a * 0.7f;
    float q = a * a / (static_cast<float>(defense) * 2.5f + a);
    // Below 1, not a number, or infinite (a zero divisor): the blow takes 1.
    if (!(q >= 1.0f) || std::isinf(q)) return 1;
    return SaturatingConvert::Trunc(q);
}

float CombatHelper::GetCriticalHitPercent(int criticalRate) {
    float rate = static_cast<float>(criticalRate);
    return rate / static_cast<float>(SaturatingConvert::SatAdd(criticalRate, 16000));
}
