/*
 * Turns values into text through templates such as "{0,8:N2}", parses text back into numbers, and
 * offers small string helpers. FormatArgs walks the template and hands each item to FormatValue,
 * which picks the integer or real path by the argument's type; there a letter code is tried first
 * and what it does not cover is read as a custom pattern. Fixed-point and custom output both round
 * through RoundedDigits, so they agree on halves and carries. Broken template items are logged and
 * copied through as written. The functions keep no state between calls, and the parsers write
 * their result only on success.
 */
#include "platform/text/TextFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace Str {
namespace {

// ---- exact decimal digits of a double ----

// Decimal text of |x| with every digit of its exact binary value ("0.125", "3").
std::string ExactDecimal(double ax) {
    // Without this exit zero would keep e2 at -53 and print with 53 decimals.
    if (ax == 0) return "0";
    int exp = 0;
    double m = std::frexp(ax, &exp);  // ax = m * 2^exp, 0.5 <= m < 1
    // As an integer mantissa of 53 bits: ax = mant * 2^(exp - 53).
    uint64_t mant = static_cast<uint64_t>(std::ldexp(m, 53));
    int e2 = exp - 53;
    // Dropping trailing zero bits makes the mantissa odd, so -e2 becomes the exact number of
    // decimals. For 0.125 the mantissa shrinks to 1 and e2 ends at -3, which prints three places.
    while (mant != 0 && (mant & 1) == 0) {
        mant >>= 1;
        ++e2;
    }
    int fracDigits = e2 < 0 ? -e2 : 0;  // 2^-k has exactly k decimal places
    return fmt::format("{:.{}f}", ax, fracDigits);
}

// Rounds the exact decimal text of |x| to `decimals` places, halves away from zero.
// Returns integer digits and fraction digits (exactly `decimals` long).
void RoundedDigits(double ax, int decimals, std::string& intDigits, std::string& fracDigits) {
    // Rounding works on the exact text, so it sees the value the double really holds: 0.125 to two
    // places gives 0.13, while 2.675, stored slightly below that, gives 2.67.
    std::string s = ExactDecimal(ax);
    size_t dot = s.find('.');
    std::string ip = dot == std::string::npos ? s : s.substr(0, dot);
    std::string fp = dot == std::string::npos ? "" : s.substr(dot + 1);
    // The digits are exact, so the first dropped one settles the rounding alone. It must be read
    // before fp is cut below.
    bool roundUp = static_cast<int>(fp.size()) > decimals && fp[decimals] >= '5';
    if (static_cast<int>(fp.size()) > decimals)
        fp.resize(decimals);
    else
        fp.append(decimals - fp.size(), '0');
    // The carry runs through fraction and integer digits as one string. 9.96875 to one place joins
    // "9" and "9", turns them into "00", gains a leading 1 and splits again into "10" and "0".
    if (roundUp) {
        std::string all = ip + fp;
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
        }
        // The index falls below zero only when every digit was a 9, so the number grows by one
        // place.
        if (i < 0) all.insert(all.begin(), '1');
        ip = all.substr(0, all.size() - decimals);
        fp = all.substr(all.size() - decimals);
    }
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
    intDigits = ip;
    fracDigits = fp;
}

// A comma goes in wherever the count of digits still to come is a multiple of three: "1234567"
// gets one with six left and one with three left. Empty input stays empty.
std::string Group(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Tells whether a number rounded to zero, so that callers can leave out its minus sign. An empty
// string counts as zero.
bool IsZeroDigits(const std::string& a, const std::string& b) {
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

// ---- shortest form ----

std::string Shortest(double v, bool isFloat) {
    // Takes the shortest digits that read back as the same value from fmt, then lays them out
    // again, because the point at which this function switches to scientific form is its own.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    bool negative = std::signbit(v);
    // A float has to be formatted as a float: 0.1f widened to double would print as
    // 0.10000000149011612.
    std::string s = isFloat ? fmt::format("{}", std::fabs(static_cast<float>(v))) : fmt::format("{}", std::fabs(v));
    int e10 = 0;
    size_t epos = s.find('e');
    if (epos != std::string::npos) {
        e10 = std::atoi(s.c_str() + epos + 1);
        s.resize(epos);
    }
    size_t dot = s.find('.');
    std::string ip = dot == std::string::npos ? s : s.substr(0, dot);
    std::string fp = dot == std::string::npos ? "" : s.substr(dot + 1);
    std::string digits = ip + fp;
    // From here the value is 0.digits times 10^decimalPos. "0.00012" starts with decimalPos 1 and
    // loses four leading zeros, leaving digits "12" and decimalPos -3.
    int decimalPos = static_cast<int>(ip.size()) + e10;
    size_t lead = digits.find_first_not_of('0');
    // Only zeros were found; negative zero keeps its sign here, unlike in the fixed and custom
    // forms.
    if (lead == std::string::npos) return negative ? "-0" : "0";
    digits.erase(0, lead);
    decimalPos -= static_cast<int>(lead);
    // Trailing zeros carry no information, since decimalPos already holds the magnitude: 100
    // becomes "1" with decimalPos 3, and the zeros are put back below.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out = negative ? "-" : "";
    // The most integer digits written out plainly. The float 1234567 stays as it is, while
    // 12345678 becomes "1.2345678E+07".
    const int precision = isFloat ? 7 : 15;
    if (decimalPos > precision || decimalPos < -3) {
        // Scientific as "1.5E+20", "1E-05": exponent of at least two digits.
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        // One digit stands before the point in scientific form, hence one less than decimalPos.
        int exponent = decimalPos - 1;
        out += fmt::format("E{}{:02d}", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        return out;
    }
    if (decimalPos <= 0) {
        out += "0." + std::string(-decimalPos, '0') + digits;
    } else if (decimalPos >= static_cast<int>(digits.size())) {
        out += digits + std::string(decimalPos - digits.size(), '0');
    } else {
        out += digits.substr(0, decimalPos) + "." + digits.substr(decimalPos);
    }
    return out;
}

// ---- custom numeric patterns: 0 # . , % 'literal' \x and ;-sections ----

std::vector<std::string> SplitSections(std::string_view pattern) {
    // Cuts the pattern at semicolons outside quotes and escapes. Quotes and backslashes are kept
    // in the sections because ApplyCustom interprets them itself. The result has at least one
    // section, even for an empty pattern.
    std::vector<std::string> sections(1);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\' && i + 1 < pattern.size()) {
            sections.back() += c;
            sections.back() += pattern[++i];
        } else if (c == '\'' || c == '"') {
            size_t j = pattern.find(c, i + 1);
            // An unclosed quote takes in the rest of the pattern, semicolons included.
            if (j == std::string_view::npos) j = pattern.size() - 1;
            sections.back() += pattern.substr(i, j - i + 1);
            i = j;
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back() += c;
        }
    }
    return sections;
}

// Works in two passes, because rounding, padding and grouping depend on the whole section and must
// be known before the number can be written. withSign is false when the section itself expresses
// the sign.
std::string ApplyCustom(const std::string& section, double value, bool withSign) {
    // First pass: the shape of the number.
    int intPlaceholders = 0, zeroFromLeft = -1, fracPlaceholders = 0, lastFracZero = 0;
    bool seenDot = false, grouping = false, percent = false, seenDigit = false;
    size_t pendingComma = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t j = section.find(c, i + 1);
            i = j == std::string::npos ? section.size() : j;
            continue;
        }
        if (c == '0' || c == '#') {
            if (seenDot) {
                ++fracPlaceholders;
                if (c == '0') lastFracZero = fracPlaceholders;
            } else {
                // A comma switches grouping on only when it has integer placeholders on both
                // sides, as in "#,##0". In other positions it has no effect and is not printed.
                if (pendingComma && seenDigit) grouping = true;
                pendingComma = 0;
                if (c == '0' && zeroFromLeft < 0) zeroFromLeft = intPlaceholders;
                ++intPlaceholders;
                seenDigit = true;
            }
        } else if (c == '.' && !seenDot) {
            seenDot = true;
        } else if (c == ',' && !seenDot) {
            ++pendingComma;
        } else if (c == '%') {
            percent = true;
        }
    }
    // Each integer placeholder from the first 0 onwards demands a digit: "#,##0" needs one, "0##"
    // needs three.
    int minIntDigits = zeroFromLeft < 0 ? 0 : intPlaceholders - zeroFromLeft;
    // A percent sign scales the value once, however many there are; the sign itself is printed as
    // a literal in the second pass.
    double ax = std::fabs(value) * (percent ? 100.0 : 1.0);
    std::string ip, fp;
    RoundedDigits(ax, fracPlaceholders, ip, fp);
    // The sign is decided after rounding, so -0.004 under "0.00" prints "0.00" without a minus.
    bool negative = value < 0 && !IsZeroDigits(ip, fp) && withSign;
    // A zero integer part is shown only if the pattern asks for it with a 0: 0.5 gives ".5" under
    // "#.##" and "0.5" under "0.##".
    if (ip == "0") ip.clear();
    if (static_cast<int>(ip.size()) < minIntDigits) ip.insert(0, minIntDigits - ip.size(), '0');
    while (static_cast<int>(fp.size()) > lastFracZero && !fp.empty() && fp.back() == '0') fp.pop_back();
    // Grouping follows padding so that the padded zeros are grouped too: 12 under "0,000" gives
    // "0,012".
    std::string number = grouping ? Group(ip) : ip;
    // The point appears only when fraction digits survive the trimming, so 3 under "0.##" is "3".
    if (!fp.empty()) number += "." + fp;

    // Second pass: literals around the number; the number sits at the first placeholder.
    std::string out = negative ? "-" : "";
    bool placed = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\' && i + 1 < section.size()) {
            out += section[++i];
        } else if (c == '\'' || c == '"') {
            size_t j = section.find(c, i + 1);
            if (j == std::string::npos) j = section.size();
            out += section.substr(i + 1, j - i - 1);
            i = j;
        } else if (c == '0' || c == '#' || c == '.' || c == ',') {
            // The number is written whole at the first placeholder or point, so later ones add
            // nothing. A comma never triggers it.
            if (!placed && (c == '0' || c == '#' || c == '.')) {
                out += number;
                placed = true;
            }
        } else {
            out += c;
        }
    }
    if (!placed) out += number;
    return out;
}

// Picks the section by the sign of the value before rounding: the first for positive, the second
// for negative, the third for zero.
std::string Custom(std::string_view pattern, double value) {
    std::vector<std::string> sections = SplitSections(pattern);
    if (sections.size() >= 2 && value < 0) {
        // An empty negative section falls back to the first one with a minus. A filled one drops
        // the sign, so -5 under "0;(0)" prints "(5)".
        if (sections[1].empty()) return ApplyCustom(sections[0], value, true);
        return ApplyCustom(sections[1], value, false);
    }
    if (sections.size() >= 3 && value == 0) return ApplyCustom(sections[2], value, false);
    return ApplyCustom(sections[0], value, true);
}

// ---- standard formats ----

struct Standard {
    char letter = 0;
    // -1 means that no digits were given, which lets each letter choose its own default.
    int precision = -1;
};

// Accepts one letter with at most two digits, such as "N" or "F12". On false, out is untouched and
// the caller reads the spec as a custom pattern.
bool ParseStandard(std::string_view spec, Standard& out) {
    if (spec.empty() || !std::isalpha(static_cast<unsigned char>(spec[0]))) return false;
    if (spec.size() > 3) return false;
    int p = -1;
    if (spec.size() > 1) {
        p = 0;
        for (char c : spec.substr(1)) {
            if (c < '0' || c > '9') return false;
            p = p * 10 + (c - '0');
        }
    }
    out.letter = spec[0];
    out.precision = p;
    return true;
}

// The minus is judged on the rounded digits, so -0.004 to two places is "0.00".
std::string Fixed(double v, int decimals, bool grouped) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string ip, fp;
    RoundedDigits(std::fabs(v), decimals, ip, fp);
    std::string out = (v < 0 && !IsZeroDigits(ip, fp)) ? "-" : "";
    out += grouped ? Group(ip) : ip;
    if (decimals > 0) out += "." + fp;
    return out;
}

// Only one of sv and uv counts, chosen by isSigned; callers pass 0 for the other.
std::string FormatInteger(int64_t sv, uint64_t uv, bool isSigned, std::string_view spec) {
    bool negative = isSigned && sv < 0;
    // Subtracting in unsigned arithmetic gives the right magnitude even for the smallest int64,
    // whose negation would overflow as a signed value.
    uint64_t mag = isSigned ? (negative ? 0 - static_cast<uint64_t>(sv) : static_cast<uint64_t>(sv)) : uv;
    // Doubles hold integers exactly only up to 2^53, so D, G, R, X and the empty spec work on the
    // integer, while F, N, P and custom patterns use this copy.
    double asDouble = isSigned ? static_cast<double>(sv) : static_cast<double>(uv);
    if (spec.empty()) return (negative ? "-" : "") + std::to_string(mag);
    Standard st;
    if (ParseStandard(spec, st)) {
        switch (st.letter) {
            case 'D':
            case 'd': {
                std::string digits = std::to_string(mag);
                // The precision counts digits without the sign: -5 with D3 gives "-005".
                if (st.precision > static_cast<int>(digits.size())) digits.insert(0, st.precision - digits.size(), '0');
                return (negative ? "-" : "") + digits;
            }
            case 'X':
            case 'x': {
                uint64_t bits = isSigned ? static_cast<uint64_t>(sv) : uv;
                // So -1 prints as FFFFFFFF, while values below the 32-bit range keep all 16
                // digits.
                if (isSigned && sv < 0 && sv >= INT32_MIN) bits &= 0xFFFFFFFFull;  // as a 32-bit int prints
                std::string digits = st.letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
                if (st.precision > static_cast<int>(digits.size())) digits.insert(0, st.precision - digits.size(), '0');
                return digits;
            }
            case 'F':
            case 'f': return Fixed(asDouble, st.precision < 0 ? 2 : st.precision, false);
            case 'N':
            case 'n': return Fixed(asDouble, st.precision < 0 ? 2 : st.precision, true);
            case 'P':
            case 'p': return Fixed(asDouble * 100.0, st.precision < 0 ? 2 : st.precision, true) + " %";
            case 'G':
            case 'g':
            case 'R':
            case 'r': return (negative ? "-" : "") + std::to_string(mag);
            default: break;
        }
    }
    return Custom(spec, asDouble);
}

std::string FormatReal(double v, bool isFloat, std::string_view spec) {
    if (spec.empty()) return Shortest(v, isFloat);
    // NaN and infinity have to leave here, because the exact-digit code casts the mantissa to an
    // integer, which is undefined for them.
    if (std::isnan(v) || std::isinf(v)) return Shortest(v, isFloat);
    Standard st;
    if (ParseStandard(spec, st)) {
        switch (st.letter) {
            case 'F':
            case 'f': return Fixed(v, st.precision < 0 ? 2 : st.precision, false);
            case 'N':
            case 'n': return Fixed(v, st.precision < 0 ? 2 : st.precision, true);
            case 'P':
            case 'p': return Fixed(v * 100.0, st.precision < 0 ? 2 : st.precision, true) + " %";
            case 'G':
            case 'g':
            case 'R':
            case 'r': return Shortest(v, isFloat);
            case 'D':
            case 'd':
            case 'X':
            case 'x':
                // A real number has no integer digits to pad or show in hex, so the mismatch is
                // logged and the shortest form is used.
                Log::Warning(fmt::format("Str::Format: integer format \"{}\" used with a real number", spec));
                return Shortest(v, isFloat);
            default: break;
        }
    }
    return Custom(spec, v);
}

// A fixed ASCII set, independent of the locale; bytes of multi-byte UTF-8 characters never match.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The type of out sets the accepted range. A leading minus is the only sign allowed, and "+5", "
// 5", "-" and empty text are refused.
template <class T>
bool ParseSignedInteger(std::string_view text, T& out) {
    if (text.empty()) return false;
    size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for T is reported by from_chars as out of range, and out then keeps its
    // old value.
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

// [-]digits[.digits][(e|E)[+-]digits], at least one digit in the mantissa.
bool IsStrictDecimal(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    // Digits are counted on both sides of the point, so "1." and ".5" pass while "." does not.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

}  // namespace

std::string FormatValue(const Arg& value, std::string_view spec) {
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Floats arrive in a wrapper of their own so that they print with float digits.
            // Booleans and the last case ignore the spec.
            if constexpr (std::is_same_v<V, int64_t>)
                return FormatInteger(v, 0, true, spec);
            else if constexpr (std::is_same_v<V, uint64_t>)
                return FormatInteger(0, v, false, spec);
            else if constexpr (std::is_same_v<V, FloatArg>)
                return FormatReal(v.v, true, spec);
            else if constexpr (std::is_same_v<V, double>)
                return FormatReal(v, false, spec);
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else
                return v;
        },
        value);
}

std::string FormatArgs(std::string_view format, const std::vector<Arg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            out += '}';
            // A doubled closing brace prints one; a single stray one is copied without a warning.
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so a spec cannot contain one, even inside
        // quotes.
        size_t close = format.find('}', i);
        // Copies the item's raw text and leaves i one before the end, because the loop's increment
        // moves it on. It must be followed by continue or break.
        auto broken = [&](size_t end, const char* why) {
            Log::Warning(fmt::format("Str::Format: {} in \"{}\"", why, format));
            out += format.substr(i, end - i);
            i = end - 1;
        };
        if (close == std::string_view::npos) {
            broken(format.size(), "unclosed brace");
            break;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        size_t p = 0;
        size_t index = 0;
        size_t indexDigits = 0;
        // Six digits at most keep the index from overflowing; a seventh is left over and makes the
        // item fail as a bad format item.
        while (p < item.size() && item[p] >= '0' && item[p] <= '9' && indexDigits < 6) {
            index = index * 10 + static_cast<size_t>(item[p] - '0');
            ++p;
            ++indexDigits;
        }
        while (p < item.size() && item[p] == ' ') ++p;
        if (indexDigits == 0) {
            broken(close + 1, "bad format item");
            continue;
        }
        int alignment = 0;
        if (p < item.size() && item[p] == ',') {
            ++p;
            while (p < item.size() && item[p] == ' ') ++p;
            bool neg = p < item.size() && item[p] == '-';
            if (neg) ++p;
            size_t digits = 0;
            // The width is limited to four digits in the same way, and a fifth makes the item
            // fail.
            while (p < item.size() && item[p] >= '0' && item[p] <= '9' && digits < 4) {
                alignment = alignment * 10 + (item[p] - '0');
                ++p;
                ++digits;
            }
            if (digits == 0) {
                broken(close + 1, "bad alignment");
                continue;
            }
            if (neg) alignment = -alignment;
            while (p < item.size() && item[p] == ' ') ++p;
        }
        std::string_view spec;
        if (p < item.size()) {
            if (item[p] != ':') {
                broken(close + 1, "bad format item");
                continue;
            }
            spec = item.substr(p + 1);
        }
        // The item stays visible in the output when its argument is missing.
        if (index >= args.size()) {
            broken(close + 1, "missing argument");
            continue;
        }
        std::string text = FormatValue(args[index], spec);
        // The width counts bytes, not characters. "{0,5}" with 42 puts three spaces in front,
        // "{0,-5}" puts them behind.
        size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return out;
}

std::string ToString(float v) { return Shortest(v, true); }
std::string ToString(double v) { return Shortest(v, false); }
std::string ToString(bool v) { return v ? "True" : "False"; }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at every position without moving forward and loop forever, so
    // the text comes back as a single part.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        // Neighbouring separators produce empty parts: "a,,b" gives "a", "" and "b". Empty text
        // gives one empty part.
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::vector<std::string> Split(std::string_view text, const std::vector<std::string>& separators) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t best = std::string_view::npos;
        size_t bestLen = 0;
        for (const std::string& sep : separators) {
            if (sep.empty()) continue;
            size_t at = text.find(sep, start);
            // The earliest match wins and the longest one breaks a tie, so "a->b" split by "-" and
            // "->" gives "a" and "b". A separator that is not found yields npos, the largest
            // value, and cannot win.
            if (at < best || (at == best && at != std::string_view::npos && sep.size() > bestLen)) {
                best = at;
                bestLen = sep.size();
            }
        }
        if (best == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, best - start));
        start = best + bestLen;
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Separators go only between parts, so joining undoes a Split by the same single
        // separator.
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

bool TryParseInt(std::string_view text, int& out) { return ParseSignedInteger(text, out); }
bool TryParseInt64(std::string_view text, int64_t& out) { return ParseSignedInteger(text, out); }

bool TryParseDouble(std::string_view text, double& out) {
    // The strict check comes first because from_chars alone would also accept "inf" and "nan".
    if (!IsStrictDecimal(text)) return false;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ptr != text.data() + text.size()) return false;
    // from_chars reports overflow and underflow with the same error, so the exponent's sign tells
    // them apart: "1e-400" reads as 0 and "1e400" is refused.
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large is refused.
        size_t e = text.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        if (!tiny) return false;
        value = text[0] == '-' ? -0.0 : 0.0;
    } else if (ec != std::errc() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

bool TryParseFloat(std::string_view text, float& out) {
    double d = 0;
    // The double parse checks the grammar and gives the magnitude. The text is then parsed again
    // straight to float, so the result is rounded once rather than twice.
    if (!TryParseDouble(text, d)) return false;
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ptr != text.data() + text.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Here d shows which end of the range was passed: "1e39" is refused and "1e-50" becomes 0.
        if (std::fabs(d) >= 1.0) return false;  // beyond the float range
        value = static_cast<float>(d);          // below it: zero (or a subnormal)
    } else if (ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Searching for empty text would match without advancing and never end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out += text.substr(start, at - start);
        out += to;
        // The search resumes behind the match in the source text, so inserted text is not scanned
        // again and a replacement may contain the text it replaces.
        start = at + from.size();
    }
    out += text.substr(start);
    return out;
}

std::string TrimStart(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    return std::string(text.substr(i));
}

std::string TrimEnd(std::string_view text) {
    size_t n = text.size();
    while (n > 0 && IsSpace(text[n - 1])) --n;
    return std::string(text.substr(0, n));
}

// The temporary from TrimStart lives until the whole expression is done, and TrimEnd returns its
// own copy, so no view outlives its text.
std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

// Changes ASCII letters only, whatever the locale; other bytes pass unchanged, so UTF-8 text stays
// intact and keeps its length.
std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Accented and other non-ASCII letters keep their case here too.
std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace Str
