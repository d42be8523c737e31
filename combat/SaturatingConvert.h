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

// 32-bit two's-complement arithmetic with defined wrap-around.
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
