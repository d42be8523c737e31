/*
 * Defines a tip row and the table that owns the rows, fills them from one JSON file and hands out
 * random ones.
 */
#pragma once
// Loading-screen tips.
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "core/data/DataUnit.h"

class TipData : public DataUnit {
public:
    void Read(DataReader& reader) override;
    const std::string& Content() const { return content; }

    std::string content;
};

class TipDataDictionary : public BaseDataDictionary {
public:
    static constexpr const char* kFile = "Data/Tips.json";

    // Owns the rows: a pointer from GetRandomTip dangles once a later successful ReadData replaces
    // the list.
    std::vector<std::unique_ptr<TipData>> datas;

    // A uniformly drawn row; null for an empty list.
    TipData* GetRandomTip() const;

    std::vector<std::string> DataFiles() const override { return {kFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;
};
