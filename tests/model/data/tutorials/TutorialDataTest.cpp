// The tutorial table read through the data loader's reader and checks: one message
// naming the file, the row and the field for every way a hand edit can break it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/data/DataChecks.h"
#include "model/data/tutorials/TutorialData.h"

namespace {

// What the table says about a document: "" when it reads and keeps every rule.
std::string Problem(const std::string& text) {
    TutorialDataDictionary table;
    DataError error;
    // A failed read returns at once, so the rule checks below run only on a table that was read in
    // full. The parse itself throws on malformed JSON, so the cases must be valid JSON even when
    // the table in them is wrong.
    if (!table.ReadData(TutorialDataDictionary::kFile, nlohmann::json::parse(text), error)) return error.Message();
    DataChecks checks;
    table.AddChecks(checks);
    // RunAll hands back a single DataError, which is why a case can be compared with one message.
    const DataError broken = checks.RunAll();
    return broken.HasError() ? broken.Message() : "";
}

}  // namespace

TEST(TutorialData, ReadsTheRowsAndTheirSteps) {
    TutorialDataDictionary table;
    DataError error;
    ASSERT_TRUE(table.ReadData(TutorialDataDictionary::kFile, nlohmann::json::parse(R"({"tutorials": [
        {"id": 3, "updateInterval": 0.05, "steps": [{"frame": "box", "text": "Hello"},
                                                   {"frame": "pointer", "at": [100, 200.5], "text": "There"}]},
        {"id": 1, "steps": [{"text": "Defaults"}]}]})"),
                               error))
        << error.Message();
    ASSERT_EQ(table.datas.size(), 2u);
    // Rows keep their order in the document and are not sorted by id: 3 stays ahead of 1.
    EXPECT_EQ(table.datas[0]->Id(), 3);
    EXPECT_FLOAT_EQ(table.datas[0]->updateInterval, 0.05f);
    ASSERT_EQ(table.datas[0]->steps.size(), 2u);
    EXPECT_EQ(table.datas[0]->steps[1].frame, "pointer");
    // A whole number and a fraction may be mixed; both are read as floats.
    EXPECT_EQ(table.datas[0]->steps[1].at, (std::vector<float>{100, 200.5f}));
    EXPECT_EQ(table.datas[0]->steps[1].text, "There");
    // The second row gives only an id and a text, so the interval, the frame and the position show
    // their defaults.
    EXPECT_FLOAT_EQ(table.datas[1]->updateInterval, 0.03f);
    EXPECT_EQ(table.datas[1]->steps[0].frame, "box");
    // A step without a position keeps an empty list, which can be told apart from a given position
    // of 0, 0.
    EXPECT_TRUE(table.datas[1]->steps[0].at.empty());
}

TEST(TutorialData, EachBrokenTableGivesOneMessageNamingFileRowAndField) {
    // Rows are counted from 1 in the messages, while steps and positions inside a row are counted
    // from 0, so steps[0] is the first step of its row. A row whose id cannot be read is named
    // with id 0, as for the id "4" given as text or the row that is just 7. Errors about the list
    // itself name no row.
    struct Case {
        const char* doc;
        const char* message;
    } const cases[] = {
        {R"({"tutorials": [{"id": 1, "steps": [{"text": "a"}]}, {"id": 2, "steps": [{"text": 5}]}]})",
         "Data/Tutorials.json, row 2 (id 2), field steps[0].text: must be a text"},
        {R"({"tutorials": [{"id": 1, "steps": [{"text": "a"}]}, {"id": 1, "steps": [{"text": "b"}]}]})",
         "Data/Tutorials.json, row 2 (id 1), field id: id 1 is used twice"},
        {R"({"tutorials": [{"id": 0, "steps": [{"text": "a"}]}]})",
         "Data/Tutorials.json, row 1 (id 0), field id: must be above 0"},
        {R"({"tutorials": [{"id": "4", "steps": [{"text": "a"}]}]})",
         "Data/Tutorials.json, row 1 (id 0), field id: must be an integer"},
        {R"({"tutorials": [{"id": 1, "steps": []}]})",
         "Data/Tutorials.json, row 1 (id 1), field steps: must hold at least one step"},
        {R"({"tutorials": [{"id": 1, "steps": {"text": "a"}}]})",
         "Data/Tutorials.json, row 1 (id 1), field steps: must be a list"},
        {R"({"tutorials": [{"id": 1, "steps": [{"frame": "arrow", "text": "a"}]}]})",
         "Data/Tutorials.json, row 1 (id 1), field steps[0].frame: \"arrow\" is not box, pointer or highlight"},
        {R"({"tutorials": [{"id": 1, "steps": [{"at": [1, 2, 3], "text": "a"}]}]})",
         "Data/Tutorials.json, row 1 (id 1), field steps[0].at: must hold two numbers (x, y)"},
        {R"({"tutorials": [{"id": 1, "steps": [{"at": ["x", 2], "text": "a"}]}]})",
         "Data/Tutorials.json, row 1 (id 1), field steps[0].at[0]: must be a number"},
        {R"({"tutorials": [{"id": 1, "updateInterval": -1, "steps": [{"text": "a"}]}]})",
         "Data/Tutorials.json, row 1 (id 1), field updateInterval: must not be below 0"},
        {R"({"tutorials": [7]})", "Data/Tutorials.json, row 1 (id 0): must be an object"},
        {R"({"tutorials": {}})", "Data/Tutorials.json, field tutorials: must be a list of rows"},
        {R"({"rows": []})", "Data/Tutorials.json, field tutorials: must be given (the list of tutorials)"},
        {R"([])", "Data/Tutorials.json, field tutorials: must be given (the list of tutorials)"},
    };
    // The whole message is compared, so a change of wording in the reader or the checks has to be
    // made here too.
    for (const Case& c : cases) EXPECT_EQ(Problem(c.doc), c.message) << c.doc;
}
