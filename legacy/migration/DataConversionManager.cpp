/*
 * Builds the list of conversion steps and runs them in order.
 */
#include "legacy/migration/DataConversionManager.h"

#include "legacy/migration/DataConversion1v4_2v0.h"

DataConversionManager::DataConversionManager() { units.push_back(std::make_unique<DataConversion1v4_2v0>()); }

bool DataConversionManager::NeedConversion() {
    // Asking can write: the 1.4 step restores a lost version marker during its check.
    for (auto& unit : units)
        if (unit->IsNeededConversion()) return true;
    return false;
}

void DataConversionManager::DoConvert() {
    for (auto& unit : units) unit->DoConvert();
}
