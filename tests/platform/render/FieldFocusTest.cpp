// A focused input field as a player sees it: a frame along its edges and a caret after
// its text, both in the frame list the window draws; a click elsewhere or Enter ends it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/EngineHooks.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawnPixels.h"
#include "platform/render/FieldFocus.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIFactory.h"

namespace {

struct Form {
    GameObject* root = UIFactory::CreateCanvas("Root");
    InputField* name = UIFactory::CreateInputField("Name", root, {60, 100, 600, 72}, "Your name");
    InputField* other = UIFactory::CreateInputField("Other", root, {60, 300, 600, 72}, "");
    Button* ok = UIFactory::CreateButton("Ok", root, {60, 500, 300, 90}, "Ok");
};

// The filled rects of that colour in the frame list.
std::vector<Rect> FillsOf(Color color) {
    DrawList list;
    list.Capture();
    std::vector<Rect> out;
    for (const DrawItem& item : list.items())
        if (item.kind == DrawItem::Kind::Image && item.sprite.empty() && item.color == color) out.push_back(item.rect);
    return out;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 1e-3f && inner.y >= outer.y - 1e-3f &&
           inner.x + inner.width <= outer.x + outer.width + 1e-3f &&
           inner.y + inner.height <= outer.y + outer.height + 1e-3f;
}

}  // namespace

TEST(FieldFocus, AFocusedFieldDrawsItsFrameAndACaretAtTheEndOfItsText) {
    for (float scale : {405.0f / 720.0f, 1.0f}) {
        SCOPED_TRACE(scale);
        TextLayout::SetDrawScale(scale);
        Form form;
        const Rect field = TestDriver::RectOf("Root/Name");
        EXPECT_TRUE(FillsOf(FieldFocus::kFrame).empty());
        EXPECT_TRUE(TestDriver::CaretOf("Root/Name").empty());

        // Selected by a click: the frame's four edges lie along the field's border, the
        // caret stands at the start of the empty text, a line tall.
        ASSERT_TRUE(TestDriver::Click("Root/Name"));
        const std::vector<Rect> frame = FillsOf(FieldFocus::kFrame);
        ASSERT_EQ(frame.size(), 4u);
        for (const Rect& edge : frame) EXPECT_TRUE(Contains(field, edge));
        EXPECT_TRUE(TestDriver::ShowsFocusFrame("Root/Name"));
        EXPECT_FALSE(TestDriver::ShowsFocusFrame("Root/Other"));
        const Rect text = TestDriver::RectOf("Root/Name/Text");
        Rect caret = TestDriver::CaretOf("Root/Name");
        EXPECT_NEAR(caret.x, text.x, 0.01f);
        EXPECT_GT(caret.height, 20.0f);
        const Color ink = form.name->textComponent->color;
        ASSERT_EQ(FillsOf(ink).size(), 1u) << "the caret is drawn";
        EXPECT_EQ(FillsOf(ink).front(), caret);

        // Typing moves it to the end of what was typed, trailing spaces included.
        EventSystem::TypeText("Kaela");
        caret = TestDriver::CaretOf("Root/Name");
        const Rect typed = TestDriver::TextBoxOf("Root/Name/Text");
        EXPECT_NEAR(caret.x, typed.x + typed.width, 0.01f);
        EventSystem::TypeText("  ");
        EXPECT_GT(TestDriver::CaretOf("Root/Name").x, caret.x + 5);
        EXPECT_EQ(FillsOf(ink).front(), TestDriver::CaretOf("Root/Name"));

        // A text longer than the field shows its end, the caret at the field's right.
        EventSystem::TypeText(std::string(80, 'w'));
        caret = TestDriver::CaretOf("Root/Name");
        EXPECT_TRUE(Contains(text, caret));
        EXPECT_GT(caret.x, text.x + text.width - 5);
        DrawList list;
        list.Capture();
        bool right = false;
        for (const DrawItem& item : list.items())
            if (item.kind == DrawItem::Kind::Text && item.text == form.name->textComponent->text())
                right = item.alignment == TextAlign::MiddleRight;
        EXPECT_TRUE(right);

        // Enter ends the focus; so does a click elsewhere, on another field or a button.
        EventSystem::Submit();
        EXPECT_TRUE(FillsOf(FieldFocus::kFrame).empty());
        EXPECT_TRUE(TestDriver::CaretOf("Root/Name").empty());
        ASSERT_TRUE(TestDriver::Click("Root/Name"));
        ASSERT_TRUE(TestDriver::Click("Root/Other"));
        EXPECT_FALSE(TestDriver::ShowsFocusFrame("Root/Name"));
        EXPECT_TRUE(TestDriver::ShowsFocusFrame("Root/Other"));
        ASSERT_TRUE(TestDriver::Click("Root/Ok"));
        EXPECT_TRUE(FillsOf(FieldFocus::kFrame).empty());
        // A field that cannot take typing shows no focus.
        ASSERT_TRUE(TestDriver::Click("Root/Other"));
        form.other->SetInteractable(false);
        EXPECT_TRUE(FillsOf(FieldFocus::kFrame).empty());
        EngineHooks::ResetAll();
    }
}

// In the window's pixels: the caret is drawn where the driver reads it, after the text.
TEST(FieldFocus, TheCaretIsDrawnInTheWindowWhereTheDriverReadsIt) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    InputField* field = UIFactory::CreateInputField("Name", root, {60, 100, 600, 72}, "");
    field->GetComponent<Image>()->color = Color::Black();
    field->textComponent->color = Color::White();
    drawn::MemoryFrame frame(405, 720);
    const float k = frame.Scale();
    TextLayout::SetDrawScale(k);
    ASSERT_TRUE(TestDriver::Click("Root/Name"));
    const Rect text = TestDriver::RectOf("Root/Name/Text");
    // Inside the frame's edges: the text's own box, where only the text and caret draw.
    const SDL_Rect inner{static_cast<int>(std::ceil(text.x * k)), static_cast<int>(std::ceil((text.y + 5) * k)),
                         static_cast<int>(text.width * k), static_cast<int>((text.height - 10) * k)};
    for (const char* typed : {"", "Kaela"}) {
        SCOPED_TRACE(typed);
        EventSystem::TypeText(typed);
        const Rect caret = TestDriver::CaretOf("Root/Name");
        frame.Draw();
        const drawn::Bounds lit = frame.Lit(inner);
        ASSERT_FALSE(lit.empty());
        EXPECT_NEAR(lit.right, (caret.x + caret.width) * k, 1.5f);
        EXPECT_NEAR(lit.top, caret.y * k, 1.5f);
        EXPECT_NEAR(lit.bottom, (caret.y + caret.height) * k, 1.5f);
    }
    // The frame lights the field's border.
    const drawn::Bounds border = frame.Lit({0, static_cast<int>(95 * k), 405, static_cast<int>(10 * k)});
    EXPECT_NEAR(border.left, 60 * k, 1.5f);
    EXPECT_NEAR(border.right, 660 * k, 1.5f);
}
