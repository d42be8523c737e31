#pragma once
// Float to int as the first generation did it (floor or truncation), saturating at
// the int range instead of overflowing; NaN gives 0.
#include <cmath>
#include <limits>

namespace LegacyMath {

inline int Saturate(double d) {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}
inline int FloorToInt(float f) { return Saturate(std::floor(static_cast<double>(f))); }
inline int Truncate(float f) { return Saturate(std::trunc(static_cast<double>(f))); }

}  // namespace LegacyMath
