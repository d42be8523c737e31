#pragma once
// Float to integer conversions of the item formulas. They saturate at the int range
// and give 0 for NaN, so bad data can never make an undefined conversion.
#include <cmath>
#include <limits>

namespace ItemMath {

inline int Saturate(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

inline int FloorToInt(float v) { return Saturate(std::floor(static_cast<double>(v))); }

// Nearest integer, halves to the even neighbour.
inline int RoundToInt(float v) {
    if (std::isnan(v)) return 0;
    double r = std::nearbyint(static_cast<double>(v));  // the default mode rounds halves to even
    return Saturate(r);
}

}  // namespace ItemMath
