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
}  // namespace Schema
