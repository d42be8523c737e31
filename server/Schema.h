#pragma once
#include <string>
#include <vector>

class Db;

namespace Schema {
// Creates every table that is missing (plain SQL, so a real deployment can reuse it).
void Create(Db& db);
// Empties every table (the test hook's reset).
void Clear(Db& db);
// The tables a test may read through the hooks.
const std::vector<std::string>& Tables();

// A cloud save's text is kept once: in the copy (SaveCopies) that the history row its
// record points to names, or, kept from before, in that row or in cloud_saves.data.
// Select kSaveText and kSaveCopy from kSaveWithText, the record being "s".
inline constexpr const char* kSaveText = "COALESCE(h.data, s.data)";
inline constexpr const char* kSaveCopy = "h.copy_shard, h.copy_id";
inline constexpr const char* kSaveWithText =
    "FROM cloud_saves s LEFT JOIN cloud_save_history h ON h.id = s.history_id ";
}  // namespace Schema
