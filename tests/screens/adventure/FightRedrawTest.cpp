// A fight in the window redraws each frame only the areas that changed; every frame it
// shows must be, pixel for pixel, the frame a whole redraw shows. Drawn with the GL
// renderer that SDL's offscreen video driver gives without a display, as the window
// draws on a machine without a graphics card.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AdventureFixture.h"
#include "platform/render/GameWindow.h"
#include "platform/render/UIRenderer.h"

namespace {

constexpr int kW = GameWindow::kWidth, kH = GameWindow::kHeight;

// Mesa's GL driver, loaded and unloaded by SDL, leaves allocations of its own that the
// leak checker reports; the sanitizer build leaves this test to the release build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

// One hidden window with its accelerated renderer and the UI drawn onto it.
class Output {
public:
    explicit Output(UIRenderer::Redraw redraw) {
        window_ = SDL_CreateWindow("redraw", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info{};
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE))
            ui_ = std::make_unique<UIRenderer>(renderer_, redraw);
        pixels_.resize(static_cast<size_t>(kW) * kH);
    }
    ~Output() {
        ui_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    bool ok() const { return ui_ != nullptr; }
    UIRenderer& ui() { return *ui_; }

    // What the output holds now; then shown, as the window does.
    const std::vector<Uint32>& Read() {
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), kW * 4) != 0)
            pixels_.assign(pixels_.size(), 0);
        SDL_RenderPresent(renderer_);
        return pixels_;
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<UIRenderer> ui_;
    std::vector<Uint32> pixels_;
};

std::string FirstDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] & 0xFFFFFFu) != (b[i] & 0xFFFFFFu))
            return std::to_string(i % kW) + "," + std::to_string(i / kW);
    return "";
}

class FightRedraw : public advtest::AdventureGame {
protected:
    void SetUp() override {
        if (!kLeakChecked) {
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

TEST_F(FightRedraw, EveryPartlyRedrawnFrameOfAFightIsTheWholeFrame) {
    if (kLeakChecked) GTEST_SKIP() << "GL driver's own allocations under the leak checker";
    if (!video_) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
    Output partial(UIRenderer::Redraw::ChangedAreas);
    Output whole(UIRenderer::Redraw::ChangedAreas);
    if (!partial.ok() || !whole.ok()) GTEST_SKIP() << "no accelerated renderer offscreen";

    ReachHubWithClass();
    partial.ui().Draw(kW, kH);
    partial.Read();
    StartSeries(1);
    int changed = 0;
    for (int frame = 0; frame < 240; ++frame) {
        TestDriver::Frame(1.0f / 30.0f);
        if (!partial.ui().DrawIfChanged(kW, kH)) continue;
        ++changed;
        const std::vector<Uint32> shown = partial.Read();
        whole.ui().Draw(kW, kH);
        ASSERT_EQ(FirstDifference(shown, whole.Read()), "") << "frame " << frame;
    }
    // The fight moves: most frames changed, so the partial path was the one tried.
    EXPECT_GT(changed, 150);
}

}  // namespace
