#pragma once
// Text helpers that reproduce the game's own text forms.
//
// Str::Format takes composite formats: "{index[,alignment][:format]}", "{{" and "}}"
// for braces. Number formats: D<n> (zero-padded integer), F<n> (fixed), N<n> (fixed
// with "," groups), X<n> (hex), and custom patterns of 0 # , . ("#,###": 1200 gives
// "1,200", 0 gives ""). Rounding is half away from zero on the exact value. Booleans
// print "True"/"False"; floats print in their shortest round-trip form. A broken
// format or a missing argument leaves that item as written and logs a warning.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Str {

struct FloatArg {
    float v;
};
using Arg = std::variant<int64_t, uint64_t, FloatArg, double, bool, std::string>;

template <class T>
Arg MakeArg(const T& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>)
        return Arg(v);
    else if constexpr (std::is_same_v<U, char>)
        return Arg(std::string(1, v));
    else if constexpr (std::is_enum_v<U>)
        return MakeArg(static_cast<std::underlying_type_t<U>>(v));
    else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>)
        return Arg(static_cast<int64_t>(v));
    else if constexpr (std::is_integral_v<U>)
        return Arg(static_cast<uint64_t>(v));
    else if constexpr (std::is_same_v<U, float>)
        return Arg(FloatArg{v});
    else if constexpr (std::is_floating_point_v<U>)
        return Arg(static_cast<double>(v));
    else
        return Arg(std::string(std::string_view(v)));
}

std::string FormatArgs(std::string_view format, const std::vector<Arg>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(format, std::vector<Arg>{MakeArg(args)...});
}

// One value with one format specifier ("D2", "F1", "#,###"; "" = default form).
std::string FormatValue(const Arg& value, std::string_view spec = {});

// Default text forms.
std::string ToString(float v);  // shortest round-trip: 0.1 -> "0.1", 1e20 -> "1E+20"
std::string ToString(double v);
std::string ToString(bool v);  // "True" / "False"

// Splits keep empty pieces: Split("a,,b", ",") -> {"a", "", "b"}; Split("", ",") -> {""}.
// An empty separator gives the whole text as one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Splits at any of the separators (the earliest match; the longest on a tie).
std::vector<std::string> Split(std::string_view text, const std::vector<std::string>& separators);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// Strict: optional "-", digits only, whole text, in range. No spaces, no "+".
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, int64_t& out);
// Strict decimal: [-]digits[.digits][e[+-]digits]; finite and in float range.
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);  // ASCII white space, both ends
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
std::string ToLower(std::string_view text);  // ASCII only
std::string ToUpper(std::string_view text);

}  // namespace Str
