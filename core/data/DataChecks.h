#pragma once
// The loader's list of named cross-table rules. Each check looks at the registered
// tables (through Datas) and returns the first broken rule as a DataError naming the
// file, the row and the rule, or an empty DataError when the data keep the rule.
// Table owners add their rules through BaseDataDictionary::AddChecks; a loader can
// add more with DataLoader::AddCheck.
#include <functional>
#include <string>
#include <vector>

#include "core/data/DataError.h"

class DataChecks {
public:
    using Check = std::function<DataError()>;
    struct Entry {
        std::string name;
        Check run;
    };

    void Add(std::string name, Check check) { entries_.push_back({std::move(name), std::move(check)}); }
    const std::vector<Entry>& Entries() const { return entries_; }

    // Runs the checks in the order they were added; the first failure, or empty.
    DataError RunAll() const {
        for (const auto& e : entries_) {
            DataError err = e.run ? e.run() : DataError{};
            if (err.HasError()) return err;
        }
        return {};
    }

private:
    std::vector<Entry> entries_;
};
