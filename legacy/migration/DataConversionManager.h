#pragma once
// The save conversion the intro runs at every start: construct, ask NeedConversion,
// and when it answers true call DoConvert on the same object. Synchronous.
#include <memory>
#include <vector>

#include "legacy/migration/DataConversionUnit.h"

class DataConversionManager {
public:
    DataConversionManager();

    // True at the first step that needs its conversion.
    bool NeedConversion();
    // Every step in order; each tests its own need again.
    void DoConvert();

    std::vector<std::unique_ptr<DataConversionUnit>> units;
};
