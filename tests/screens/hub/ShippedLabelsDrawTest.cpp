// Every kind of wrapped label the game ships (its size, weight, width and best fit),
// drawn at the window's scale and at one pixel per unit: no line is drawn wider than the
// label's box, and what the driver measures is where the pixels are.
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "HubFixture.h"
#include "core/config/DeveloperOptions.h"
#include "platform/render/DrawnPixels.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {

using hubtest::HubGame;

struct Kind {
    int size, minSize, width, height;
    bool bold, bestFit;
    auto operator<=>(const Kind&) const = default;
};

class ShippedLabels : public HubGame {
protected:
    void SetUp() override {
        DeveloperOptions::SetEnabled(true);  // the classic screens too
        HubGame::SetUp();
    }
    void TearDown() override {
        HubGame::TearDown();
        DeveloperOptions::SetEnabled(false);
    }
};

// The widest word of a text as drawn at that size and scale, in canvas units.
float WidestWord(const std::string& text, int size, bool bold, float scale) {
    std::vector<TextRun> runs = RichText::Parse(text, Color::White(), size);
    for (TextRun& r : runs) r.bold = bold;
    float widest = 0;
    for (const TextLine& line : TextLayout::Break(runs, size, true, 0.0f, scale))
        for (const TextPiece& p : line.pieces) widest = std::max(widest, p.width);
    return widest;
}

}  // namespace

TEST_F(ShippedLabels, NoWrappedLabelDrawsALineWiderThanItsBox) {
    ReachMainScene();
    std::set<Kind> kinds;
    for (GameObject* o : GameObject::All())
        for (Text* t : o->GetComponents<Text>()) {
            const RectTransform* rt = RectTransform::Of(o);
            if (!t->wrap || !rt) continue;
            const Rect r = rt->worldRect();
            if (r.width < 1 || r.height < 1 || r.width > 720) continue;
            kinds.insert({t->fontSize, t->bestFit ? t->minFontSize : t->fontSize, static_cast<int>(r.width),
                          static_cast<int>(r.height), t->bold, t->bestFit});
        }
    ASSERT_GT(kinds.size(), 40u);

    // Only the test's label is drawn.
    for (GameObject* root : GameObject::Roots()) root->SetActive(false);
    GameObject* canvas = UIFactory::CreateCanvas("Check");
    Text* label = UIFactory::CreateLabel("Label", canvas, {0, 0, 10, 10}, "", 28, TextAlign::UpperLeft);
    const std::string shortWords = "12 to 15 of a b 9 gem 3 go 4 up";
    int checked = 0;
    for (auto [w, h] : {std::pair{405, 720}, std::pair{720, 1280}}) {
        drawn::MemoryFrame frame(w, h);
        const float k = frame.Scale();
        TextLayout::SetDrawScale(k);
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::to_string(kind.size) + (kind.bold ? " bold" : "") + (kind.bestFit ? " best fit" : "") +
                         " in " + std::to_string(kind.width) + " at " + std::to_string(w));
            // Words that each fit the box: a word wider than its box stays whole by design.
            std::string text = drawn::kLongText;
            if (WidestWord(text, kind.size, kind.bold, k) > kind.width) text = shortWords;
            if (WidestWord(text, kind.size, kind.bold, k) > kind.width) continue;
            const Rect rect{(720.0f - kind.width) / 2, 40, static_cast<float>(kind.width),
                            kind.bestFit ? static_cast<float>(kind.height) : 1200.0f};
            RectTransform::Of(label->gameObject())->SetRect(rect.x, rect.y, rect.width, rect.height);
            label->SetText(text);
            label->fontSize = kind.size;
            label->minFontSize = kind.minSize;
            label->bold = kind.bold;
            label->bestFit = kind.bestFit;
            frame.Draw();
            const drawn::Bounds lit = frame.Lit();
            ASSERT_FALSE(lit.empty());
            EXPECT_GE(lit.left, std::floor(rect.x * k));
            EXPECT_LE(lit.right, std::ceil((rect.x + rect.width) * k));
            const Rect measured = TestDriver::TextBoxOf("Check/Label");
            EXPECT_GE(lit.left + 1, std::floor(measured.x * k));
            EXPECT_LE(lit.right - 1, std::ceil((measured.x + measured.width) * k));
            EXPECT_LE(lit.bottom - 1, std::ceil((measured.y + measured.height) * k));
            ++checked;
        }
    }
    EXPECT_GT(checked, 80);
}
