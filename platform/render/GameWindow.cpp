#include "platform/render/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/device/Device.h"
#include "platform/input/BackKey.h"
#include "platform/log/Log.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The software renderer draws on the window's own surface, which keeps its pixels:
    // a changed frame sends the X server only the areas it redrew.
    bool onSurface = false;
    std::unique_ptr<UIRenderer> ui;
    bool closed = false;
    bool paused = false;
    // The window's picture was lost or resized: the next frame is drawn in full.
    bool damaged = true;
    std::function<void(bool)> onPause;
};

Window& W() {
    static Window w;
    return w;
}

void SetPaused(bool paused) {
    Window& w = W();
    if (w.paused == paused) return;
    w.paused = paused;
    if (w.onPause) w.onPause(paused);
}

// Labels are laid out as the window draws them: at its output pixels per canvas unit.
void FollowOutputScale() {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(W().renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    TextLayout::SetDrawScale(std::min(ow / Canvas::kWidth, oh / Canvas::kHeight));
}

// Window pixels to canvas units (the canvas is letterboxed into the window).
Vector2 ToCanvas(int x, int y) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(W().renderer, &ow, &oh);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(W().window, &ww, &wh);
    float px = ww > 0 ? static_cast<float>(x) * ow / ww : x;
    float py = wh > 0 ? static_cast<float>(y) * oh / wh : y;
    float k = std::min(ow / Canvas::kWidth, oh / Canvas::kHeight);
    float ox = (ow - Canvas::kWidth * k) * 0.5f, oy = (oh - Canvas::kHeight * k) * 0.5f;
    return {(px - ox) / k, (py - oy) / k};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Whether a GL renderer in fact draws on the CPU: Mesa's software rasterisers (llvmpipe,
// softpipe, swrast), as on a machine without a graphics card.
bool GlOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const GLubyte*(GLAPIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, soft)) return true;
    return false;
}

// The window's renderer. A graphics card's GL draws a frame for next to nothing, so it
// is taken where there is one. Without one, GL is drawn on the CPU into a back buffer
// that is not kept between frames, so every shown frame costs a copy of all of it and
// the X server another; SDL's software renderer on the window's surface redraws and
// sends on only what changed, so it is taken instead. SDL_RENDER_DRIVER, when the
// person sets it, names the renderer and is followed as it stands.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // The window's surface is the X server's shared memory, not a GL texture copied out.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && !named && !IsSoftware(renderer) && GlOnTheCpu(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        // Should the window's surface be refused, GL on the CPU still draws.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

// Shows what the UI renderer last drew.
void Show() {
    Window& w = W();
    if (!w.onSurface) {
        SDL_RenderPresent(w.renderer);
        return;
    }
    const std::vector<SDL_Rect>& areas = w.ui->DrawnAreas();
    if (areas.empty()) return;
    SDL_RenderFlush(w.renderer);
    if (SDL_UpdateWindowSurfaceRects(w.window, areas.data(), static_cast<int>(areas.size())) != 0)
        SDL_UpdateWindowSurface(w.window);
}

}  // namespace

bool GameWindow::Open(const std::string& title, std::string* error) {
    Window& w = W();
    if (w.window) return true;
    // Where there is no graphics card, Mesa's software rasteriser draws the window with a
    // worker thread per core; on a frame of this size they cost more to wake and wait
    // for than they save, so it draws on this thread unless the person chose otherwise.
    setenv("LP_NUM_THREADS", "0", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    w.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                SDL_WINDOW_SHOWN);
    if (!w.window) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    w.renderer = CreateRenderer(w.window);
    if (!w.renderer) {
        if (error) *error = SDL_GetError();
        SDL_DestroyWindow(w.window);
        w.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    w.onSurface = IsSoftware(w.renderer);
    {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(w.renderer, &info);
        Log::Info(std::string("Window drawn by SDL's ") + info.name + " renderer" +
                  (w.onSurface ? ", changed areas sent on" : ""));
    }
    w.ui = std::make_unique<UIRenderer>(w.renderer);
    FollowOutputScale();
    // Links open with the desktop's opener while there is a window to come back to.
    Device::SetUrlOpener([](const std::string& url, std::string* why) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        if (why) *why = SDL_GetError();
        return false;
    });
    w.closed = false;
    w.damaged = true;
    SDL_StartTextInput();
    return true;
}

bool GameWindow::IsOpen() { return W().window != nullptr; }
bool GameWindow::IsPaused() { return W().paused; }
void GameWindow::SetPauseHandler(std::function<void(bool)> handler) { W().onPause = std::move(handler); }

bool GameWindow::PumpEvents() {
    Window& w = W();
    if (!w.window) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: w.closed = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                    w.closed = true;
                else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    SetPaused(true);
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                    SetPaused(false);
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    w.damaged = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: w.damaged = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) EventSystem::PointerDown(ToCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) EventSystem::PointerUp(ToCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                EventSystem::Scroll(ToCanvas(mx, my), -60.0f * static_cast<float>(e.wheel.y));
                break;
            }
            case SDL_TEXTINPUT: EventSystem::TypeText(e.text.text); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE)
                    EventSystem::Backspace();
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    EventSystem::Submit();
                break;
            case SDL_KEYUP:
                // The back key acts on release, as a phone's does.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) BackKey::Press();
                break;
            default: break;
        }
    }
    return !w.closed;
}

bool GameWindow::Present() {
    Window& w = W();
    if (!w.renderer) return false;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(w.renderer, &ow, &oh);
    if (w.damaged) {
        FollowOutputScale();
        w.ui->Draw(ow, oh);
        w.damaged = false;
    } else if (!w.ui->DrawIfChanged(ow, oh)) {
        // Nothing on show changed: the window keeps the picture it has.
        return false;
    }
    Show();
    return true;
}

bool GameWindow::SaveScreenshot(const std::string& path, std::string* error) {
    Window& w = W();
    auto fail = [&](const std::string& why) {
        Log::Error("Screenshot " + path + " failed", why);
        if (error) *error = why;
        return false;
    };
    if (!w.renderer) return fail("no window");
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(w.renderer, &ow, &oh);
    // On the window's surface the frame is brought up to date and read as the person
    // sees it; a GL back buffer is drawn again and read before it is presented.
    if (w.onSurface)
        Present();
    else
        w.ui->Draw(ow, oh);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return fail(SDL_GetError());
    bool ok = SDL_RenderReadPixels(w.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    std::string why = ok ? "" : SDL_GetError();
    if (ok) {
        ok = IMG_SavePNG(s, path.c_str()) == 0;
        if (!ok) why = IMG_GetError();
    }
    SDL_FreeSurface(s);
    if (!w.onSurface) SDL_RenderPresent(w.renderer);
    if (!ok) return fail(why);
    return true;
}

void GameWindow::Close() {
    Window& w = W();
    if (w.window) Device::SetUrlOpener(nullptr);
    w.ui.reset();
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) SDL_DestroyWindow(w.window);
    if (w.window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    w.window = nullptr;
    w.renderer = nullptr;
    w.onSurface = false;
    w.closed = false;
    w.paused = false;
    w.onPause = nullptr;
}
