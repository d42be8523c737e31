#pragma once
// The arithmetic every effect and skill formula shares, in 32-bit floats in the order the
// rules give: a percentage becomes percent × 0.01 first and the stat comes last, so 10
// percent of 100 is 9 (the float product is 9.999999).
#include "combat/SaturatingConvert.h"

namespace EffectMath {

// base + (level - 1) × perLevel.
inline float PerLevel(float base, float perLevel, int level) { return base + static_cast<float>(level - 1) * perLevel; }
inline int PerLevel(int base, int perLevel, int level) {
    return SaturatingConvert::WrapAdd(base, SaturatingConvert::WrapMul(SaturatingConvert::WrapSub(level, 1), perLevel));
}

// floor((percent × 0.01) × value).
inline int AmountOf(float percent, int value) {
    return SaturatingConvert::Floor(percent * 0.01f * static_cast<float>(value));
}

inline int Max(int a, int b) { return a > b ? a : b; }

}  // namespace EffectMath
