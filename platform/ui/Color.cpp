/*
 * Turns colour text into Color values, from hex digits or from a fixed table of names.
 */
#include "platform/ui/Color.h"

#include <array>
#include <utility>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the seven-character form is opaque.
    std::array<int, 4> bytes{0, 0, 0, 255};
    // Steps over the digit pairs after the '#': in "#FF8000", i = 2 reads '8' and '0', and 8 * 16
    // + 0 = 128 goes to bytes[1], the green channel.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int hi = HexDigit(hex[i + 1]);
        int lo = i + 2 < hex.size() ? HexDigit(hex[i + 2]) : -1;
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return Rgb8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> Color::FromName(std::string_view name) {
    // Names match exactly, in lower case; "green" is the darker 0, 128, 0 and "lime" the full 0,
    // 255, 0.
    static const std::pair<std::string_view, Color> kNames[] = {
        {"white", Rgb8(255, 255, 255)}, {"black", Rgb8(0, 0, 0)},      {"red", Rgb8(255, 0, 0)},
        {"green", Rgb8(0, 128, 0)},     {"lime", Rgb8(0, 255, 0)},     {"blue", Rgb8(0, 0, 255)},
        {"yellow", Rgb8(255, 255, 0)},  {"cyan", Rgb8(0, 255, 255)},   {"magenta", Rgb8(255, 0, 255)},
        {"orange", Rgb8(255, 165, 0)},  {"grey", Rgb8(128, 128, 128)}, {"gray", Rgb8(128, 128, 128)},
    };
    for (const auto& [n, c] : kNames)
        if (n == name) return c;
    return std::nullopt;
}
