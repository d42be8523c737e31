#pragma once
// The success envelope around a record of text fields, written in one pass: each text
// is escaped for the record's JSON text and for the envelope's msg at once. A cloud
// save of megabytes goes out this way instead of being encoded twice over.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace NestedJson {

using TextFields = std::vector<std::pair<std::string_view, std::string_view>>;

// The same bytes as Reply::OkJson of the record (give the fields in name order, as
// its JSON objects keep them); none when a text is not valid UTF-8 (OkJson replaces
// such bytes, so the caller falls back to it).
std::optional<std::string> OkRecord(const TextFields& fields);

}  // namespace NestedJson
