/*
 * Supplies the base table's defaults: reading accepts any document unused, and no checks are
 * added.
 */
#include "core/data/BaseDataDictionary.h"

#include <nlohmann/json.hpp>

bool BaseDataDictionary::ReadData(const std::string&, const nlohmann::json&, DataError&) { return true; }

void BaseDataDictionary::AddChecks(DataChecks&) const {}
