#pragma once
// The UI drawn onto a memory surface of a given output size (405 x 720 is the window's,
// 0.5625 output pixels per canvas unit), and where its lit pixels are: for tests that
// hold what is drawn against the box it was meant for and against what was measured.
#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/render/UIRenderer.h"

namespace drawn {

// Output pixel bounds, right and bottom exclusive; empty when nothing is lit.
struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};

class MemoryFrame {
public:
    MemoryFrame(int width, int height) : width_(width), height_(height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ui_ = std::make_unique<UIRenderer>(renderer_, UIRenderer::Redraw::Whole);
    }
    ~MemoryFrame() {
        ui_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    MemoryFrame(const MemoryFrame&) = delete;
    MemoryFrame& operator=(const MemoryFrame&) = delete;

    void Draw() {
        ui_->Draw(width_, height_);
        SDL_RenderPresent(renderer_);
    }
    // Output pixels per canvas unit, as the renderer scales the canvas into this frame.
    float Scale() const { return std::min(width_ / 720.0f, height_ / 1280.0f); }

    // Where pixels brighter than a dim grey were drawn (over a black background).
    Bounds Lit() const { return Lit({0, 0, width_, height_}); }
    // The same within an area of the output.
    Bounds Lit(SDL_Rect area) const {
        Bounds b{width_, height_, 0, 0};
        const auto* base = static_cast<const Uint8*>(surface_->pixels);
        for (int y = std::max(0, area.y); y < std::min(height_, area.y + area.h); ++y)
            for (int x = std::max(0, area.x); x < std::min(width_, area.x + area.w); ++x) {
                const Uint8* p = base + y * surface_->pitch + x * 4;
                if (p[0] + p[1] + p[2] <= 90) continue;
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
        return b.empty() ? Bounds{} : b;
    }

private:
    int width_, height_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<UIRenderer> ui_;
};

// Words of every width, long enough to wrap in any shipped label.
inline const char* kLongText =
    "When the tower opens at dawn, every warrior who climbed it brings back gems, chests "
    "and stories; the Windwalker Ranger aims carefully, and no monster withstands a "
    "thousand arrows of iridescent light. Defeat monsters of level 12 to 15 anywhere!";

}  // namespace drawn
