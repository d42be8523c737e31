/*
 * Checks how JSON rows become typed objects: a type lists its members in Read, and the reader
 * converts each one, checks its type and range, and keeps its path for messages. One bad value
 * fails the whole read with a message giving file, row and field, and the caller's rows stay as
 * they were. Where a list holds different classes, a factory picks the class from the row's type
 * member. The sample types carry defaults that show whether a member was read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/DataReader.h"
#include "core/data/DataUnit.h"
#include "core/data/TypeFactory.h"

namespace {

// Has no base class and no virtual method: a Read that takes the reader is enough to serve as a
// nested member or as a list item.
struct Inner {
    int level = 0;
    std::string codeId;
    void Read(DataReader& r) {
        r.Field("level", level);
        r.Field("codeId", codeId);
    }
};

struct Row : DataUnit {
    // Not zero, like several defaults below, so a missing member can be told from one that was
    // read as zero.
    int count = 7;
    uint8_t small = 3;
    uint16_t mid = 0;
    int64_t big = 0;
    float ratio = 0.5f;
    bool flag = false;
    std::string text = "default";
    std::vector<int64_t> list;
    Inner inner;
    std::vector<Inner> inners;
    void Read(DataReader& r) override {
        // The base call is what reads id and codeId; without it both would stay unread.
        DataUnit::Read(r);
        r.Field("count", count);
        r.Field("small", small);
        r.Field("mid", mid);
        r.Field("big", big);
        r.Field("ratio", ratio);
        r.Field("flag", flag);
        r.Field("text", text);
        r.Field("list", list);
        r.Field("inner", inner);
        r.Field("inners", inners);
    }
};

struct Shape : DataUnit {
    int sides = 0;
    void Read(DataReader& r) override {
        DataUnit::Read(r);
        r.Field("sides", sides);
    }
};
struct Square : Shape {
    float edge = 0;
    void Read(DataReader& r) override {
        // Each level reads its parent's members first, so a Square takes id and codeId, then
        // sides, then edge.
        Shape::Read(r);
        r.Field("edge", edge);
    }
};
struct Circle : Shape {};

TypeFactory<Shape> Shapes() {
    TypeFactory<Shape> f;
    f.Register<Square>("Square");
    f.Register<Circle>("Circle");
    return f;
}

std::vector<std::unique_ptr<Row>> ReadOk(const char* text) {
    std::vector<std::unique_ptr<Row>> rows;
    DataError err;
    EXPECT_TRUE(ReadDataRows(nlohmann::json::parse(text), "Data/Rows.json", rows, err)) << err.Message();
    return rows;
}

std::string ReadError(const char* text) {
    std::vector<std::unique_ptr<Row>> rows;
    // This row must be the only one left after the failure: rows read well before the bad one must
    // not be added either.
    rows.push_back(std::make_unique<Row>());
    DataError err;
    EXPECT_FALSE(ReadDataRows(nlohmann::json::parse(text), "Data/Rows.json", rows, err));
    EXPECT_EQ(rows.size(), 1u) << "a failed read leaves the rows as they were";
    return err.Message();
}

}  // namespace

TEST(DataReader, ReadsEveryFieldKindAndKeepsDefaultsForMissingMembers) {
    // The numbers sit at the limits: 255 and 65535 are the largest unsigned 8 and 16 bit values,
    // and 9000000000 does not fit in 32 bits. The whole number 2 is accepted for a float, and the
    // unknown member is passed over.
    auto rows = ReadOk(R"([
        {"id": 4, "codeId": "A", "count": -12, "small": 255, "mid": 65535, "big": 9000000000,
         "ratio": 2, "flag": true, "text": "hi", "list": [1, 2, 3],
         "inner": {"level": 3, "codeId": "X"}, "inners": [{"level": 1}, {"codeId": "Y"}],
         "unknown": {"ignored": true}},
        {"id": 5, "codeId": "B", "text": null}
    ])");
    ASSERT_EQ(rows.size(), 2u);
    const Row& a = *rows[0];
    EXPECT_EQ(a.Id(), 4);
    EXPECT_EQ(a.CodeId(), "A");
    EXPECT_EQ(a.count, -12);
    EXPECT_EQ(a.small, 255);
    EXPECT_EQ(a.mid, 65535);
    EXPECT_EQ(a.big, 9000000000LL);
    EXPECT_FLOAT_EQ(a.ratio, 2.0f);
    EXPECT_TRUE(a.flag);
    EXPECT_EQ(a.text, "hi");
    EXPECT_EQ(a.list, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(a.inner.level, 3);
    EXPECT_EQ(a.inner.codeId, "X");
    ASSERT_EQ(a.inners.size(), 2u);
    EXPECT_EQ(a.inners[1].codeId, "Y");

    const Row& b = *rows[1];
    EXPECT_EQ(b.count, 7);
    EXPECT_EQ(b.small, 3);
    EXPECT_FLOAT_EQ(b.ratio, 0.5f);
    EXPECT_EQ(b.text, "default") << "null counts as missing";
}

TEST(DataReader, WrongTypesAndRangesNameFileRowAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The range cases go past what the member's type can hold: 3000000000 exceeds 2147483647, 256
    // exceeds 255, -1 has no unsigned form and 1e300 exceeds the float maximum of about 3.4e38.
    // Rows are numbered from 1 but list items from 0, so row 2 with list[1] means the second item
    // of the second row. A row that is not an object is labelled with id 0.
    const Case cases[] = {
        {R"([{"id": 1, "codeId": "A", "count": "3"}])",
         "Data/Rows.json, row 1 (id 1, A), field count: must be an integer"},
        {R"([{"id": 1, "count": 1.5}])", "Data/Rows.json, row 1 (id 1), field count: must be an integer"},
        {R"([{"id": 1, "count": 3000000000}])", "Data/Rows.json, row 1 (id 1), field count: is out of range"},
        {R"([{"id": 1, "small": 256}])", "Data/Rows.json, row 1 (id 1), field small: is out of range"},
        {R"([{"id": 1, "mid": -1}])", "Data/Rows.json, row 1 (id 1), field mid: is out of range"},
        {R"([{"id": 1, "ratio": 1e300}])", "Data/Rows.json, row 1 (id 1), field ratio: is out of range"},
        {R"([{"id": 1, "flag": 1}])", "Data/Rows.json, row 1 (id 1), field flag: must be true or false"},
        {R"([{"id": 1, "text": 5}])", "Data/Rows.json, row 1 (id 1), field text: must be a text"},
        {R"([{"id": 1}, {"id": 2, "list": [1, "x"]}])",
         "Data/Rows.json, row 2 (id 2), field list[1]: must be an integer"},
        {R"([{"id": 1, "inner": {"level": true}}])",
         "Data/Rows.json, row 1 (id 1), field inner.level: must be an integer"},
        {R"([{"id": 1, "inners": [{}, {"codeId": 3}]}])",
         "Data/Rows.json, row 1 (id 1), field inners[1].codeId: must be a text"},
        {R"([{"id": 1, "inner": [1]}])", "Data/Rows.json, row 1 (id 1), field inner: must be an object"},
        {R"([{"id": 1}, 5])", "Data/Rows.json, row 2 (id 0): must be an object"},
        {R"({"id": 1})", "Data/Rows.json: must be a list of rows"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadError(c.json), c.message) << c.json;
}

TEST(DataReader, PolymorphicRowsAreMadeFromTheirTypeMember) {
    std::vector<std::unique_ptr<Shape>> rows;
    DataError err;
    ASSERT_TRUE(ReadDataRows(nlohmann::json::parse(R"([
        {"type": "Square", "id": 1, "codeId": "SQ", "sides": 4, "edge": 2.5},
        {"type": "Circle", "id": 2, "codeId": "CI"}
    ])"),
                             "Data/Shapes.json", rows, Shapes(), err))
        << err.Message();
    ASSERT_EQ(rows.size(), 2u);
    auto* sq = dynamic_cast<Square*>(rows[0].get());
    ASSERT_NE(sq, nullptr);
    EXPECT_EQ(sq->sides, 4);
    EXPECT_FLOAT_EQ(sq->edge, 2.5f);
    EXPECT_NE(dynamic_cast<Circle*>(rows[1].get()), nullptr);
}

TEST(DataReader, PolymorphicRowsWithoutAKnownTypeAreErrors) {
    // The label still shows id and code although no object of the class could be made, so they
    // come from the JSON, with id 0 when it is absent. A missing type and one that is not text
    // share a message.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"type": "Hexagon", "id": 3, "codeId": "HX"}])",
         "Data/Shapes.json, row 1 (id 3, HX), field type: unknown type \"Hexagon\""},
        {R"([{"id": 3}])", "Data/Shapes.json, row 1 (id 3), field type: must name the row's class"},
        {R"([{"type": 7}])", "Data/Shapes.json, row 1 (id 0), field type: must name the row's class"},
    };
    for (const auto& [json, message] : cases) {
        std::vector<std::unique_ptr<Shape>> rows;
        DataError err;
        EXPECT_FALSE(ReadDataRows(nlohmann::json::parse(json), "Data/Shapes.json", rows, Shapes(), err));
        EXPECT_EQ(err.Message(), message);
    }
}

TEST(DataReader, NestedPolymorphicListsCarryTheirPath) {
    // The factory is handed to Field along with the list, so nested items are created from their
    // type member just as top-level rows are. The bare Circle passes without an id, and the bad
    // edge is reported under its index, shapes[1].
    struct Holder : DataUnit {
        std::vector<std::unique_ptr<Shape>> shapes;
        TypeFactory<Shape> factory = Shapes();
        void Read(DataReader& r) override {
            DataUnit::Read(r);
            r.Field("shapes", shapes, factory);
        }
    };
    std::vector<std::unique_ptr<Holder>> rows;
    DataError err;
    EXPECT_FALSE(ReadDataRows(
        nlohmann::json::parse(R"([{"id": 9, "shapes": [{"type": "Circle"}, {"type": "Square", "edge": "x"}]}])"),
        "Data/H.json", rows, err));
    EXPECT_EQ(err.Message(), "Data/H.json, row 1 (id 9), field shapes[1].edge: must be a number");
}

namespace {
// The third argument adds bounds to the type check; on a list they hold for each item.
struct Ranged {
    int level = 5;
    float growth = 0.5f;
    std::vector<int64_t> exps;
    void Read(DataReader& r) {
        r.Field("level", level, DataRanges::LEVEL);
        r.Field("growth", growth, DataRanges::ATTRIBUTE_GROWTH);
        r.Field("exps", exps, DataRanges::EXPERIENCE);
    }
};

// Drives one reader directly with no list of rows around it, so the row label is given by hand. An
// empty text means success.
std::string ReadRanged(const char* text, Ranged& out) {
    DataError error;
    const nlohmann::json json = nlohmann::json::parse(text);
    DataReader reader(json, "Data/T.json", "row 1 (id 1, A)", error);
    out.Read(reader);
    return error.HasError() ? error.Message() : "";
}
}  // namespace

TEST(DataReaderRanges, ValuesOutsideTheirRangeNameTheFileRowAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Both ends belong to the range: 0, 100 and 1000000000000000 pass, while 1001 and 100.5 do
    // not.
    const Case cases[] = {
        {R"({"level":0,"growth":100,"exps":[0,1000000000000000]})", ""},
        {R"({"level":1001})", "Data/T.json, row 1 (id 1, A), field level: is 1001, outside the range 0 to 1000"},
        {R"({"level":-1})", "Data/T.json, row 1 (id 1, A), field level: is -1, outside the range 0 to 1000"},
        {R"({"growth":100.5})", "Data/T.json, row 1 (id 1, A), field growth: is 100.5, outside the range 0 to 100"},
        {R"({"exps":[1,2,-3]})",
         "Data/T.json, row 1 (id 1, A), field exps[2]: is -3, outside the range 0 to 1000000000000000"},
        {R"({"level":"x"})", "Data/T.json, row 1 (id 1, A), field level: must be an integer"},
    };
    for (const Case& c : cases) {
        Ranged row;
        EXPECT_EQ(ReadRanged(c.json, row), c.message) << c.json;
    }
    // A missing member keeps the default; a refused value leaves the field as it was.
    Ranged row;
    EXPECT_EQ(ReadRanged("{}", row), "");
    EXPECT_EQ(row.level, 5);
    // This value fits an int but not the range, so the 5 expected below proves that the bounds are
    // checked before the field is written.
    ReadRanged(R"({"level":2147483647})", row);
    EXPECT_EQ(row.level, 5);
}
