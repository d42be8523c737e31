#include "platform/json/Json.h"

#include <fmt/format.h>

namespace Json {

namespace {

// True when arrays and objects nest deeper than `limit` (brackets inside strings do
// not count). One pass, stopping at the first level too deep.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// What the parser says, without the text it read: a message about a record must not
// quote the record (it may hold a password). nlohmann puts the token it read between
// "; last read: '" and "'", followed by "; expected <token kind>" or nothing; the
// kinds are its own fixed names.
std::string WithoutQuotedText(std::string message) {
    constexpr std::string_view kPrefix = "[json.exception.";
    if (message.rfind(kPrefix, 0) == 0) {
        const std::size_t close = message.find("] ");
        if (close != std::string::npos) message.erase(0, close + 2);
    }
    const std::size_t at = message.find("; last read: '");
    if (at == std::string::npos) return message;
    static const char* const kKinds[] = {"<uninitialized>",
                                         "true literal",
                                         "false literal",
                                         "null literal",
                                         "string literal",
                                         "number literal",
                                         "'['",
                                         "'{'",
                                         "']'",
                                         "'}'",
                                         "':'",
                                         "','",
                                         "<parse error>",
                                         "end of input",
                                         "'[', '{', or a literal",
                                         "unknown token"};
    std::string expected;
    for (const char* kind : kKinds) {
        const std::string tail = std::string("; expected ") + kind;
        const bool ends =
            message.size() >= at + tail.size() && message.compare(message.size() - tail.size(), tail.size(), tail) == 0;
        if (ends) {
            expected = tail;
            break;
        }
    }
    return message.substr(0, at) + expected;
}

// Messages may be long (a deep path).
std::string Clip(std::string message) {
    constexpr std::size_t kMost = 200;
    if (message.size() > kMost) {
        std::size_t cut = kMost;
        while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
        message = message.substr(0, cut) + "...";
    }
    return message;
}

}  // namespace

std::optional<nlohmann::json> Parse(std::string_view text, std::string* error) {
    if (NestsDeeperThan(text, kMaxDepth)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    // One parse; its exception (for the position text) stays in here.
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = Clip(WithoutQuotedText(e.what()));
    } catch (const std::exception& e) {
        if (error) *error = Clip(WithoutQuotedText(e.what()));
    }
    return std::nullopt;
}

std::string WhereOnly(const std::string& error) {
    // A parse error: "parse error at line L, column C: ..."; a field error: "path: ...".
    constexpr std::string_view kAt = "parse error at ";
    const std::size_t colon = error.find(": ");
    if (error.rfind(kAt, 0) == 0 && colon != std::string::npos) return error.substr(kAt.size(), colon - kAt.size());
    if (colon == std::string::npos || error.rfind("expected ", 0) == 0 || error.rfind("nested ", 0) == 0)
        return "the top level";
    return error.substr(0, colon);
}

namespace {
int HexValue(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return -1;
    int v = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}
bool IsHigh(int v) { return v >= 0xD800 && v <= 0xDBFF; }
bool IsLow(int v) { return v >= 0xDC00 && v <= 0xDFFF; }
}  // namespace

std::string MendLoneSurrogates(std::string_view text, int* replaced) {
    std::string out;
    out.reserve(text.size());
    int count = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString) {
            inString = c == '"';
            out += c;
            continue;
        }
        if (c == '"') {
            inString = false;
            out += c;
            continue;
        }
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        if (text[i + 1] != 'u') {
            out.append(text.substr(i, 2));
            ++i;
            continue;
        }
        const int v = HexValue(text, i + 2);
        const bool pair = IsHigh(v) && i + 11 < text.size() && text[i + 6] == '\\' && text[i + 7] == 'u' &&
                          IsLow(HexValue(text, i + 8));
        if (pair) {
            out.append(text.substr(i, 12));
            i += 11;
        } else if (IsHigh(v) || IsLow(v)) {
            out += "\\ufffd";
            ++count;
            i += 5;
        } else {
            out.append(text.substr(i, 2));
            ++i;
        }
    }
    if (replaced) *replaced = count;
    return out;
}

std::string Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* TypeName(const nlohmann::json& value) {
    if (value.is_number_integer() || value.is_number_unsigned()) return "an integer";
    if (value.is_number_float()) return "a real number";
    return value.type_name();
}

// Neither names the value: a record's text (a password, a token) never reaches a
// message.
std::string TypeError(const std::string& path, const char* expected, const nlohmann::json& got) {
    std::string what = fmt::format("expected {}, got {}", expected, TypeName(got));
    return path.empty() ? what : path + ": " + what;
}

std::string RangeError(const std::string& path, const nlohmann::json& /*got*/, const char* target) {
    std::string what = fmt::format("a number out of range for {}", target);
    return path.empty() ? what : path + ": " + what;
}

}  // namespace Json
