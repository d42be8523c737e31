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
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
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

// Messages may quote the offending token, which can be megabytes long.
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
        if (error) *error = Clip(e.what());
    } catch (const std::exception& e) {
        if (error) *error = Clip(e.what());
    }
    return std::nullopt;
}

std::string Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* TypeName(const nlohmann::json& value) {
    if (value.is_number_integer() || value.is_number_unsigned()) return "an integer";
    if (value.is_number_float()) return "a real number";
    return value.type_name();
}

namespace {
std::string Shown(const nlohmann::json& v) {
    std::string s = Dump(v);
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}
}  // namespace

std::string TypeError(const std::string& path, const char* expected, const nlohmann::json& got) {
    std::string what = fmt::format("expected {}, got {} ({})", expected, TypeName(got), Shown(got));
    return path.empty() ? what : path + ": " + what;
}

std::string RangeError(const std::string& path, const nlohmann::json& got, const char* target) {
    std::string what = fmt::format("{} is out of range for {}", Shown(got), target);
    return path.empty() ? what : path + ": " + what;
}

}  // namespace Json
