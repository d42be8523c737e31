#pragma once
// Marks a store of version 2.0.0 as 2.0.1 without changing any record. Kept for a
// later release; the conversion list does not hold it.
#include <string>

#include "legacy/migration/DataConversionUnit.h"

class DataConversion2v0_2v1 : public DataConversionUnit {
public:
    const std::string version_key = "__VERSION__";
    const std::string version_value = "__VERSION_VAL__";
    const int version_value_match = 3;

    // The version number (0 when absent) is above 0 and below 3.
    bool IsNeededConversion() override;
    void DoConvert() override;
};
