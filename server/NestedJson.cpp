/*
 * Builds the success reply by appending straight into one string, with the texts escaped to
 * survive two rounds of JSON reading. OkRecord first checks the texts as UTF-8, so an invalid one
 * ends the call before any output is built. AppendTwice then copies each text in runs, swapping in
 * entries of a table that EscapedTwice fills on first use.
 */
#include "NestedJson.h"

#include <array>
#include <cstdio>

namespace {

// How the JSON writer escapes one ASCII byte in a string.
std::string EscapeOnce(unsigned char c) {
    switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\b': return "\\b";
        case '\f': return "\\f";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: break;
    }
    if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        return buf;
    }
    return std::string(1, static_cast<char>(c));
}

// Each ASCII byte escaped, and the escape escaped again.
const std::array<std::string, 128>& EscapedTwice() {
    // A newline becomes \n (two characters), then \\n (three); a quote ends as \\\" (four). The
    // static initialiser runs once even when several threads arrive together.
    static const std::array<std::string, 128> table = [] {
        std::array<std::string, 128> t;
        for (int c = 0; c < 128; ++c)
            for (unsigned char d : EscapeOnce(static_cast<unsigned char>(c))) t[c] += EscapeOnce(d);
        return t;
    }();
    return table;
}

// Must pick out the bytes EscapeOnce changes: one missed here would be copied raw. Bytes from 0x80
// up must stay out, as the table has only 128 entries.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

void AppendTwice(std::string& out, std::string_view text) {
    const auto& table = EscapedTwice();
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!NeedsEscape(c)) continue;
        out.append(text.data() + run, i - run);
        out += table[c];
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool ValidUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // E0 followed by less than A0 would be an overlong form, ED followed by more than 9F a
            // surrogate: ED A0 80 would read as U+D800.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > n) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::optional<std::string> NestedJson::OkRecord(const TextFields& fields) {
    size_t size = 32;
    for (const auto& [name, value] : fields) {
        if (!ValidUtf8(name) || !ValidUtf8(value)) return std::nullopt;
        // The 16 covers the ten bytes at most of quotes, colon and comma around a field. The extra
        // eighth reserved below is room for escapes; needing more only costs a regrowth.
        size += name.size() + value.size() + 16;
    }
    std::string out;
    out.reserve(size + size / 8);
    out += "{\"msg\":\"{";
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (!first) out += ',';
        first = false;
        out += "\\\"";
        AppendTwice(out, name);
        out += "\\\":\\\"";
        AppendTwice(out, value);
        out += "\\\"";
    }
    out += "}\",\"state\":1}";
    return out;
}
