#pragma once
// Rounding of the duel's single-precision arithmetic: nearest takes a half to the even
// neighbour; both saturate at the int range (NaN gives 0).
#include <cmath>
#include <cstdint>

#include "legacy/model/LegacyMath.h"

namespace DuelMath {
inline int Nearest(float f) { return LegacyMath::Saturate(std::nearbyint(static_cast<double>(f))); }
inline int Truncate(float f) { return LegacyMath::Truncate(f); }
// (a x b) / 1000: the product of two ints, divided in float.
inline float PerMille(int a, int b) {
    return static_cast<float>(static_cast<int64_t>(a) * static_cast<int64_t>(b)) / 1000.0f;
}
}  // namespace DuelMath
