/*
 * Turns the tutorial file into checked rows. ReadData finds the list in the document and passes it
 * to ReadDataRows, which fills datas. Rules within a row or step are tested right after its fields
 * are read; rules across rows wait for the check that AddChecks registers.
 */
#include "model/data/tutorials/TutorialData.h"

#include <nlohmann/json.hpp>
#include <set>

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"

void TutorialStepData::Read(DataReader& r) {
    r.Field("frame", frame);
    r.Field("at", at);
    r.Field("text", text);
    // A failed field has already been reported, so the checks below don't judge half-read values.
    if (r.Failed()) return;
    if (frame != "box" && frame != "pointer" && frame != "highlight")
        r.Fail("frame", "\"" + frame + "\" is not box, pointer or highlight");
    else if (!at.empty() && at.size() != 2)
        r.Fail("at", "must hold two numbers (x, y)");
}

void TutorialData::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("updateInterval", updateInterval);
    r.Field("steps", steps);
    if (r.Failed()) return;
    if (updateInterval < 0)
        r.Fail("updateInterval", "must not be below 0");
    else if (steps.empty())
        r.Fail("steps", "must hold at least one step");
}

bool TutorialDataDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    const auto rows = doc.is_object() ? doc.find("tutorials") : doc.end();
    if (!doc.is_object() || rows == doc.end()) {
        error = DataError::Make(file, {}, "tutorials", "must be given (the list of tutorials)");
        return false;
    }
    if (!rows->is_array()) {
        error = DataError::Make(file, {}, "tutorials", "must be a list of rows");
        return false;
    }
    return ReadDataRows(*rows, file, datas, error);
}

void TutorialDataDictionary::AddChecks(DataChecks& checks) const {
    // The lambda holds this, so the dictionary must outlive the registered check.
    checks.Add("tutorial ids", [this] {
        std::set<int> ids;
        for (std::size_t i = 0; i < datas.size(); ++i) {
            const int id = datas[i]->Id();
            if (id <= 0) return DataError::Make(kFile, DataRules::Label(datas, i), "id", "must be above 0");
            // insert reports false for an id already present: with ids 1, 2, 1 the third row is
            // named.
            if (!ids.insert(id).second)
                return DataError::Make(kFile, DataRules::Label(datas, i), "id",
                                       "id " + std::to_string(id) + " is used twice");
        }
        return DataError{};
    });
}
