/*
 * Checks how label markup becomes text and style. Plain gives the visible characters, Parse cuts
 * the same markup into runs that carry colour, size and boldness, and EscapeRichText prepares
 * outside text so that both show it literally. The last test covers the hex colours that the
 * colour tags are written with.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

// An opening tag disappears only if its name is known and its value parses; otherwise it stays as
// text. A closing colour tag disappears even with nothing open, so the bad hex case keeps its
// opening tag and loses its closing one.
TEST(RichText, PlainTextDropsKnownTagsOnly) {
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"You only need <#00FFFF>5</color> more gems", "You only need 5 more gems"},
        {"<color=#FF0000>red</color> and <color=red>named</color>", "red and named"},
        {"<#FF000080>half</color>", "half"},
        {"<size=30><b>Big</b></size>", "Big"},
        {"a < b > c", "a < b > c"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<#12345>bad hex</color>", "<#12345>bad hex"},
        {"<size=abc>x", "<size=abc>x"},
        {"unclosed <b", "unclosed <b"},
        {"</color>stray close", "stray close"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Plain(c.markup), c.plain) << c.markup;
}

// Closing a colour returns to the one around it, not to the default: d is red again after the
// green c, and only e is white. Hex 80 is alpha 128.
TEST(RichText, BothColourFormsAndNestingGiveStyledRuns) {
    auto runs = RichText::Parse("a<color=#FF0000>b<#00FF0080>c</color>d</color>e", Color::White(), 20);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].color, Color::White());
    EXPECT_EQ(runs[1].color, Color::Rgb8(255, 0, 0));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].color, Color::Rgb8(0, 255, 0, 128));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color, Color::Rgb8(255, 0, 0));
    EXPECT_EQ(runs[4].color, Color::White());
    for (const auto& r : runs) EXPECT_EQ(r.size, 20);
}

TEST(RichText, SizeAndBoldApplyUntilClosed) {
    auto runs = RichText::Parse("<size=40>x<b>y</b></size>z", Color::White(), 20);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].size, 40);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].size, 40);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].size, 20);
    EXPECT_FALSE(runs[2].bold);
}

TEST(RichText, EscapedOutsideTextShowsAsWrittenAndInjectsNoStyle) {
    const char* hostile[] = {
        "<color=#FF0000>admin</color>",
        "<size=200>HUGE",
        "</noparse><b>bold</b>",
        "<noparse>",
        "<<#FF0000>>",
        "plain name",
    };
    for (const char* name : hostile) {
        // The prefix closes its colour before the name starts, so anything but default style in
        // the second run must come from the name.
        std::string label = "<#FFFF00>Player: </color>" + EscapeRichText(name) + "!";
        EXPECT_EQ(RichText::Plain(label), std::string("Player: ") + name + "!") << name;
        auto runs = RichText::Parse(label, Color::White(), 20);
        // Exactly two runs: the coloured prefix, then the name joined with the exclamation mark.
        ASSERT_EQ(runs.size(), 2u) << name;
        EXPECT_EQ(runs[1].color, Color::White()) << name;
        EXPECT_EQ(runs[1].size, 20) << name;
        EXPECT_FALSE(runs[1].bold) << name;
    }
}

// The leading # is required, digits may be in either case, and five digits are refused.
TEST(Color, HexParsing) {
    EXPECT_EQ(Color::FromHex("#00FFFF"), Color::Rgb8(0, 255, 255));
    EXPECT_EQ(Color::FromHex("#ff000080"), Color::Rgb8(255, 0, 0, 128));
    EXPECT_FALSE(Color::FromHex("00FFFF"));
    EXPECT_FALSE(Color::FromHex("#00FFF"));
    EXPECT_FALSE(Color::FromHex("#GG0000"));
}
