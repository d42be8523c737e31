#pragma once
// The cloud-save text: every manager key with its saved text, as
// key "##key##" value, entries joined by "@@cloudSep@@".
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CloudText {

inline constexpr const char* kElementSeparator = "@@cloudSep@@";
inline constexpr const char* kKeySeparator = "##key##";

// Entries in the order they are written.
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string Pack(const Entries& entries);

// The pairs of a cloud text. Pieces are split at either separator, alike, and
// paired from the start; an unpaired last piece is ignored. A key that occurs
// twice fails the whole text (none, with the key in `repeatedKey`).
std::optional<std::map<std::string, std::string>> Unpack(const std::string& text, std::string* repeatedKey = nullptr);

}  // namespace CloudText
