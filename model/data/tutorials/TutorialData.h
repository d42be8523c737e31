#pragma once
// The one-time tutorials of the classic screens (Data/Tutorials.json): per tutorial
// its id, the typing speed and its steps, each a frame at a point of the canvas with
// the text typed into its box. Read through the data loader like every table.
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "core/data/DataUnit.h"

class DataReader;

struct TutorialStepData {
    std::string frame = "box";  // "box", "pointer" or "highlight"
    std::vector<float> at;      // x, y on the 720 x 1280 canvas; empty for the centre
    std::string text;

    void Read(DataReader& reader);
};

class TutorialData : public DataUnit {
public:
    void Read(DataReader& reader) override;

    float updateInterval = 0.03f;  // seconds per typed character
    std::vector<TutorialStepData> steps;
};

class TutorialDataDictionary : public BaseDataDictionary {
public:
    static constexpr const char* kFile = "Data/Tutorials.json";

    std::vector<std::unique_ptr<TutorialData>> datas;

    std::vector<std::string> DataFiles() const override { return {kFile}; }
    // The file is an object whose "tutorials" member is the list of rows.
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    // Ids above 0 and used once (the openers ask for a tutorial by id).
    void AddChecks(DataChecks& checks) const override;
};
