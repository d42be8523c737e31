#include "platform/render/UIRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/render/TextLayout.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWalk.h"

namespace {

// Names already reported missing, for the whole process (reset between tests).
std::set<std::string>& ReportedMissing() {
    static std::set<std::string> names;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        EngineHooks::AddResetHook([] {
            names.clear();
            hooked = false;
        });
    }
    return names;
}

void ReportMissingOnce(const std::string& name, const std::string& why) {
    if (ReportedMissing().insert(name).second) Log::Warning("Missing sprite \"" + name + "\"" + why);
}

Uint8 Channel(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

// A control that cannot be pressed is drawn greyed at this share of its alpha.
constexpr float kDisabledAlpha = 0.45f;

Color Greyed(Color c) {
    float l = 0.30f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {l, l, l, c.a};
}

SDL_Surface* GreyCopy(SDL_Surface* src) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;
            Uint8 l = static_cast<Uint8>((p[0] * 30 + p[1] * 59 + p[2] * 11) / 100);
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

struct Sprite {
    SDL_Texture* texture = nullptr;
    SDL_Texture* grey = nullptr;
    int w = 0, h = 0;
    bool missing = false;
};

}  // namespace

struct UIRenderer::Impl {
    SDL_Renderer* r;
    float k = 1.0f;             // canvas to output
    float ox = 0.0f, oy = 0.0f; // letterbox offset
    std::unordered_map<std::string, Sprite> sprites;
    std::unordered_map<std::string, SDL_Texture*> texts;

    explicit Impl(SDL_Renderer* renderer) : r(renderer) {
        if (!TTF_WasInit()) TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    }
    ~Impl() {
        for (auto& [n, s] : sprites) {
            if (s.texture) SDL_DestroyTexture(s.texture);
            if (s.grey) SDL_DestroyTexture(s.grey);
        }
        for (auto& [k, t] : texts) SDL_DestroyTexture(t);
    }

    SDL_FRect ToOutput(const Rect& rc) const {
        return {ox + rc.x * k, oy + rc.y * k, rc.width * k, rc.height * k};
    }

    Sprite& LoadSprite(const std::string& name) {
        auto it = sprites.find(name);
        if (it != sprites.end()) return it->second;
        Sprite& s = sprites[name];
        std::optional<std::string> path = Resources::FullPath(name, {".png"});
        if (!path || !std::filesystem::is_regular_file(*path)) path = Resources::FullPath("Sprites/" + name, {".png"});
        if (!path || !std::filesystem::is_regular_file(*path)) {
            s.missing = true;
            ReportMissingOnce(name, "");
            return s;
        }
        SDL_Surface* surface = IMG_Load(path->c_str());
        if (!surface) {
            s.missing = true;
            ReportMissingOnce(name, std::string(": ") + IMG_GetError());
            return s;
        }
        s.w = surface->w;
        s.h = surface->h;
        s.texture = SDL_CreateTextureFromSurface(r, surface);
        if (SDL_Surface* g = GreyCopy(surface)) {
            s.grey = SDL_CreateTextureFromSurface(r, g);
            SDL_FreeSurface(g);
        }
        SDL_FreeSurface(surface);
        if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        if (s.grey) SDL_SetTextureBlendMode(s.grey, SDL_BLENDMODE_BLEND);
        if (!s.texture) {
            s.missing = true;
            ReportMissingOnce(name, std::string(": ") + SDL_GetError());
        }
        return s;
    }

    void SetDrawColor(Color c, float alpha) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha));
    }

    // Radial fill as a fan from the centre, clockwise from the top (origin 0).
    void DrawRadial(SDL_Texture* tex, SDL_FRect d, float fill, bool clockwise, SDL_Color col) {
        const int steps = 48;
        int n = std::max(1, static_cast<int>(std::ceil(fill * steps)));
        float cx = d.x + d.w * 0.5f, cy = d.y + d.h * 0.5f;
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        v.push_back({{cx, cy}, col, {0.5f, 0.5f}});
        for (int i = 0; i <= n; ++i) {
            float a = fill * 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(n);
            float sx = std::sin(a) * (clockwise ? 1.0f : -1.0f), sy = -std::cos(a);
            float tx = std::abs(sx) > 1e-6f ? 0.5f / std::abs(sx) : 1e9f;
            float ty = std::abs(sy) > 1e-6f ? 0.5f / std::abs(sy) : 1e9f;
            float t = std::min(tx, ty);
            float u = 0.5f + sx * t, w = 0.5f + sy * t;
            v.push_back({{d.x + u * d.w, d.y + w * d.h}, col, {u, w}});
            if (i > 0) {
                idx.push_back(0);
                idx.push_back(i);
                idx.push_back(i + 1);
            }
        }
        SDL_RenderGeometry(r, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    }

    void DrawImage(const Image& img, const UIWalkState& s) {
        const bool grey = img.grey || s.disabledLook;
        float alpha = s.alpha * (s.disabledLook ? kDisabledAlpha : 1.0f);
        Color c = grey ? Greyed(img.color) : img.color;
        SDL_FRect d = ToOutput(s.rect);
        if (d.w <= 0 || d.h <= 0) return;
        SDL_Texture* tex = nullptr;
        int tw = 1, th = 1;
        if (!img.sprite.empty()) {
            Sprite& sp = LoadSprite(img.sprite);
            if (sp.missing) {
                DrawPlaceholder(img.sprite, d, alpha);
                return;
            }
            tex = grey && sp.grey ? sp.grey : sp.texture;
            tw = sp.w;
            th = sp.h;
            if (img.preserveAspect && tw > 0 && th > 0) {
                float fit = std::min(d.w / tw, d.h / th);
                float w = tw * fit, h = th * fit;
                d = {d.x + (d.w - w) * 0.5f, d.y + (d.h - h) * 0.5f, w, h};
            }
        }
        float f = img.fillMethod == FillMethod::None ? 1.0f : img.fillAmount();
        if (f <= 0.0f) return;
        SDL_Color col{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
        if (img.fillMethod == FillMethod::Radial && f < 1.0f) {
            DrawRadial(tex, d, f, img.fillOrigin == 0, col);
            return;
        }
        SDL_FRect src{0, 0, static_cast<float>(tw), static_cast<float>(th)};
        if (f < 1.0f && img.fillMethod == FillMethod::Horizontal) {
            if (img.fillOrigin == 1) {
                d.x += d.w * (1 - f);
                src.x += src.w * (1 - f);
            }
            d.w *= f;
            src.w *= f;
        } else if (f < 1.0f && img.fillMethod == FillMethod::Vertical) {
            if (img.fillOrigin == 0) {  // from the bottom
                d.y += d.h * (1 - f);
                src.y += src.h * (1 - f);
            }
            d.h *= f;
            src.h *= f;
        }
        if (!tex) {
            SetDrawColor(c, alpha);
            SDL_RenderFillRectF(r, &d);
            return;
        }
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        SDL_Rect isrc{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                      std::max(1, static_cast<int>(std::lround(src.w))), std::max(1, static_cast<int>(std::lround(src.h)))};
        SDL_RenderCopyF(r, tex, &isrc, &d);
    }

    void DrawPlaceholder(const std::string& name, SDL_FRect d, float alpha) {
        SetDrawColor(Color::Rgb8(90, 40, 90, 200), alpha);
        SDL_RenderFillRectF(r, &d);
        SetDrawColor(Color::Rgb8(235, 120, 235), alpha);
        SDL_RenderDrawRectF(r, &d);
        int px = static_cast<int>(std::clamp(d.h * 0.22f, 9.0f, 18.0f));
        TextRun run;
        run.text = name;
        run.color = Color::Rgb8(255, 220, 255).WithAlpha(alpha);
        run.size = px;
        DrawRuns({run}, d, px, TextAlign::MiddleCenter, true, 1.0f);
    }

    SDL_Texture* TextTexture(const std::string& text, int px, bool bold, bool italic, int* w, int* h) {
        std::string key = text;
        key += '\x1f';
        key += std::to_string(px);
        key += bold ? 'b' : '-';
        key += italic ? 'i' : '-';
        auto it = texts.find(key);
        if (it == texts.end()) {
            if (texts.size() > 4000) {
                for (auto& [k2, t] : texts) SDL_DestroyTexture(t);
                texts.clear();
            }
            SDL_Texture* tex = nullptr;
            if (TTF_Font* font = TextLayout::Font(px, bold)) {
                TTF_SetFontStyle(font, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                    tex = SDL_CreateTextureFromSurface(r, s);
                    SDL_FreeSurface(s);
                    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                }
            }
            it = texts.emplace(key, tex).first;
        }
        if (it->second) SDL_QueryTexture(it->second, nullptr, nullptr, w, h);
        return it->second;
    }

    // Draws runs in d (output pixels), aligned. Lines are broken in canvas units
    // (sizes and width divided by `scale`), so a label wraps the same way at every
    // window size and as the test driver measures it; each line is then measured and
    // drawn at output size.
    void DrawRuns(const std::vector<TextRun>& runs, SDL_FRect d, int basePx, TextAlign align, bool wrap,
                  float scale) {
        std::vector<TextLine> lines = TextLayout::Break(runs, basePx, wrap, d.w / scale);
        auto pxOf = [&](const TextRun& run) {
            return std::max(1, static_cast<int>(std::lround((run.size > 0 ? run.size : basePx) * scale)));
        };
        struct Drawn {
            std::vector<int> widths;
            int w = 0, h = 0;
        };
        std::vector<Drawn> drawn(lines.size());
        int total = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            Drawn& out = drawn[i];
            for (const TextPiece& p : lines[i].pieces) {
                const int px = pxOf(*p.style);
                int w = 0, h = 0;
                if (TTF_Font* font = TextLayout::Font(px, p.style->bold)) {
                    TTF_SetFontStyle(font, p.style->italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
                    TTF_SizeUTF8(font, p.text.c_str(), &w, &h);
                    h = std::max(h, TTF_FontLineSkip(font));
                } else {
                    return;
                }
                out.widths.push_back(w);
                out.w += w;
                out.h = std::max(out.h, h);
            }
            if (lines[i].pieces.empty()) out.h = static_cast<int>(std::lround(lines[i].height * scale));
            total += out.h;
        }
        int col = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
        float y = d.y + (row == 0 ? 0.0f : row == 1 ? (d.h - total) * 0.5f : d.h - total);
        for (size_t i = 0; i < lines.size(); ++i) {
            const Drawn& out = drawn[i];
            float x = d.x + (col == 0 ? 0.0f : col == 1 ? (d.w - out.w) * 0.5f : d.w - out.w);
            for (size_t k = 0; k < lines[i].pieces.size(); ++k) {
                const TextPiece& p = lines[i].pieces[k];
                if (!p.space) {
                    int w = 0, h = 0;
                    SDL_Texture* tex = TextTexture(p.text, pxOf(*p.style), p.style->bold, p.style->italic, &w, &h);
                    if (tex) {
                        Color c = p.style->color;
                        SDL_SetTextureColorMod(tex, Channel(c.r), Channel(c.g), Channel(c.b));
                        SDL_SetTextureAlphaMod(tex, Channel(c.a));
                        SDL_FRect dst{std::round(x), std::round(y + (out.h - h)), static_cast<float>(w), static_cast<float>(h)};
                        SDL_RenderCopyF(r, tex, nullptr, &dst);
                    }
                }
                x += out.widths[k];
            }
            y += out.h;
        }
    }

    void DrawText(const Text& t, const UIWalkState& s) {
        if (t.text().empty()) return;
        // Fitted in the label's own units: an animated scale shrinks the drawing, not the fit.
        const float sx = s.scale.x > 0.0f ? s.scale.x : 1.0f, sy = s.scale.y > 0.0f ? s.scale.y : 1.0f;
        const int px = TextLayout::FittedSize(t, {s.rect.width / sx, s.rect.height / sy});
        std::vector<TextRun> runs = RichText::Parse(t.text(), t.color, px);
        for (TextRun& run : runs) {
            if (s.disabledLook) run.color = Greyed(run.color);
            run.color.a *= s.alpha * (s.disabledLook ? kDisabledAlpha : 1.0f);
            run.bold = run.bold || t.bold;
        }
        DrawRuns(runs, ToOutput(s.rect), px, t.alignment, t.wrap, k * s.scale.y);
    }

    void Draw(int outW, int outH) {
        k = std::min(outW / Canvas::kWidth, outH / Canvas::kHeight);
        ox = (outW - Canvas::kWidth * k) * 0.5f;
        oy = (outH - Canvas::kHeight * k) * 0.5f;
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        LayoutGroup::RebuildAll();
        UIWalk::ForEach([&](const UIWalkState& s) {
            if (s.alpha <= 0.0f) return;
            SDL_FRect c = ToOutput(s.clip);
            SDL_Rect clip{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                          static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
            if (clip.w <= 0 || clip.h <= 0) return;
            SDL_RenderSetClipRect(r, &clip);
            for (Component* comp : s.object->components()) {
                if (!comp->enabled()) continue;
                if (auto* img = dynamic_cast<Image*>(comp)) DrawImage(*img, s);
                else if (auto* txt = dynamic_cast<Text*>(comp)) DrawText(*txt, s);
            }
        });
        SDL_RenderSetClipRect(r, nullptr);
    }
};

UIRenderer::UIRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>(renderer)) {}
UIRenderer::~UIRenderer() = default;

void UIRenderer::Draw(int outputWidth, int outputHeight) { impl_->Draw(outputWidth, outputHeight); }

std::string UIRenderer::FontPath(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    if (auto p = Resources::FullPath(std::string("Fonts/") + file, {""})) {
        if (std::filesystem::is_regular_file(*p)) return *p;
    }
    return std::string("/usr/share/fonts/truetype/dejavu/") + file;
}
