// Line breaking and best fit of labels, as the renderer draws them and the driver
// measures them.
#include <gtest/gtest.h>

#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {

// The 100 by 100 rect is only a starting shape. The tests that measure pass FittedSize and Extent
// a box of their own.
Text* Label(const std::string& text, int size, bool wrap) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Text* t = UIFactory::CreateLabel("Label", root, {0, 0, 100, 100}, text, size, TextAlign::UpperLeft);
    t->wrap = wrap;
    return t;
}

TEST(TextLayout, WrapsAtSpacesAndKeepsAWordTooLongForTheWidthWhole) {
    std::vector<TextRun> runs = RichText::Parse("aaa bbb ccc", Color::White(), 20);
    // The natural width is measured first, so the limit below follows the font and no pixel count
    // is fixed. "aaa bbb" is 7 of the 11 characters, about 0.64 of the whole in an even-width
    // font, so at 0.7 two words fit and three do not.
    float one = TextLayout::Break(runs, 20, false, 1e6f).front().width;
    std::vector<TextLine> lines = TextLayout::Break(runs, 20, true, one * 0.7f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pieces.size(), 3u);  // "aaa", " ", "bbb"
    // The space at the break belongs to neither line: the first ends with "bbb" and the second
    // begins with "ccc".
    EXPECT_EQ(lines[1].pieces.front().text, "ccc");
    EXPECT_LE(lines[0].width, one * 0.7f);

    std::vector<TextRun> word = RichText::Parse("unbreakable", Color::White(), 20);
    lines = TextLayout::Break(word, 20, true, 5.0f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GT(lines[0].width, 5.0f);

    // A line break of the text ends a line; a trailing one leaves an empty last line.
    std::vector<TextRun> two = RichText::Parse("a\nb\n", Color::White(), 20);
    lines = TextLayout::Break(two, 20, true, 1e6f);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_GT(lines[1].height, 0.0f);
    EXPECT_EQ(lines[2].height, 0.0f);
}

TEST(TextLayout, BestFitShrinksToTheLargestSizeThatFitsAndNeverBelowItsMinimum) {
    const struct {
        const char* text;
        bool wrap;
        int minSize;
        Vector2 box;
        bool shrinks;
    } cases[] = {
        {"short", false, 10, {100, 40}, false},
        {"a rather long single line", false, 6, {100, 40}, true},
        {"many words that wrap onto more lines than the box holds at full size", true, 6, {100, 60}, true},
    };
    for (const auto& c : cases) {
        Text* t = Label(c.text, 28, c.wrap);
        t->minFontSize = c.minSize;
        // With best fit off, the label's own size comes back even for a text far too large for the
        // box.
        EXPECT_EQ(TextLayout::FittedSize(*t, c.box), 28) << "best fit is off: " << c.text;
        t->bestFit = true;
        const int px = TextLayout::FittedSize(*t, c.box);
        EXPECT_EQ(px < 28, c.shrinks) << c.text;
        EXPECT_GE(px, c.minSize) << c.text;
        // Extent is given the label with best fit still on, so it has to measure at the fitted
        // size and not at 28. Half a pixel is allowed for rounding.
        const Rect box = TextLayout::Extent(*t, {0, 0, c.box.x, c.box.y});
        EXPECT_LE(box.width, c.box.x + 0.5f) << c.text;
        EXPECT_LE(box.height, c.box.y + 0.5f) << c.text;
        if (c.shrinks) {
            // One size up would not fit.
            t->fontSize = px + 1;
            t->bestFit = false;
            // Best fit is off by now, or Extent could shrink the text again and the larger size
            // would go unmeasured. Overflow in one direction is enough.
            const Rect larger = TextLayout::Extent(*t, {0, 0, c.box.x, c.box.y});
            EXPECT_TRUE(larger.width > c.box.x + 0.5f || larger.height > c.box.y + 0.5f) << c.text;
        }
    }
    // Text that cannot fit stops at the minimum.
    Text* t = Label("nothing fits in a box this small", 28, false);
    t->bestFit = true;
    t->minFontSize = 14;
    // The minimum wins over the box: 14 is returned although the text still overflows 10 by 10.
    EXPECT_EQ(TextLayout::FittedSize(*t, {10, 10}), 14);
}

TEST(TextLayout, TheExtentFollowsTheAlignment) {
    Text* t = Label("word", 20, false);
    const Rect left = TextLayout::Extent(*t, {0, 0, 300, 100});
    t->alignment = TextAlign::MiddleCenter;
    const Rect centre = TextLayout::Extent(*t, {0, 0, 300, 100});
    t->alignment = TextAlign::LowerRight;
    const Rect right = TextLayout::Extent(*t, {0, 0, 300, 100});
    EXPECT_EQ(left.x, 0.0f);
    EXPECT_EQ(left.y, 0.0f);
    // The middle of the text is compared, so its width need not be known. A word 40 wide would
    // start at 130 when centred and at 260 when right-aligned.
    EXPECT_NEAR(centre.x + centre.width / 2, 150.0f, 0.01f);
    EXPECT_NEAR(centre.y + centre.height / 2, 50.0f, 0.01f);
    EXPECT_NEAR(right.x + right.width, 300.0f, 0.01f);
    EXPECT_NEAR(right.y + right.height, 100.0f, 0.01f);
    EXPECT_EQ(left.width, centre.width);
}

}  // namespace
