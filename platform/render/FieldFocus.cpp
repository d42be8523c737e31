/*
 * Works out what marks the focused input field: which field that is, the four edges of its frame,
 * and where the caret stands after the text. DrawList::Capture calls these functions and draws the
 * results. The caret is measured with TextLayout at the label's fitted size, so it depends on the
 * same font size, wrapping and scale as the label.
 */
#include "platform/render/FieldFocus.h"

#include <algorithm>

#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

// In canvas units: about two output pixels in the window.
constexpr float kFrameWidth = 4.0f;

std::vector<TextLine> LinesOf(const Text& label, const std::string& markup, int px, Rect rect, float scale) {
    std::vector<TextRun> runs = RichText::Parse(markup, label.color, px);
    // The label's own bold covers all runs and has to be set before breaking, as it can change the
    // widths.
    for (TextRun& run : runs) run.bold = run.bold || label.bold;
    std::vector<TextLine> lines = TextLayout::Break(runs, px, label.wrap, rect.width, scale);
    for (TextLine& line : lines)
        for (TextPiece& piece : line.pieces) piece.style = nullptr;  // the runs end here
    return lines;
}

}  // namespace

InputField* FieldFocus::Focused() {
    InputField* field = EventSystem::Selected();
    // A field can stay selected after it is hidden or disabled; it then counts as unfocused.
    if (!field || !field->gameObject()->activeInHierarchy() || !field->IsInteractable()) return nullptr;
    return field;
}

std::array<Rect, 4> FieldFocus::Frame(Rect r) {
    // Capped at half of each side so opposite edges never cross. A 100 by 20 rect gets 4-thick
    // edges, with sides 12 high that start below the top edge, so no corner is painted twice.
    const float t = std::min({kFrameWidth, r.width / 2, r.height / 2});
    return {Rect{r.x, r.y, r.width, t}, Rect{r.x, r.y + r.height - t, r.width, t},
            Rect{r.x, r.y + t, t, r.height - 2 * t}, Rect{r.x + r.width - t, r.y + t, t, r.height - 2 * t}};
}

bool FieldFocus::Overflows(const Text& label, Rect rect, float scale) {
    if (label.text().empty()) return false;
    // The small slack keeps rounding from counting an exact fit as overflow.
    return TextLayout::Extent(label, rect, scale).width > rect.width + 1e-3f;
}

Rect FieldFocus::Caret(const Text& label, Rect rect, float scale) {
    // Also catches NaN, which a plain test for scale <= 0 would let through.
    if (!(scale > 0.0f)) scale = 1.0f;
    const float width = 2.0f / scale;
    const int px = TextLayout::FittedSize(label, {rect.width, rect.height}, scale);
    const std::string& text = label.text();
    // The end of the text as typed: spaces at the end count (a line drops them), and an
    // empty field's caret is as tall as a line of its font.
    const bool spaces = !text.empty() && text.back() == ' ';
    const std::vector<TextLine> lines = LinesOf(label,
                                                text.empty() ? " "
                                                : spaces     ? text + "x"
                                                             : text,
                                                px, rect, scale);
    // "ab " is measured as "ab x" and the width of "x" taken off again, which leaves the trailing
    // space counted.
    const float mark = spaces ? LinesOf(label, "x", px, rect, scale).front().width : 0.0f;
    float total = 0;
    for (const TextLine& line : lines) total += line.height;
    const TextLine& last = lines.back();
    const float lineWidth = text.empty() ? 0.0f : last.width - mark;
    const int col = static_cast<int>(label.alignment) % 3, row = static_cast<int>(label.alignment) / 3;
    // Centred text of width 40 in a field 100 wide ends at (100 + 40) / 2 = 70.
    float x = rect.x + (col == 0 ? lineWidth : col == 1 ? (rect.width + lineWidth) * 0.5f : rect.width);
    if (lineWidth > rect.width) x = rect.x + rect.width;  // shown by its end
    // Pulls a caret at the right edge back inside: at scale 1 it is 2 wide, so in a field 100 wide
    // it starts at 98.
    x = std::clamp(x, rect.x, rect.x + rect.width - width);
    const float top = rect.y + (row == 0 ? 0.0f : row == 1 ? (rect.height - total) * 0.5f : rect.height - total);
    // The caret stands on the last line: two lines of 15 centred in a height of 40 start at 5,
    // which puts it at 5 + 30 - 15 = 20.
    return {x, top + total - last.height, width, last.height};
}
