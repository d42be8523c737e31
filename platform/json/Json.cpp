#include "platform/json/Json.h"

#include <fmt/format.h>

namespace Json {

std::optional<nlohmann::json> Parse(std::string_view text, std::string* error) {
    // The non-throwing parse, with a callback-free strict mode (no comments).
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        if (error) {
            // Re-run with exceptions only to get the position text; contained here.
            try {
                nlohmann::json again = nlohmann::json::parse(text.begin(), text.end());
                *error = again.is_discarded() ? "not JSON" : "not JSON";
            } catch (const nlohmann::json::exception& e) {
                *error = e.what();
            }
        }
        return std::nullopt;
    }
    return value;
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
