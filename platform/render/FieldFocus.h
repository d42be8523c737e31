#pragma once
// What the input field that takes typing draws over itself: a frame along its edges and
// a caret after the end of its text (drawn steadily, so a frame left alone stays as it
// was). A text longer than the field is shown by its end while the field is focused, so
// the caret and the last characters typed stay in view. The frame list and the test
// driver read the same places.
#include <array>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

class InputField;
class Text;

namespace FieldFocus {

inline constexpr Color kFrame = Color::Rgb8(80, 160, 255);

// The focused field, when it takes typing (shown and interactable); null otherwise.
InputField* Focused();

// The four edges of the focus frame of a field drawn in rect (inside its border).
std::array<Rect, 4> Frame(Rect rect);

// The caret of a field's label drawn in rect, at `scale` output pixels per unit: after
// the end of its text, within the rect, as tall as a line.
Rect Caret(const Text& label, Rect rect, float scale);

// Whether the label's text runs past the rect's width as drawn at `scale`.
bool Overflows(const Text& label, Rect rect, float scale);

}  // namespace FieldFocus
