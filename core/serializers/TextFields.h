#pragma once
// Strict readers of the numbered fields of a save text: whole decimal numbers only,
// in range; a miss names the field.
#include <cstdint>
#include <string>
#include <vector>

namespace TextFields {

// Splits keeping empty pieces ("" gives one empty piece).
std::vector<std::string> Split(const std::string& text, char separator);

bool ReadInt(const std::vector<std::string>& fields, std::size_t index, int& out, std::string* error,
             const char* what);
bool ReadInt64(const std::vector<std::string>& fields, std::size_t index, int64_t& out, std::string* error,
               const char* what);
bool ReadByte(const std::vector<std::string>& fields, std::size_t index, uint8_t& out, std::string* error,
              const char* what);
// A flag is true only when its number is exactly 1; any other whole number is false.
bool ReadFlag(const std::vector<std::string>& fields, std::size_t index, bool& out, std::string* error,
              const char* what);

bool Fail(std::string* error, const std::string& message);

}  // namespace TextFields
