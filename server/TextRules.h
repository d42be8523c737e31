#pragma once
// The character rules of the names, passwords and addresses the routes accept, written
// as plain loops: the standard library's regular expressions cost a route file seconds
// to compile. ASCII only, whatever the locale.
#include <string_view>

namespace TextRules {

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetterOrDigit(char c) { return IsLetter(c) || IsDigit(c); }

// Whether text is not empty and every character passes keep.
template <class Keep>
bool AllOf(std::string_view text, Keep keep) {
    if (text.empty()) return false;
    for (char c : text)
        if (!keep(c)) return false;
    return true;
}

// Whether c is one of extra, or a letter or digit ('\0' is never one of extra).
inline bool IsLetterDigitOr(char c, std::string_view extra) {
    return IsLetterOrDigit(c) || (c != '\0' && extra.find(c) != std::string_view::npos);
}

}  // namespace TextRules
