/*
 * Checks the two layers of a server reply: EMessageWrapper reads the outer JSON object with state
 * and msg, and VexaPayload turns the text in msg into an integer or a record. Both report unusable
 * input by their result, so a caller must test it before using a value.
 */
#include <gtest/gtest.h>

#include "online/EMessageWrapper.h"
#include "online/VexaPayload.h"

TEST(EMessageWrapper, ReadsStateAndMsg) {
    // The order of the fields is free, and an unknown one such as extra is ignored.
    auto w = EMessageWrapper::Parse(R"({"msg":"hello","state":1,"extra":[1]})");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->state, 1);
    EXPECT_EQ(w->msg, "hello");

    auto noMsg = EMessageWrapper::Parse(R"({"state":0})");
    ASSERT_TRUE(noMsg);
    EXPECT_EQ(noMsg->state, 0);
    EXPECT_EQ(noMsg->msg, "");
}

TEST(EMessageWrapper, AnythingElseIsNotAnEnvelope) {
    // A state must be present and be a whole number that fits an int, which rules out "1" in
    // quotes, 1.5 and 99999999999. A msg may be missing, but if present it must be text.
    const char* bodies[] = {
        "",
        "not json",
        "[]",
        "1",
        "\"text\"",
        "{}",
        R"({"msg":"x"})",
        R"({"state":"1"})",
        R"({"state":1.5})",
        R"({"state":1,"msg":{"a":1}})",
        R"({"state":99999999999})",
        R"({"state":1)",
    };
    for (const char* body : bodies) {
        std::string why;
        EXPECT_FALSE(EMessageWrapper::Parse(body, &why)) << body;
        EXPECT_FALSE(why.empty()) << body;
    }
}

TEST(VexaPayload, Integer) {
    struct Case {
        const char* msg;
        bool ok;
        int value;
    };
    // Blanks around the number are accepted; anything else after it, a decimal point included, is
    // not. 99999999999 is refused rather than cut to 32 bits.
    const Case cases[] = {{"42", true, 42}, {" 42\n", true, 42}, {"-3", true, -3},         {"", false, 0},
                          {"4x", false, 0}, {"1.0", false, 0},   {"99999999999", false, 0}};
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(VexaPayload::Integer(c.msg, value), c.ok) << c.msg;
        // On failure the content of value is left open, so callers should not read it.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.msg;
        }
    }
}

namespace {
struct SampleInfo {
    std::string name = "none";
    int mmr = 7;
    void ReadJson(Json::Reader& r) { r.Field("name", name).Field("mmr", mmr); }
};
}  // namespace

TEST(VexaPayload, JsonRecordKeepsDefaultsAndRefusesWrongTypes) {
    SampleInfo info;
    // The unknown key is skipped, and mmr, which is missing from the text, keeps its initial 7.
    ASSERT_TRUE(VexaPayload::Record(R"({"name":"Ava","unknown":1})", info));
    EXPECT_EQ(info.name, "Ava");
    EXPECT_EQ(info.mmr, 7);

    SampleInfo bad;
    EXPECT_FALSE(VexaPayload::Record(R"({"mmr":"high"})", bad));
    EXPECT_FALSE(VexaPayload::Record("not json", bad));
}
