/*
 * Casts and one addition that stop at the integer limits, because an out-of-range cast or a signed
 * overflow would be undefined behaviour.
 */
#pragma once
// Saturating conversions of counted seconds to whole seconds (truncated; NaN is 0).
#include <cmath>
#include <cstdint>
#include <limits>

namespace TimeMath {

inline int64_t TruncToInt64(double seconds) {
    if (std::isnan(seconds)) return 0;
    // The bound sits a little below 2^63 (about 9.223e18), so the cast further down stays in
    // range.
    if (seconds >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (seconds <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(seconds);
}

inline int TruncToInt(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds >= 2147483647.0) return std::numeric_limits<int>::max();
    if (seconds <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out;
    if (__builtin_add_overflow(a, b, &out)) {
        // Overflow needs two operands of the same sign, so b alone tells which limit was passed.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return out;
}

}  // namespace TimeMath
