/*
 * Checks the text form of the cloud save: "##key##" stands between key and value, "@@cloudSep@@"
 * between entries, and unpacking gives a map or nothing.
 */
#include <gtest/gtest.h>

#include "core/managers/CloudText.h"

TEST(CloudText, PacksEntriesWithoutSeparatorsAtTheEnds) {
    EXPECT_EQ(CloudText::Pack({}), "");
    EXPECT_EQ(CloudText::Pack({{"A", "1"}}), "A##key##1");
    EXPECT_EQ(CloudText::Pack({{"A", "1"}, {"B", ""}, {"C", "x,y"}}),
              "A##key##1@@cloudSep@@B##key##@@cloudSep@@C##key##x,y");
}

// Pieces are taken two at a time and an odd last one is dropped: A, 1, B yields only A=1. A
// trailing "##key##" still leaves an empty piece, so B then gets an empty value.
TEST(CloudText, UnpackPairsPiecesFromTheStart) {
    struct Case {
        const char* text;
        std::map<std::string, std::string> pairs;
    };
    const Case cases[] = {
        {"", {}},
        {"lonely", {}},
        {"A##key##1@@cloudSep@@B", {{"A", "1"}}},
        {"A##key##1@@cloudSep@@B##key##", {{"A", "1"}, {"B", ""}}},
        // Both separators count alike: the reader does not check that they alternate.
        {"A@@cloudSep@@1##key##B##key##2", {{"A", "1"}, {"B", "2"}}},
    };
    for (const auto& c : cases) {
        auto pairs = CloudText::Unpack(c.text);
        ASSERT_TRUE(pairs.has_value()) << c.text;
        EXPECT_EQ(*pairs, c.pairs) << c.text;
    }
}

TEST(CloudText, RepeatedKeyFailsWhole) {
    std::string repeated;
    // The second argument receives the offending key.
    EXPECT_FALSE(CloudText::Unpack("A##key##1@@cloudSep@@A##key##2", &repeated).has_value());
    EXPECT_EQ(repeated, "A");
}

TEST(CloudText, RoundTrip) {
    const CloudText::Entries entries = {{"__USER_MNG_HERO__", "1,2,3"}, {"__INV_MNG_SHARD__", ""}};
    auto pairs = CloudText::Unpack(CloudText::Pack(entries));
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->at("__USER_MNG_HERO__"), "1,2,3");
    EXPECT_EQ(pairs->at("__INV_MNG_SHARD__"), "");
}
