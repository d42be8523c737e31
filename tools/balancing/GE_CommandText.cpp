/*
 * Parses strict numbers, quotes CSV fields and walks an argument list. Args keeps one index that
 * Next and Value both advance, so Option must be read after Next and before Value.
 */
#include "tools/balancing/GE_CommandText.h"

#include <charconv>

bool GE_CommandText::Whole(const std::string& text, long long* out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    // Parsing stops at the first non-digit: "12x" stores 12 in *out yet returns false.
    return ec == std::errc() && end == text.data() + text.size();
}

std::string GE_CommandText::CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool GE_CommandText::Args::Next() {
    if (at_ >= args_.size()) return false;
    ++at_;
    return true;
}

bool GE_CommandText::Args::Value(std::string* into) {
    if (at_ >= args_.size()) return false;
    *into = args_[at_++];
    return true;
}

bool GE_CommandText::Args::Whole(long long* into, long long lo, long long hi) {
    std::string text;
    long long n = 0;
    // A rejected value is still consumed, but *into stays unchanged.
    if (!Value(&text) || !GE_CommandText::Whole(text, &n) || n < lo || n > hi) return false;
    *into = n;
    return true;
}
