/*
 * Pins down the exact strings and parse results of the Str helpers. Formatting is checked from
 * whole composite strings down to single number specs and the shortest form of real numbers,
 * including what happens to a broken format. Splitting, joining, strict parsing, replacing and
 * trimming follow. Most checks are tables or one-line comparisons, so a new edge case is usually
 * one more row.
 */
#include "platform/text/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/log/LogCapture.h"

namespace {

TEST(TextFormatTest, CompositeFormatsOfTheGame) {
    EXPECT_EQ(Str::Format("{0:D2}/{1:D2}", 1, 5), "01/05");
    // Integer division gives the minutes and the remainder the seconds: 500 is 8 * 60 + 20.
    EXPECT_EQ(Str::Format("{0}:{1:D2}", 500 / 60, 500 % 60), "8:20");
    EXPECT_EQ(Str::Format("{0:D2}:{1:D2}:{2:D2}", 2, 3, 4), "02:03:04");
    EXPECT_EQ(Str::Format("{0:D2}", 123), "123");
    // The digit count leaves out the minus sign, so -5 becomes "-05" and not "-5".
    EXPECT_EQ(Str::Format("{0:D2}", -5), "-05");
    EXPECT_EQ(Str::Format("{1} before {0}", "b", "a"), "a before b");
    EXPECT_EQ(Str::Format("{0}{0}", 'x'), "xx");
    EXPECT_EQ(Str::Format("Get Time Data {0} - {1}", int64_t{1234567890123}, 42), "Get Time Data 1234567890123 - 42");
    EXPECT_EQ(Str::Format("{0} {1}", true, false), "True False");
    // A doubled brace stands for one literal brace. In "{{{0}}}" the outer pairs become "{" and
    // "}" and the item between them is still filled in.
    EXPECT_EQ(Str::Format("{{0}} {{{0}}}", 7), "{0} {7}");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(Str::Format("[{0,5}] [{0,-5}]", "ab"), "[   ab] [ab   ]");
    EXPECT_EQ(Str::Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    // The smallest int64 has 19 digits, so D20 adds one zero after the sign. Its magnitude does
    // not fit in int64, so simply negating the value would overflow.
    EXPECT_EQ(Str::Format("{0:D20}", std::numeric_limits<int64_t>::min()), "-09223372036854775808");
    EXPECT_EQ(Str::Format("{0:X}", 255), "FF");
    // Hex shows the two's complement bits of a 32-bit int, hence eight digits for -1.
    EXPECT_EQ(Str::Format("{0:X}", -1), "FFFFFFFF");
    EXPECT_EQ(Str::Format("{0:x4}", 255), "00ff");
}

TEST(TextFormatTest, NumberFormatsRoundHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        // Holds an integer, a double or a marked float. The mark matters because rounding works on
        // the stored value: 1.005f is slightly below 1.005, so two decimals give "1.00".
        Str::Arg value;
        const char* spec;
        const char* expected;
    };
    // A letter with a digit count is a standard spec; the rest are patterns. In a pattern "#"
    // shows no needless zero, so 0 under "#,###" is an empty string, while "0" forces a digit.
    // Semicolons split a pattern into positive, negative and zero parts, and the negative part
    // brings its own sign: -3 under "#;(#)" is "(3)". A percent sign multiplies by 100 first, so
    // 0.256 becomes 25.6 and then "26%".
    const Case cases[] = {
        {0.25, "F1", "0.3"},  // an exact tie goes away from zero
        {-0.25, "F1", "-0.3"},
        {2.5, "F0", "3"},
        {0.125, "F2", "0.13"},
        {2.675, "F2", "2.67"},  // 2.67499999... in binary
        {Str::FloatArg{1.005f}, "F2", "1.00"},
        {Str::FloatArg{0.1f}, "F2", "0.10"},
        {Str::FloatArg{99.995f}, "F1", "100.0"},
        {-0.004, "F2", "0.00"},  // no "-0.00"
        {int64_t{7}, "F2", "7.00"},
        {1234.5, "N2", "1,234.50"},
        {int64_t{1234567}, "N0", "1,234,567"},
        {999.5, "N0", "1,000"},
        {int64_t{-1234567}, "N", "-1,234,567.00"},
        {0.5, "P0", "50 %"},
        {int64_t{1200}, "#,###", "1,200"},
        {int64_t{0}, "#,###", ""},
        {int64_t{999}, "#,###", "999"},
        {int64_t{1234567}, "#,###", "1,234,567"},
        {int64_t{-1200}, "#,###", "-1,200"},
        {1234.56, "#,###", "1,235"},
        {int64_t{5}, "00", "05"},
        {int64_t{0}, "0", "0"},
        {3.14159, "0.0", "3.1"},
        {3.10, "#.##", "3.1"},
        {3.0, "0.##", "3"},
        {0.5, "#.00", ".50"},
        {int64_t{42}, "'x'#' pts'", "x42 pts"},
        {int64_t{-3}, "#;(#)", "(3)"},
        {int64_t{0}, "#;(#);zero", "zero"},
        {0.256, "0%", "26%"},
    };
    for (const Case& c : cases) EXPECT_EQ(Str::FormatValue(c.value, c.spec), c.expected) << c.spec;
}

TEST(TextFormatTest, RealNumbersPrintInTheirShortestRoundTripForm) {
    struct Case {
        float value;
        const char* expected;
    };
    // Floats change to exponent form at 1E+07 and below 0.0001: 1234567 is written out, 1e7 is
    // not. The exponent has at least two digits, and negative zero keeps its sign here, unlike
    // under "F2".
    const Case floats[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {100.0f, "100"},
        {-2.25f, "-2.25"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {1.5e20f, "1.5E+20"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.0000001f, "1.0000001"},
        {3.4028235e38f, "3.4028235E+38"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    // The strings are compared, not the numbers, so the NaN row works although NaN equals nothing,
    // itself included.
    for (const Case& c : floats) EXPECT_EQ(Str::ToString(c.value), c.expected);
    EXPECT_EQ(Str::Format("{0}", 0.1f), "0.1");
    // The sum is not the double nearest to 0.3, so it takes 17 digits to read back as the same
    // value.
    EXPECT_EQ(Str::ToString(0.1 + 0.2), "0.30000000000000004");
    // Doubles stay in plain digits longer than floats: 15 digits are written out, and 1E+15 is the
    // first power of ten with an exponent.
    EXPECT_EQ(Str::ToString(1e15), "1E+15");
    EXPECT_EQ(Str::ToString(123456789012345.0), "123456789012345");
    EXPECT_EQ(Str::ToString(true), "True");
}

TEST(TextFormatTest, BrokenFormatsAreLeftAsWrittenAndLogged) {
    Log::SetEcho(false);
    LogCapture logs;
    // An index without an argument leaves the item's own text in place, and the rest of the string
    // is still formatted.
    EXPECT_EQ(Str::Format("a {2} b", 1), "a {2} b");
    EXPECT_EQ(Str::Format("open {0", 1), "open {0");
    EXPECT_EQ(Str::Format("{x} {0}", 1), "{x} 1");
    EXPECT_EQ(Str::Format("{0,} {0}", 1), "{0,} 1");
    // D takes integers only. The value is still printed, in its default form, rather than the item
    // being left as written.
    EXPECT_EQ(Str::Format("{0:D2}", 1.5), "1.5");
    // One warning for each of the five calls above.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "Str::Format"), 5);
}

TEST(TextFormatTest, SplitKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Str::Split("a,,b", ","), (V{"a", "", "b"}));
    // Empty input gives one empty piece, not an empty list.
    EXPECT_EQ(Str::Split("", ","), (V{""}));
    EXPECT_EQ(Str::Split(",a,", ","), (V{"", "a", ""}));
    EXPECT_EQ(Str::Split("k##k##v@@cloudSep@@x##x##", "@@cloudSep@@"), (V{"k##k##v", "x##x##"}));
    // An empty separator splits nothing; the whole text comes back as one piece.
    EXPECT_EQ(Str::Split("abc", ""), (V{"abc"}));
    EXPECT_EQ(Str::Split("a;b,c;", V{";", ","}), (V{"a", "b", "c", ""}));
    // The order of the list does not decide: if "#" were taken first at "##", an empty piece would
    // appear between a and b.
    EXPECT_EQ(Str::Split("a##b#c", V{"#", "##"}), (V{"a", "b", "c"}));  // longest wins at one place
    EXPECT_EQ(Str::Join({"1", "", "3"}, "|"), "1||3");
    EXPECT_EQ(Str::Join({}, "|"), "");
    // Join undoes Split because the empty pieces at the end are kept.
    EXPECT_EQ(Str::Join(Str::Split("x|y||", "|"), "|"), "x|y||");
}

TEST(TextFormatTest, IntegerParsingIsStrict) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // The limits are tried on both sides: 2147483647 passes and 2147483648 fails. The minimum is
    // written as a subtraction because 2147483648 does not fit in an int literal.
    const Case cases[] = {
        {"0", true, 0},
        {"-0", true, 0},
        {"123", true, 123},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"+1", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1a", false, 0},
        {"0x10", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -99, so finding it afterwards proves that a failed parse did not write to
        // the output.
        int v = -99;
        ASSERT_EQ(Str::TryParseInt(c.text, v), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;  // untouched on failure
    }
    int64_t big = 0;
    EXPECT_TRUE(Str::TryParseInt64("9223372036854775807", big));
    EXPECT_EQ(big, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(Str::TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(Str::TryParseInt64("9223372036854775808", big));
}

TEST(TextFormatTest, FloatParsingIsStrict) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Too small and too large are treated differently: 1e-50 rounds to 0 and is accepted, while
    // 1e39 is past the largest float and is refused.
    const Case cases[] = {
        {"1.5", true, 1.5f},    {"-0.25", true, -0.25f},  {"1e3", true, 1000.0f},
        {"1E-3", true, 0.001f}, {"2.5e+2", true, 250.0f}, {".5", true, 0.5f},
        {"5.", true, 5.0f},     {"0.1", true, 0.1f},      {"3.4028235e38", true, 3.4028235e38f},
        {"1e-50", true, 0.0f},  {"1e39", false, 0},       {"-1e39", false, 0},
        {"+1", false, 0},       {" 1", false, 0},         {"1 ", false, 0},
        {"1f", false, 0},       {"inf", false, 0},        {"nan", false, 0},
        {"", false, 0},         {".", false, 0},          {"1e", false, 0},
        {"1,5", false, 0},      {"0x1p3", false, 0},      {"-", false, 0},
    };
    for (const Case& c : cases) {
        float v = -99;
        ASSERT_EQ(Str::TryParseFloat(c.text, v), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(v, c.ok ? c.value : -99.0f) << c.text;
    }
}

TEST(TextFormatTest, ReplaceAndTrim) {
    // The inserted text is not searched again; otherwise replacing "-" with "--" would never end.
    EXPECT_EQ(Str::Replace("a-b-c", "-", "--"), "a--b--c");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third has no partner.
    EXPECT_EQ(Str::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Str::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Str::Trim(" \t name \r\n"), "name");
    EXPECT_EQ(Str::Trim("   "), "");
    EXPECT_EQ(Str::TrimStart("  a "), "a ");
    EXPECT_EQ(Str::TrimEnd("  a "), "  a");
    EXPECT_EQ(Str::ToLower("AbC1"), "abc1");
}

}  // namespace
