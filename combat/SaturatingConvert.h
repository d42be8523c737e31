#pragma once
// Float-to-integer conversions that never invoke undefined behaviour: values beyond
// the int range clamp to its ends and NaN gives 0. Every conversion of a fight
// formula goes through these, so an extreme stat cannot wrap into nonsense.
#include <cmath>
#include <cstdint>
#include <limits>

namespace SaturatingConvert {

inline int ToIntClamped(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Truncation towards zero.
inline int Trunc(float v) { return ToIntClamped(std::trunc(static_cast<double>(v))); }
// Largest integer not above v.
inline int Floor(float v) { return ToIntClamped(std::floor(static_cast<double>(v))); }
// Smallest integer not below v.
inline int Ceil(float v) { return ToIntClamped(std::ceil(static_cast<double>(v))); }
// Nearest integer, halves to the even neighbour.
inline int RoundHalfEven(float v) {
    double d = static_cast<double>(v);
    if (std::isnan(d)) return 0;
    double r = std::nearbyint(d);  // default rounding mode: to nearest, ties to even
    return ToIntClamped(r);
}

// 32-bit sums that stop at the ends of the int range: damage, healing and stats of
// fighters at the top of the range must not wrap round to the other end.
inline int32_t SatAdd(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    return r;
}
inline int32_t SatSub(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    return r;
}
inline int32_t SatNeg(int32_t a) { return SatSub(0, a); }

// 32-bit two's-complement arithmetic with defined wrap-around (cool-downs, levels, and
// the stat changes of effects, which must give back exactly what they took).
inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t WrapNeg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace SaturatingConvert
