#pragma once
// The first-generation tables (data/Legacy/), loaded and checked by the data loader
// with the current ones, and a one-call load of both for tests.
#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace LegacyDataTables {

// One template per first-generation table.
std::vector<Template> Templates();

// Loads the current tables and the first-generation ones from the data folder of
// Resources; true when the registry is (already) filled.
bool Load(std::string* error = nullptr);

}  // namespace LegacyDataTables
