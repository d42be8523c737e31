// Labels laid out at the scale they are drawn at: the window draws the canvas at 0.5625
// output pixels per unit, where each size's font is rounded and not in proportion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/DrawnPixels.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {

constexpr float kWindowScale = 405.0f / 720.0f;

float OneLineWidth(const std::string& text, int size, float scale) {
    std::vector<TextRun> runs = RichText::Parse(text, Color::White(), size);
    return TextLayout::Break(runs, size, false, 1e6f, scale).front().width;
}

}  // namespace

TEST(TextDrawScale, LinesAreBrokenWithTheFontSizeTheyAreDrawnAt) {
    const std::string text = "opens it and the news of the season";
    for (float scale : {kWindowScale, 1.0f}) {
        for (int size = 12; size <= 52; ++size) {
            SCOPED_TRACE("size " + std::to_string(size) + " at " + std::to_string(scale));
            std::vector<TextRun> runs = RichText::Parse(drawn::kLongText, Color::White(), size);
            const float box = 420.0f;  // holds the longest word at every size
            std::vector<TextLine> lines = TextLayout::Break(runs, size, true, box, scale);
            ASSERT_GT(lines.size(), 2u);
            for (const TextLine& line : lines) {
                EXPECT_LE(line.drawnWidth, box * scale) << line.pieces.front().text;
                EXPECT_FLOAT_EQ(line.width, line.drawnWidth / scale);
                EXPECT_EQ(line.pieces.front().px, TextLayout::DrawnPx(size, scale));
            }
            // A text that just fits one line at the canvas size wraps where its drawn font
            // is wider than in proportion, and only there.
            const float atCanvas = OneLineWidth(text, size, 1.0f);
            const bool wider = OneLineWidth(text, size, scale) > atCanvas + 1e-3f;
            runs = RichText::Parse(text, Color::White(), size);
            EXPECT_EQ(TextLayout::Break(runs, size, true, atCanvas, scale).size() > 1, wider);
        }
    }
    // DejaVu Sans at 24 units is drawn at 14 px in the window, 3.7% wider than 24 x 0.5625.
    EXPECT_GT(OneLineWidth(text, 24, kWindowScale), OneLineWidth(text, 24, 1.0f) * 1.02f);
}

TEST(TextDrawScale, TheProcessScaleIsWhatLabelsAreMeasuredAt) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Text* t = UIFactory::CreateLabel("Label", root, {0, 0, 300, 100}, drawn::kLongText, 24, TextAlign::UpperLeft);
    const Rect atOne = TextLayout::Extent(*t, {0, 0, 300, 1e6f});
    EXPECT_EQ(TextLayout::DrawScale(), 1.0f);
    TextLayout::SetDrawScale(kWindowScale);
    const Rect inWindow = TextLayout::Extent(*t, {0, 0, 300, 1e6f});
    EXPECT_EQ(inWindow.height, TextLayout::Extent(*t, {0, 0, 300, 1e6f}, kWindowScale).height);
    EXPECT_NE(inWindow.height, atOne.height);
    EXPECT_LE(inWindow.width, 300.0f);

    // A best-fit label shrinks until its drawn lines fit, at the scale they are drawn at.
    t->bestFit = true;
    t->minFontSize = 8;
    for (float scale : {kWindowScale, 1.0f}) {
        const Rect box = TextLayout::Extent(*t, {0, 0, 300, 200}, scale);
        EXPECT_LE(box.width * scale, 300 * scale + 1e-3f);
        EXPECT_LE(box.height * scale, 200 * scale + 1e-3f);
    }
}

// What a player sees: no lit pixel of a wrapped label outside its box, at the window's
// size and at one pixel per unit, for every size a label is made with; and the lit
// pixels lie in the box the layout measured.
TEST(TextDrawScale, NoDrawnLineIsWiderThanItsBox) {
    const Rect rect{40, 60, 430, 1100};  // holds the longest word at every size
    GameObject* root = UIFactory::CreateCanvas("Root");
    Text* label = UIFactory::CreateLabel("Label", root, rect, drawn::kLongText, 28, TextAlign::UpperLeft);
    for (auto [w, h] : {std::pair{405, 720}, std::pair{720, 1280}}) {
        drawn::MemoryFrame frame(w, h);
        const float k = frame.Scale();
        for (bool bold : {false, true}) {
            for (int size = 12; size <= 52; ++size) {
                SCOPED_TRACE(std::to_string(size) + (bold ? " bold" : "") + " at " + std::to_string(w));
                label->fontSize = size;
                label->bold = bold;
                frame.Draw();
                const drawn::Bounds lit = frame.Lit();
                ASSERT_FALSE(lit.empty());
                EXPECT_GE(lit.left, std::floor(rect.x * k));
                EXPECT_LE(lit.right, std::ceil((rect.x + rect.width) * k));
                const Rect measured = TextLayout::Extent(*label, rect, k);
                EXPECT_GT(measured.height, 3 * size) << "the text wraps";
                EXPECT_GE(lit.left + 1, std::floor(measured.x * k));
                EXPECT_LE(lit.right - 1, std::ceil((measured.x + measured.width) * k));
                EXPECT_LE(lit.bottom - 1, std::ceil((measured.y + measured.height) * k));
            }
        }
    }
}
