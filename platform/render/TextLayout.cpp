/*
 * Turns marked-up label text into measured lines and picks the font size for labels that shrink to
 * fit. FittedSize tries sizes by running the same Break that lays out the final lines, and Break
 * measures each piece with a font from the cache behind Font. Sums are kept in whole output pixels
 * and divided by the scale only at the end. The font cache, the draw scale and the cache of fitted
 * sizes are shared by the whole process.
 */
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/Text.h"

namespace {

// Opened fonts live for the process: never destroyed, so they stay reachable at exit
// (a destroyed map would leave them as leaks for the sanitizer build).
std::map<std::pair<int, bool>, TTF_Font*>& Fonts() {
    static auto* fonts = new std::map<std::pair<int, bool>, TTF_Font*>;
    return *fonts;
}

// Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are skipped, so
// a two-byte "é" (C3 A9) counts as 1.
size_t CodePoints(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// Width and line height of text at px. Without a font file the sizes are estimated
// (the text is not drawn then anyway), so layouts stay usable in a bare test machine.
void Measure(const std::string& text, int px, bool bold, bool italic, int* w, int* h) {
    TTF_Font* font = TextLayout::Font(px, bold);
    // Five characters at 20 px are taken as 0.6 * 20 * 5 = 60 wide and 1.17 * 20 = 23.4, rounded
    // to 23, high.
    if (!font) {
        *w = static_cast<int>(std::lround(0.6 * px * static_cast<double>(CodePoints(text))));
        *h = static_cast<int>(std::lround(1.17 * px));
        return;
    }
    // The cached font is shared and keeps its last style, so the style is set before each
    // measurement; otherwise an italic piece would affect the next upright one.
    TTF_SetFontStyle(font, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    if (TTF_SizeUTF8(font, text.c_str(), w, h) != 0) *w = *h = 0;
    *h = std::max(*h, TTF_FontLineSkip(font));
}

int LineSkip(int px, bool bold) {
    TTF_Font* font = TextLayout::Font(px, bold);
    return font ? TTF_FontLineSkip(font) : static_cast<int>(std::lround(1.17 * px));
}

// Takes the spaces off the width but leaves drawnHeight alone, so a line of nothing but spaces
// keeps its height.
void TrimTrailingSpaces(TextLine& line) {
    while (!line.pieces.empty() && line.pieces.back().space) {
        line.drawnWidth -= line.pieces.back().drawnWidth;
        line.pieces.pop_back();
    }
}

std::vector<TextRun> RunsOf(std::string_view markup, Color color, bool bold, int px) {
    std::vector<TextRun> runs = RichText::Parse(markup, color, px);
    // The label's own bold adds to the markup's; a run cannot switch it off.
    for (TextRun& run : runs) run.bold = run.bold || bold;
    return runs;
}

int DrawnHeight(const std::vector<TextLine>& lines) {
    int total = 0;
    for (const TextLine& l : lines) total += l.drawnHeight;
    return total;
}

int DrawnWidth(const std::vector<TextLine>& lines) {
    int widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, l.drawnWidth);
    return widest;
}

// A box holds what is drawn within its width and height in output pixels (a hair of
// slack for the float product).
bool Holds(float canvas, float scale, int drawn) { return static_cast<float>(drawn) <= canvas * scale + 1e-3f; }

// The width is checked even for wrapped text, since a single word wider than the box stays whole
// and overruns it.
bool Fits(const TextLayout::Fit& text, int px, Vector2 size, float scale) {
    std::vector<TextRun> runs = RunsOf(text.text, text.color, text.bold, px);
    std::vector<TextLine> lines = TextLayout::Break(runs, px, text.wrap, size.x, scale);
    return Holds(size.x, scale, DrawnWidth(lines)) && Holds(size.y, scale, DrawnHeight(lines));
}

float& Scale() {
    static float scale = 1.0f;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The hook also clears hooked, so the first use after a reset registers it again.
        EngineHooks::AddResetHook([] {
            scale = 1.0f;
            hooked = false;
        });
    }
    return scale;
}

}  // namespace

_TTF_Font* TextLayout::Font(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    auto& fonts = Fonts();
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        static bool reported = false;
        if (!reported) Log::Error("No font for labels", TTF_GetError());
        reported = true;
        // The null is cached too, so later calls for this size and weight return it without
        // another try.
        return fonts[key] = nullptr;
    }
    TTF_Font* font = TTF_OpenFont(UIRenderer::FontPath(bold).c_str(), px);
    if (!font) {
        static bool reported = false;
        if (!reported) Log::Error("No font for labels", TTF_GetError());
        reported = true;
    }
    return fonts[key] = font;
}

float TextLayout::DrawScale() { return Scale(); }

// The test is written so that zero, negative and NaN scales all become 1.
void TextLayout::SetDrawScale(float scale) { Scale() = scale > 0.0f ? scale : 1.0f; }

int TextLayout::DrawnPx(int size, float scale) {
    // Size 27 at scale 0.5 gives 13.5 and is drawn at 14; a tiny scale still gives a font of 1 px.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

std::vector<TextLine> TextLayout::Break(const std::vector<TextRun>& runs, int basePx, bool wrap, float maxWidth,
                                        float scale) {
    if (!(scale > 0.0f)) scale = 1.0f;
    const float limit = maxWidth * scale;
    std::vector<TextLine> lines(1);
    for (const TextRun& run : runs) {
        const int px = DrawnPx(std::max(1, run.size > 0 ? run.size : basePx), scale);
        size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                // A line with no pieces yet has no height, so a blank line takes the line skip of
                // the run holding its newline.
                if (lines.back().drawnHeight == 0) lines.back().drawnHeight = LineSkip(px, run.bold);
                TrimTrailingSpaces(lines.back());
                lines.emplace_back();
                ++i;
                continue;
            }
            size_t j = i;
            const bool space = c == ' ';
            while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ') == space) ++j;
            TextPiece piece;
            piece.text = run.text.substr(i, j - i);
            piece.style = &run;
            piece.space = space;
            piece.px = px;
            int w = 0, h = 0;
            Measure(piece.text, px, run.bold, run.italic, &w, &h);
            piece.drawnWidth = w;
            TextLine* line = &lines.back();
            // With maxWidth 100 at scale 0.5 the limit is 50 pixels: a 15-pixel word after 40
            // pixels of line would reach 55, so it starts a new line. Spaces never cause a break
            // themselves; those that run past the limit are trimmed when the line ends.
            if (wrap && !space && !line->pieces.empty() && static_cast<float>(line->drawnWidth + w) > limit) {
                TrimTrailingSpaces(*line);
                lines.emplace_back();
                line = &lines.back();
            }
            // A wrapped line does not start with the spaces it was broken at.
            if (!(space && line->pieces.empty() && lines.size() > 1 && wrap)) {
                line->drawnWidth += w;
                line->drawnHeight = std::max(line->drawnHeight, h);
                line->pieces.push_back(std::move(piece));
            }
            i = j;
        }
    }
    TrimTrailingSpaces(lines.back());
    for (TextLine& line : lines) {
        line.width = static_cast<float>(line.drawnWidth) / scale;
        line.height = static_cast<float>(line.drawnHeight) / scale;
        for (TextPiece& piece : line.pieces) piece.width = static_cast<float>(piece.drawnWidth) / scale;
    }
    return lines;
}

TextLayout::Fit TextLayout::Fit::Of(const Text& text) {
    return {text.text(), text.color, text.fontSize, text.minFontSize, text.bestFit, text.bold, text.wrap};
}

int TextLayout::FittedSize(const Text& text, Vector2 size, float scale) {
    return FittedSize(Fit::Of(text), size, scale);
}

// Without bestFit, or with an empty text or a size of 1 or less, fontSize comes back untouched and
// nothing is cached.
int TextLayout::FittedSize(const Fit& text, Vector2 size, float scale) {
    if (!text.bestFit || text.text.empty() || text.fontSize <= 1) return text.fontSize;
    static std::unordered_map<std::string, int> cache;
    std::string key(text.text);
    // The key holds what can change the result, so a new field that affects layout must be added
    // here. Colour is left out because it does not alter the measurements. Width and height are
    // keyed to an eighth of a unit.
    key += '\x1f';
    key += std::to_string(text.fontSize) + ',' + std::to_string(text.minFontSize) + ',' + (text.bold ? 'b' : '-') +
           (text.wrap ? 'w' : '-') + ',' + std::to_string(std::lround(size.x * 8)) + ',' +
           std::to_string(std::lround(size.y * 8)) + ',' + std::to_string(std::lround(scale * 10000));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() > 4000) cache.clear();

    const int top = text.fontSize;
    // A minimum above fontSize is lowered to it and one below 1 is raised to 1; top is at least 2
    // here, so the clamp bounds are in order.
    const int least = std::clamp(text.minFontSize, 1, top);
    int fitted = least;
    if (Fits(text, top, size, scale)) {
        fitted = top;
    } else {
        // The largest fitting size below the top one; the text gets no longer as it shrinks.
        int lo = least, hi = top - 1;
        // From 12 to 28 with 21 the largest fit: 28 fails, 19 fits, 23 fails, 21 fits, 22 fails,
        // and fitted stays at 21. If no size fits, fitted is still least.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (Fits(text, mid, size, scale)) {
                fitted = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    cache.emplace(std::move(key), fitted);
    return fitted;
}

Rect TextLayout::Extent(const Text& text, Rect rect, float scale) {
    if (text.text().empty()) return {rect.x, rect.y, 0.0f, 0.0f};
    if (!(scale > 0.0f)) scale = 1.0f;
    const int px = FittedSize(text, {rect.width, rect.height}, scale);
    // The runs stay in a local of their own because the pieces in lines point back to them.
    std::vector<TextRun> runs = RunsOf(text.text(), text.color, text.bold, px);
    std::vector<TextLine> lines = Break(runs, px, text.wrap, rect.width, scale);
    const float w = static_cast<float>(DrawnWidth(lines)) / scale, h = static_cast<float>(DrawnHeight(lines)) / scale;
    if (w <= 0.0f || h <= 0.0f) return {rect.x, rect.y, 0.0f, 0.0f};
    // Alignments are numbered row by row, three to a row: value 4 gives column 1 and row 1, the
    // middle. An 80-wide text centred in a 200-wide rect then starts 60 in. Text larger than the
    // rect gets a negative offset and sticks out on both sides when centred. DrawRuns in the
    // renderer places lines by the same rule, so the two must change together.
    const int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float x = rect.x + (col == 0 ? 0.0f : col == 1 ? (rect.width - w) * 0.5f : rect.width - w);
    const float y = rect.y + (row == 0 ? 0.0f : row == 1 ? (rect.height - h) * 0.5f : rect.height - h);
    return {x, y, w, h};
}
