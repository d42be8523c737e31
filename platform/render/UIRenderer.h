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
    explicit UIRenderer(SDL_Renderer* renderer);
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    // Clears the output and draws one frame of the UI, the canvas scaled to the output.
    void Draw(int outputWidth, int outputHeight);

    // The font files used for labels (a data "Fonts/" copy first, else DejaVu Sans).
    static std::string FontPath(bool bold);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
