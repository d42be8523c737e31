/*
 * Covers the JSON layer over nlohmann::json: parsing that reports failure through an empty result
 * and a message, checked reads of single values, and records that list their own fields. A
 * record's ReadJson hands each field to a Reader, nested records and lists do the same in turn,
 * and the path of the first failure ends up in the message. Failed single reads leave the target
 * as it was. Messages are held to strict rules as well: short, and free of the text that was read.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonTest, ParseNeverThrowsAndExplainsFailures) {
    EXPECT_TRUE(Json::Parse(R"({"isShowAds":true,"isMusicOn":false})").has_value());
    // The last two entries are valid up to a point: a second value after the first, and a comment,
    // are both refused.
    for (const char* bad : {"", "{", "[1,", "nul", R"({"a":})", "{'a':1}", "\xff\xfe", "1 2", "// c\n{}"}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // By default the library throws when dumping invalid UTF-8; here the bad byte comes out as
    // U+FFFD.
    EXPECT_EQ(Json::Dump(nlohmann::json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
}

TEST(JsonTest, NestingIsCappedAndMessagesStayShort) {
    // nested(2) gives "[[1]]", with brackets that always match, so depth is the only thing that
    // can be wrong.
    auto nested = [](int depth, const std::string& inner = "1") {
        return std::string(static_cast<std::size_t>(depth), '[') + inner +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth)).has_value());
    std::string error;
    EXPECT_FALSE(Json::Parse(nested(Json::kMaxDepth + 1), &error).has_value());
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
    // Objects count as arrays do; brackets inside strings do not count.
    std::string objects;
    // With <= the loop opens kMaxDepth + 1 objects, one too many, and the next line closes as
    // many.
    for (int i = 0; i <= Json::kMaxDepth; ++i) objects += "{\"a\":";
    objects += "1" + std::string(Json::kMaxDepth + 1, '}');
    EXPECT_FALSE(Json::Parse(objects).has_value());
    // The escaped quote comes before two more braces: a depth counter that took it for the end of
    // the string would start counting them.
    EXPECT_TRUE(Json::Parse("{\"s\":\"" + std::string(10000, '[') + "\\\"{{\"}").has_value());

    // A hostile 4 MB reply: refused at once, never a 4 MB message.
    const std::string hostile = nested(2 * 1024 * 1024);
    error.clear();
    EXPECT_FALSE(Json::Parse(hostile, &error).has_value());
    EXPECT_LT(error.size(), 300u);
    // The parser's own message quotes the token it stopped at, which here would be the whole 4 MB
    // string.
    const std::string unterminated = "{\"msg\":\"" + std::string(4 * 1024 * 1024, 'x');
    error.clear();
    EXPECT_FALSE(Json::Parse(unterminated, &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_LT(error.size(), 300u);
}

// Reads member "v" of the given text. The parse result is dereferenced unchecked, so the text must
// be valid JSON.
template <class T>
bool ReadOne(const char* text, T& out, std::string* error = nullptr) {
    return Json::Read(*Json::Parse(text), "v", out, error);
}

TEST(JsonTest, NumbersAreRangeCheckedNeverWrapped) {
    uint8_t u8 = 7;
    EXPECT_TRUE(ReadOne(R"({"v":255})", u8));
    EXPECT_EQ(u8, 255);
    std::string error;
    EXPECT_FALSE(ReadOne(R"({"v":300})", u8, &error));
    // The refused 300 leaves the earlier 255 in place; a wrapped value would have been 44.
    EXPECT_EQ(u8, 255);
    EXPECT_EQ(error, "v: a number out of range for an unsigned 8-bit integer");
    EXPECT_FALSE(ReadOne(R"({"v":-1})", u8));

    int i = 0;
    EXPECT_FALSE(ReadOne(R"({"v":1.5})", i));
    // A number written with a fraction is accepted for an integer when its value is whole.
    EXPECT_TRUE(ReadOne(R"({"v":2.0})", i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(ReadOne(R"({"v":2147483648})", i));
    EXPECT_FALSE(ReadOne(R"({"v":-2147483649})", i));
    EXPECT_FALSE(ReadOne(R"({"v":1e300})", i));
    EXPECT_FALSE(ReadOne(R"({"v":"5"})", i));
    EXPECT_FALSE(ReadOne(R"({"v":true})", i));
    EXPECT_TRUE(ReadOne(R"({"v":-2147483648})", i));
    // Written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(i, -2147483647 - 1);

    int64_t i64 = 0;
    EXPECT_TRUE(ReadOne(R"({"v":9223372036854775807})", i64));
    EXPECT_EQ(i64, INT64_MAX);
    EXPECT_FALSE(ReadOne(R"({"v":9223372036854775808})", i64));
    uint64_t u64 = 0;
    EXPECT_TRUE(ReadOne(R"({"v":18446744073709551615})", u64));
    EXPECT_EQ(u64, UINT64_MAX);

    float f = 0;
    EXPECT_TRUE(ReadOne(R"({"v":3})", f));
    EXPECT_EQ(f, 3.0f);
    // Above the largest float, about 3.4e38, but well within the range of a double, as the read
    // below shows.
    EXPECT_FALSE(ReadOne(R"({"v":1e39})", f));
    EXPECT_FALSE(ReadOne(R"({"v":"1.0"})", f));
    double d = 0;
    EXPECT_TRUE(ReadOne(R"({"v":1e39})", d));

    enum class Kind : uint8_t { A = 1 };
    Kind k = Kind::A;
    // An enum is checked against its underlying type: 256 does not fit uint8_t and would wrap to
    // 0.
    EXPECT_FALSE(ReadOne(R"({"v":256})", k));
}

TEST(JsonTest, OtherTypesAreCheckedAndMissingOrNullKeepsTheDefault) {
    bool b = true;
    EXPECT_FALSE(ReadOne(R"({"v":1})", b));
    EXPECT_TRUE(ReadOne(R"({"v":false})", b));
    EXPECT_FALSE(b);
    std::string s = "keep";
    EXPECT_FALSE(ReadOne(R"({"v":5})", s));
    // A missing key or a null counts as success with nothing to read, so the default stays; only a
    // present value of the wrong type is an error.
    EXPECT_TRUE(ReadOne(R"({"other":5})", s));
    EXPECT_TRUE(ReadOne(R"({"v":null})", s));
    EXPECT_EQ(s, "keep");
    std::vector<int> list{9};
    EXPECT_FALSE(ReadOne(R"({"v":[1,"x"]})", list));
    EXPECT_EQ(list, std::vector<int>{9});  // nothing half-read
    EXPECT_TRUE(ReadOne(R"({"v":[1,2]})", list));
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    std::map<std::string, int> counts;
    EXPECT_TRUE(ReadOne(R"({"v":{"a":1,"b":2}})", counts));
    EXPECT_EQ(counts.at("b"), 2);
    std::optional<int> maybe = 4;
    EXPECT_TRUE(ReadOne(R"({"v":7})", maybe));
    EXPECT_EQ(maybe, 7);
    int x = 1;
    // There is no member to look up in an array, which is an error and not a missing key.
    EXPECT_FALSE(Json::Read(nlohmann::json::array(), "v", x));
}

struct Skill {
    int id = 0;
    uint8_t level = 1;
    // Required fails when the key is absent, while Field then keeps the initialiser, here level 1.
    void ReadJson(Json::Reader& r) { r.Required("id", id).Field("level", level); }
};

struct Hero {
    std::string name = "none";
    int gold = 0;
    std::vector<Skill> skills;
    void ReadJson(Json::Reader& r) { r.Field("name", name).Field("gold", gold).Field("skills", skills); }
};

// Outermost of three nested levels, which lets the tests below see a path that runs through a
// record, a list index and a field.
struct Envelope {
    int state = 0;
    Hero hero;
    void ReadJson(Json::Reader& r) { r.Required("state", state).Field("hero", hero); }
};

TEST(JsonTest, RecordsReadByFieldNameWithTheFirstErrorsPath) {
    Envelope e;
    std::string error;
    // The unknown key "extra" is skipped, so added fields do not break reading.
    ASSERT_TRUE(Json::ReadRecord(std::string_view(R"({"state":1,"extra":[1],"hero":{"gold":5,"skills":[{"id":3}]}})"),
                                 e, &error))
        << error;
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.hero.name, "none");
    EXPECT_EQ(e.hero.gold, 5);
    ASSERT_EQ(e.hero.skills.size(), 1u);
    EXPECT_EQ(e.hero.skills[0].level, 1);

    Envelope bad;
    EXPECT_FALSE(Json::ReadRecord(std::string_view(R"({"state":1,"hero":{"skills":[{"id":1},{"id":2,"level":"x"}]}})"),
                                  bad, &error));
    // rfind with position 0 tests for a prefix: the message must start with the full path, and the
    // index counts from 0.
    EXPECT_EQ(error.rfind("hero.skills[1].level: expected", 0), 0u) << error;
    // The first skill was fine, but one bad element discards the whole list.
    EXPECT_TRUE(bad.hero.skills.empty());

    // This record already holds a state from the read before, yet the key is still missing from
    // the text, and that is what Required looks at.
    EXPECT_FALSE(Json::ReadRecord(std::string_view(R"({"hero":{}})"), bad, &error));
    EXPECT_EQ(error, "state: missing");
    EXPECT_FALSE(Json::ReadRecord(std::string_view(R"([1,2])"), bad, &error));
    EXPECT_NE(error.find("expected an object"), std::string::npos);
    EXPECT_FALSE(Json::ReadRecord(std::string_view(R"({"state":)"), bad, &error));
}

// No field is required, so the failures provoked with it come from syntax or from a value's type
// or range.
struct Account {
    std::string username, password;
    int uid = 0;
    void ReadJson(Json::Reader& r) { r.Field("username", username).Field("password", password).Field("uid", uid); }
};

// A record may hold a password: no message quotes what was read (the parser's own
// quotes the token it stopped at), and WhereOnly keeps only the place.
TEST(JsonTest, MessagesNeverQuoteTheTextAndWhereOnlyKeepsThePlace) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Syntax errors are located by line and column, where the column is the last character read:
    // 38 in the first row is one past its 37 characters, and 27 in the third is the closing quote
    // of "uid". Errors in well-formed text are located by field path, or as the top level when the
    // root is not an object.
    const Case cases[] = {
        {R"({"username":"old","password":"hunter2)", "line 1, column 38"},
        {R"({"username":"old","password":hunter2})", "line 1, column 30"},
        {R"({"password":"hunter2" "uid":1})", "line 1, column 27"},
        {R"("hunter2\u00)", "line 1, column 13"},
        {R"({"password":12345678})", "password"},
        {R"({"uid":"hunter2"})", "uid"},
        {R"({"uid":9876543210123})", "uid"},
        {R"(["hunter2"])", "the top level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Account account;
        std::string error;
        EXPECT_FALSE(Json::ReadRecord(std::string_view(c.text), account, &error));
        EXPECT_FALSE(error.empty());
        // The last entry is the phrase with which the parser introduces its quotation, so its
        // absence shows that the quoting part is gone altogether.
        for (const char* secret : {"hunter2", "12345678", "9876543210123", "last read"})
            EXPECT_EQ(error.find(secret), std::string::npos) << error;
        EXPECT_EQ(Json::WhereOnly(error), c.where) << error;
    }
    // What kind of token was expected stays.
    std::string error;
    EXPECT_FALSE(Json::Parse(R"({"a" 1})", &error).has_value());
    EXPECT_EQ(error,
              "parse error at line 1, column 6: syntax error while parsing object separator - unexpected "
              "number literal; expected ':'");
}

// A text cut inside an emoji leaves half of a surrogate pair, which the parser refuses:
// each half alone is read as U+FFFD, whole pairs and escaped backslashes stay.
TEST(JsonTest, LoneSurrogatesAreMendedAndPairsKept) {
    struct Case {
        const char* text;
        int replaced;
        const char* name;
    };
    // Raw strings keep the backslashes, so the escapes reach the code under test undecoded. In the
    // third row the high half is followed by an ordinary escape, so it alone is replaced and the
    // "A" stays; in the fourth the first high half is alone and the second pairs with the low one.
    // A doubled backslash makes "ud83d" plain text, whereas an escaped quote does not hide the
    // escape after it.
    const Case cases[] = {
        {R"({"name":"Old\ud83d"})", 1, "Old\xEF\xBF\xBD"},
        {R"({"name":"\ude00x"})", 1, "\xEF\xBF\xBDx"},
        {R"({"name":"\ud83d\u0041"})", 1,
         "\xEF\xBF\xBD"
         "A"},
        {R"({"name":"\ud83d\ud83d\ude00"})", 1, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {R"({"name":"\ud83d\ude00"})", 0, "\xF0\x9F\x98\x80"},
        {R"({"name":"a\\ud83d"})", 0, "a\\ud83d"},
        {R"({"name":"\"\ud83d"})", 1, "\"\xEF\xBF\xBD"},
        {R"({"name":"\uD83D"})", 1, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.replaced > 0) {
            // Proves that the row really needs mending, so the success below is not the parser's
            // own doing.
            EXPECT_FALSE(Json::Parse(c.text).has_value()) << "the parser refuses it as it stands";
        }
        // Starting at -1 shows that the count is written even when nothing was replaced.
        int replaced = -1;
        const auto parsed = Json::Parse(Json::MendLoneSurrogates(c.text, &replaced));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(replaced, c.replaced);
        EXPECT_EQ((*parsed)["name"].get<std::string>(), c.name);
    }
}

}  // namespace
