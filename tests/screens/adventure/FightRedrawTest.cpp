// A fight in the window redraws each frame only the areas that changed; every frame it
// shows must be, pixel for pixel, the frame a whole redraw shows. Drawn both ways the
// window can draw: with the GL renderer that SDL's offscreen video driver gives without a
// display (a kept frame texture copied out), and with the software renderer on a surface
// that keeps its pixels (changed areas drawn in place, scaled sprites cut by them).
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AdventureFixture.h"
#include "platform/render/GameWindow.h"
#include "platform/render/UIRenderer.h"
#include "platform/testing/TestDriver.h"

namespace {

constexpr int kW = GameWindow::kWidth, kH = GameWindow::kHeight;

// Mesa's GL driver, loaded and unloaded by SDL, leaves allocations of its own that the
// leak checker reports; the sanitizer build leaves the GL output to the release build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

enum class Kind { Gl, Software };

// One output with the UI drawn onto it: a hidden window with its accelerated renderer,
// or a memory surface with the software renderer.
class Output {
public:
    Output(Kind kind, UIRenderer::Redraw redraw) {
        if (kind == Kind::Gl) {
            window_ = SDL_CreateWindow("redraw", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
            if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            SDL_RendererInfo info{};
            if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
                return;
        } else {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
            if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
            if (!renderer_) return;
        }
        ui_ = std::make_unique<UIRenderer>(renderer_, redraw);
        pixels_.resize(static_cast<size_t>(kW) * kH);
    }
    ~Output() {
        ui_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_FreeSurface(surface_);
    }
    bool ok() const { return ui_ != nullptr; }
    UIRenderer& ui() { return *ui_; }

    // What the output holds now; then shown, as the window does.
    const std::vector<Uint32>& Read() {
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), kW * 4) != 0)
            pixels_.assign(pixels_.size(), 0);
        if (window_) SDL_RenderPresent(renderer_);
        return pixels_;
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<UIRenderer> ui_;
    std::vector<Uint32> pixels_;
};

std::string FirstDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] & 0xFFFFFFu) != (b[i] & 0xFFFFFFu)) return std::to_string(i % kW) + "," + std::to_string(i / kW);
    return "";
}

// Whether every pixel outside the areas is as it was.
bool AlikeOutside(const std::vector<Uint32>& before, const std::vector<Uint32>& after,
                  const std::vector<SDL_Rect>& areas) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const SDL_Point p{x, y};
            bool inside = false;
            for (const SDL_Rect& a : areas) inside = inside || SDL_PointInRect(&p, &a);
            const size_t i = static_cast<size_t>(y) * kW + x;
            if (!inside && (before[i] & 0xFFFFFFu) != (after[i] & 0xFFFFFFu)) return false;
        }
    return true;
}

class FightRedraw : public advtest::AdventureGame, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Gl && !kLeakChecked) {
            setenv("LP_NUM_THREADS", "0", 0);
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        }
        advtest::AdventureGame::SetUp();
    }
    void TearDown() override {
        advtest::AdventureGame::TearDown();
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool video_ = false;
};

TEST_P(FightRedraw, EveryPartlyRedrawnFrameOfAFightIsTheWholeFrame) {
    const Kind kind = GetParam();
    if (kind == Kind::Gl) {
        if (kLeakChecked) GTEST_SKIP() << "GL driver's own allocations under the leak checker";
        if (!video_) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
    }
    Output partial(kind, UIRenderer::Redraw::ChangedAreas);
    // The whole frame as the same renderer draws every whole frame.
    Output whole(kind, kind == Kind::Gl ? UIRenderer::Redraw::ChangedAreas : UIRenderer::Redraw::Whole);
    if (!partial.ok() || !whole.ok()) GTEST_SKIP() << "no accelerated renderer offscreen";

    ReachHubWithClass();
    partial.ui().Draw(kW, kH);
    std::vector<Uint32> last = partial.Read();
    StartSeries(1);
    int changed = 0, inPart = 0;
    for (int frame = 0; frame < 240; ++frame) {
        TestDriver::Frame(1.0f / 30.0f);
        if (!partial.ui().DrawIfChanged(kW, kH)) continue;
        ++changed;
        const std::vector<Uint32> shown = partial.Read();
        whole.ui().Draw(kW, kH);
        ASSERT_EQ(FirstDifference(shown, whole.Read()), "") << "frame " << frame;
        // Where changed areas are drawn in place, only they are shown anew.
        const std::vector<SDL_Rect>& areas = partial.ui().DrawnAreas();
        ASSERT_FALSE(areas.empty()) << "frame " << frame;
        if (areas.size() > 1 || areas[0].w < kW || areas[0].h < kH) {
            ++inPart;
            ASSERT_TRUE(AlikeOutside(last, shown, areas)) << "frame " << frame;
        }
        last = shown;
    }
    // The fight moves: most frames changed, so the partial path was the one tried.
    EXPECT_GT(changed, 150);
    if (kind == Kind::Software) {
        EXPECT_GT(inPart, changed / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, FightRedraw, ::testing::Values(Kind::Gl, Kind::Software),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Gl ? std::string("Gl") : std::string("Software");
                         });

}  // namespace
