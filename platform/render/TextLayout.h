#pragma once
// How a label's text is laid out: broken into lines at spaces to the label's width
// (when it wraps), measured with the label fonts at the size they are drawn at. The
// renderer draws these lines and the test driver measures them, so a test reads what
// a window shows.
//
// Text is drawn at `scale` output pixels per canvas unit, each run with the font at
// round(size x scale) pixels, and a font does not grow in proportion to its size: a line
// drawn at a rounded size can be a few percent wider than at the canvas size. So lines
// are broken with the font they are drawn with, against the box's width in output
// pixels, and widths and heights come back in canvas units (drawn pixels / scale). The
// process draws at DrawScale(): 1 by default (headless tests), the window's own scale
// once it is open.
//
// A label with bestFit is laid out at the largest size from its fontSize down to its
// minFontSize at which the text fits its rect (every line within the width, all lines
// within the height); when even minFontSize does not fit, it is drawn at minFontSize.
// Sizes set by <size=N> tags stay as written.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/RichText.h"

struct _TTF_Font;
class Text;

struct TextPiece {
    std::string text;
    const TextRun* style = nullptr;
    float width = 0.0f;  // canvas units
    bool space = false;
    int px = 0;          // the font size it is drawn at
    int drawnWidth = 0;  // output pixels
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;  // canvas units
    float height = 0.0f;
    int drawnWidth = 0;  // output pixels
    int drawnHeight = 0;
};

namespace TextLayout {

// Output pixels per canvas unit that labels are drawn at (see above).
float DrawScale();
void SetDrawScale(float scale);

// The font size a run of canvas size `size` is drawn at.
int DrawnPx(int size, float scale);

// The label font at that pixel size (cached for the process); null when no font file
// can be opened (logged once).
_TTF_Font* Font(int px, bool bold);

// Lays runs out in lines no wider than maxWidth (canvas units) as drawn at `scale`, when
// wrapping (a word wider than that stays whole on its own line). Run sizes of 0 mean
// basePx. The runs must outlive the lines.
std::vector<TextLine> Break(const std::vector<TextRun>& runs, int basePx, bool wrap, float maxWidth,
                            float scale = DrawScale());

// What of a label decides the size it is drawn at.
struct Fit {
    std::string_view text;  // markup
    Color color;
    int fontSize = 28;
    int minFontSize = 12;
    bool bestFit = false;
    bool bold = false;
    bool wrap = true;
    static Fit Of(const Text& text);
};

// The font size the label is drawn at in a rect of that size (its fontSize unless it
// fits its text, see above).
int FittedSize(const Fit& label, Vector2 size, float scale = DrawScale());
int FittedSize(const Text& text, Vector2 size, float scale = DrawScale());

// The box the label's text covers when drawn in rect: the lines at the fitted size,
// aligned as the label aligns them. Empty for an empty text.
Rect Extent(const Text& text, Rect rect, float scale = DrawScale());

}  // namespace TextLayout
