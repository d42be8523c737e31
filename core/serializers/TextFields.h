#pragma once
// Strict readers of the numbered fields of a save text: whole decimal numbers only,
// in range; a miss names the field and its number, never the text it holds (a record's
// text does not go into log lines). The fields may be strings or views into the text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace TextFields {

// Splits keeping empty pieces ("" gives one empty piece).
std::vector<std::string> Split(const std::string& text, char separator);
// The same as views into text (which must outlive them).
std::vector<std::string_view> SplitViews(std::string_view text, char separator);
// The same into pieces, emptied first: a reader of many texts reuses one list.
void SplitViewsInto(std::string_view text, char separator, std::vector<std::string_view>& pieces);

bool Fail(std::string* error, const std::string& message);

namespace detail {
template <class S>
bool Missing(const std::vector<S>& fields, std::size_t index, std::string* error, const char* what) {
    if (index < fields.size()) return false;
    Fail(error, std::string(what) + " is missing (field " + std::to_string(index + 1) + ")");
    return true;
}
inline bool NotNumber(std::size_t index, std::string* error, const char* what) {
    return Fail(error, std::string(what) + " is not a whole number (field " + std::to_string(index + 1) + ")");
}
}  // namespace detail

template <class S>
bool ReadInt(const std::vector<S>& fields, std::size_t index, int& out, std::string* error, const char* what) {
    if (detail::Missing(fields, index, error, what)) return false;
    if (!Str::TryParseInt(fields[index], out)) return detail::NotNumber(index, error, what);
    return true;
}

template <class S>
bool ReadInt64(const std::vector<S>& fields, std::size_t index, int64_t& out, std::string* error, const char* what) {
    if (detail::Missing(fields, index, error, what)) return false;
    if (!Str::TryParseInt64(fields[index], out)) return detail::NotNumber(index, error, what);
    return true;
}

template <class S>
bool ReadByte(const std::vector<S>& fields, std::size_t index, uint8_t& out, std::string* error, const char* what) {
    int value = 0;
    if (!ReadInt(fields, index, value, error, what)) return false;
    if (value < 0 || value > 255)
        return Fail(error, std::string(what) + " is not a byte: " + std::string(fields[index]));
    out = static_cast<uint8_t>(value);
    return true;
}

// A flag is true only when its number is exactly 1; any other whole number is false.
template <class S>
bool ReadFlag(const std::vector<S>& fields, std::size_t index, bool& out, std::string* error, const char* what) {
    int value = 0;
    if (!ReadInt(fields, index, value, error, what)) return false;
    out = value == 1;
    return true;
}

}  // namespace TextFields
