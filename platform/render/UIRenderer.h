#pragma once
// Draws the UI tree (in draw order, see UIWalk) onto an SDL renderer: images with
// sprites, tint, fill and grey mode, rich-text labels, CanvasGroup alpha and masks.
// The canvas is scaled to fit the output. Textures are cached per renderer.
//
// Sprites are image files under the data folder: "<name>.png", else
// "Sprites/<name>.png". A sprite that is not there is drawn as a placeholder box with
// its name, and logged once per name for the process.
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Rect;

class UIRenderer {
public:
    // How DrawIfChanged draws a changed frame: only the areas that changed, or the whole
    // frame. A software renderer's output keeps its pixels, so changed areas are drawn
    // on it in place; an accelerated one's are drawn into a kept frame texture that is
    // then copied whole onto the output.
    enum class Redraw { ChangedAreas, Whole };
    explicit UIRenderer(SDL_Renderer* renderer, Redraw redraw = Redraw::ChangedAreas);
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    // Clears the output and draws one frame of the UI, the canvas scaled to the output.
    void Draw(int outputWidth, int outputHeight);
    // Draws the frame only when it would look different from the one drawn last (what
    // the UI shows changed, or the output size did); false when the output was left as
    // it was.
    bool DrawIfChanged(int outputWidth, int outputHeight);
    // The areas of the output the last Draw or DrawIfChanged changed: the whole output,
    // or only the changed areas where they were drawn on it in place; none when it was
    // left as it was. A window that keeps its picture need show only these.
    const std::vector<SDL_Rect>& DrawnAreas() const;

    // The font files used for labels (a data "Fonts/" copy first, else DejaVu Sans).
    static std::string FontPath(bool bold);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
