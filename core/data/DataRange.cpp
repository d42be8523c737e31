/*
 * Writes a range's limits as text; LEVEL_OFFSET gives "-1000 to 1000".
 */
#include "core/data/DataRange.h"

#include <fmt/format.h>

std::string DataRange::Text() const { return fmt::format("{} to {}", min, max); }
