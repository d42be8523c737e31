#include "core/serializers/TextFields.h"

#include "platform/text/TextFormat.h"

namespace TextFields {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            pieces.emplace_back(text, start, i - start);
            start = i + 1;
        }
    }
    pieces.emplace_back(text, start, text.size() - start);
    return pieces;
}

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

namespace {
bool Missing(const std::vector<std::string>& fields, std::size_t index, std::string* error, const char* what) {
    if (index < fields.size()) return false;
    Fail(error, std::string(what) + " is missing (field " + std::to_string(index + 1) + ")");
    return true;
}
bool NotNumber(const std::vector<std::string>& fields, std::size_t index, std::string* error, const char* what) {
    return Fail(error, std::string(what) + " is not a whole number: \"" + fields[index] + "\"");
}
}  // namespace

bool ReadInt(const std::vector<std::string>& fields, std::size_t index, int& out, std::string* error,
             const char* what) {
    if (Missing(fields, index, error, what)) return false;
    if (!Str::TryParseInt(fields[index], out)) return NotNumber(fields, index, error, what);
    return true;
}

bool ReadInt64(const std::vector<std::string>& fields, std::size_t index, int64_t& out, std::string* error,
               const char* what) {
    if (Missing(fields, index, error, what)) return false;
    if (!Str::TryParseInt64(fields[index], out)) return NotNumber(fields, index, error, what);
    return true;
}

bool ReadByte(const std::vector<std::string>& fields, std::size_t index, uint8_t& out, std::string* error,
              const char* what) {
    int value = 0;
    if (!ReadInt(fields, index, value, error, what)) return false;
    if (value < 0 || value > 255) return Fail(error, std::string(what) + " is not a byte: " + fields[index]);
    out = static_cast<uint8_t>(value);
    return true;
}

bool ReadFlag(const std::vector<std::string>& fields, std::size_t index, bool& out, std::string* error,
              const char* what) {
    int value = 0;
    if (!ReadInt(fields, index, value, error, what)) return false;
    out = value == 1;
    return true;
}

}  // namespace TextFields
