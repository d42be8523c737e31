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

struct SDL_Renderer;

class UIRenderer {
public:
    // How DrawIfChanged draws a changed frame: the whole frame, or only the areas that
    // changed over a copy of the last frame (Auto: the latter unless the renderer is a
    // software one).
    enum class Redraw { Auto, Whole, ChangedAreas };
    explicit UIRenderer(SDL_Renderer* renderer, Redraw redraw = Redraw::Auto);
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    // Clears the output and draws one frame of the UI, the canvas scaled to the output.
    void Draw(int outputWidth, int outputHeight);
    // Draws the frame only when it would look different from the one drawn last (what
    // the UI shows changed, or the output size did); false when the output was left as
    // it was.
    bool DrawIfChanged(int outputWidth, int outputHeight);

    // The font files used for labels (a data "Fonts/" copy first, else DejaVu Sans).
    static std::string FontPath(bool bold);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
