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
#include "platform/render/DrawList.h"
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
    // The pixels themselves (ARGB, not blended), kept where sprites are scaled ahead of
    // drawing (see Impl::prescale).
    SDL_Surface* pixels = nullptr;
    SDL_Surface* greyPixels = nullptr;
    int w = 0, h = 0;
    bool missing = false;
};

// A sprite scaled to a size in output pixels.
struct ScaledKey {
    const Sprite* sprite;
    bool grey;
    int w, h;
    bool operator==(const ScaledKey&) const = default;
};

struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const {
        size_t h = std::hash<const void*>()(k.sprite);
        for (int v : {k.grey ? 1 : 0, k.w, k.h}) h = h * 1000003u ^ static_cast<size_t>(v);
        return h;
    }
};

struct ScaledCopy {
    SDL_Texture* texture = nullptr;
    long bytes = 0;
    long usedInFrame = 0;
};

// Scaled copies kept: past this many bytes or copies, those the last frame did not use
// are dropped (an image whose size is animated makes a copy a frame).
constexpr long kScaledBudget = 48l << 20;
constexpr size_t kScaledMost = 2000;

// Output pixels of a rect, placed as SDL's software renderer places a copy.
SDL_Rect PixelRect(const SDL_FRect& d) {
    return {static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)};
}

}  // namespace

struct UIRenderer::Impl {
    SDL_Renderer* r;
    float k = 1.0f;              // canvas to output
    float ox = 0.0f, oy = 0.0f;  // letterbox offset
    std::unordered_map<std::string, Sprite> sprites;
    std::unordered_map<std::string, SDL_Texture*> texts;

    // SDL's software renderer scales a copy from where the clip rectangle cuts it, so a
    // scaled image clipped to a changed area would come out a pixel off from the same
    // image drawn whole. There every scaled image is drawn from a copy scaled to its
    // output size ahead (the way that renderer scales an image at the edge of its
    // output), which a clip only cuts: a pixel's colour never depends on the clip.
    bool prescale = false;
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled;
    long scaledBytes = 0;
    long frameNumber = 0;

    explicit Impl(SDL_Renderer* renderer) : r(renderer) {
        if (!TTF_WasInit()) TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    }
    ~Impl() {
        DropKept();
        for (auto& [n, s] : sprites) {
            if (s.texture) SDL_DestroyTexture(s.texture);
            if (s.grey) SDL_DestroyTexture(s.grey);
            SDL_FreeSurface(s.pixels);
            SDL_FreeSurface(s.greyPixels);
        }
        for (auto& [k, t] : texts) SDL_DestroyTexture(t);
        for (auto& [k, c] : scaled) SDL_DestroyTexture(c.texture);
    }

    // A new frame is painted: scaled copies past their budget that the last frame did
    // not use are dropped.
    void NextFrame() {
        ++frameNumber;
        if (scaledBytes <= kScaledBudget && scaled.size() <= kScaledMost) return;
        for (auto it = scaled.begin(); it != scaled.end();) {
            if (it->second.usedInFrame >= frameNumber - 1) {
                ++it;
                continue;
            }
            SDL_DestroyTexture(it->second.texture);
            scaledBytes -= it->second.bytes;
            it = scaled.erase(it);
        }
    }

    // The sprite scaled to outW x outH output pixels (nearest pixel, as the software
    // renderer scales), made on first use.
    SDL_Texture* Scaled(const Sprite& sp, bool grey, int outW, int outH) {
        SDL_Surface* from = grey && sp.greyPixels ? sp.greyPixels : sp.pixels;
        if (!from) return nullptr;
        auto [it, made] = scaled.try_emplace(ScaledKey{&sp, from == sp.greyPixels, outW, outH});
        ScaledCopy& copy = it->second;
        copy.usedInFrame = frameNumber;
        if (!made) return copy.texture;
        copy.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, outW, outH);
        void* px = nullptr;
        int pitch = 0;
        if (copy.texture && SDL_LockTexture(copy.texture, nullptr, &px, &pitch) == 0) {
            SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(px, outW, outH, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
            const bool ok = to && SDL_BlitScaled(from, nullptr, to, nullptr) == 0;
            SDL_FreeSurface(to);
            SDL_UnlockTexture(copy.texture);
            if (!ok) {
                SDL_DestroyTexture(copy.texture);
                copy.texture = nullptr;
            }
        }
        if (copy.texture) {
            SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
            copy.bytes = static_cast<long>(outW) * outH * 4;
            scaledBytes += copy.bytes;
        }
        return copy.texture;
    }

    SDL_FRect ToOutput(const Rect& rc) const { return {ox + rc.x * k, oy + rc.y * k, rc.width * k, rc.height * k}; }

    // While an item is drawn (or only measured, paint off): the output pixels it covers,
    // a pixel wider all round for the edges of scaled and blended drawing.
    bool paint = true;
    SDL_Rect covered{0, 0, 0, 0};
    void Cover(const SDL_FRect& d) {
        SDL_Rect px{static_cast<int>(std::floor(d.x)) - 1, static_cast<int>(std::floor(d.y)) - 1, 0, 0};
        px.w = static_cast<int>(std::ceil(d.x + d.w)) + 1 - px.x;
        px.h = static_cast<int>(std::ceil(d.y + d.h)) + 1 - px.y;
        if (px.w <= 0 || px.h <= 0) return;
        if (covered.w <= 0 || covered.h <= 0)
            covered = px;
        else
            SDL_UnionRect(&covered, &px, &covered);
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
            if (prescale) s.greyPixels = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(g);
        }
        if (prescale) s.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        for (SDL_Surface* p : {s.pixels, s.greyPixels})
            if (p) SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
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

    void DrawImage(const DrawItem& img) {
        const bool grey = img.grey || img.disabledLook;
        float alpha = img.alpha * (img.disabledLook ? kDisabledAlpha : 1.0f);
        Color c = grey ? Greyed(img.color) : img.color;
        SDL_FRect d = ToOutput(img.rect);
        if (d.w <= 0 || d.h <= 0) return;
        // Fills and fitting stay inside the rect; a placeholder's name may run out of it.
        Cover(d);
        SDL_Texture* tex = nullptr;
        const Sprite* sprite = nullptr;
        int tw = 1, th = 1;
        if (!img.sprite.empty()) {
            Sprite& sp = LoadSprite(img.sprite);
            sprite = &sp;
            if (sp.missing) {
                DrawPlaceholder(img.sprite, d, alpha);
                return;
            }
            if (!paint) return;
            tex = grey && sp.grey ? sp.grey : sp.texture;
            tw = sp.w;
            th = sp.h;
            if (img.preserveAspect && tw > 0 && th > 0) {
                float fit = std::min(d.w / tw, d.h / th);
                float w = tw * fit, h = th * fit;
                d = {d.x + (d.w - w) * 0.5f, d.y + (d.h - h) * 0.5f, w, h};
            }
        }
        float f = img.fillMethod == FillMethod::None ? 1.0f : img.fillAmount;
        if (f <= 0.0f || !paint) return;
        const SDL_FRect full = d;  // before a fill cuts it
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
        if (!prescale) {
            const SDL_Rect isrc{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                                std::max(1, static_cast<int>(std::lround(src.w))),
                                std::max(1, static_cast<int>(std::lround(src.h)))};
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            SDL_RenderCopyF(r, tex, &isrc, &d);
            return;
        }
        // The sprite at its drawn size, a fill cutting its part out of that.
        const SDL_Rect at = PixelRect(full);
        SDL_Rect out = PixelRect(d);
        if (at.w <= 0 || at.h <= 0 || out.w <= 0 || out.h <= 0) return;
        if (at.w != tw || at.h != th) {
            tex = Scaled(*sprite, grey, at.w, at.h);
            if (!tex) return;
        }
        SDL_Rect isrc{std::clamp(out.x - at.x, 0, at.w), std::clamp(out.y - at.y, 0, at.h), 0, 0};
        isrc.w = out.w = std::min(out.w, at.w - isrc.x);
        isrc.h = out.h = std::min(out.h, at.h - isrc.y);
        if (out.w <= 0 || out.h <= 0) return;
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        SDL_RenderCopy(r, tex, &isrc, &out);
    }

    void DrawPlaceholder(const std::string& name, SDL_FRect d, float alpha) {
        if (paint) {
            SetDrawColor(Color::Rgb8(90, 40, 90, 200), alpha);
            SDL_RenderFillRectF(r, &d);
            SetDrawColor(Color::Rgb8(235, 120, 235), alpha);
            SDL_RenderDrawRectF(r, &d);
        }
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

    // Draws runs in d (output pixels), aligned, as they are laid out at `scale` output
    // pixels per unit of the runs' sizes: lines are broken and placed with the font sizes
    // and widths they are drawn with, so no line runs out of the box.
    void DrawRuns(const std::vector<TextRun>& runs, SDL_FRect d, int basePx, TextAlign align, bool wrap, float scale) {
        if (!(scale > 0.0f)) return;
        std::vector<TextLine> lines = TextLayout::Break(runs, basePx, wrap, d.w / scale, scale);
        int total = 0;
        for (const TextLine& line : lines) total += line.drawnHeight;
        int col = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
        float y = d.y + (row == 0 ? 0.0f : row == 1 ? (d.h - total) * 0.5f : d.h - total);
        for (const TextLine& line : lines) {
            const int lw = line.drawnWidth;
            float x = d.x + (col == 0 ? 0.0f : col == 1 ? (d.w - lw) * 0.5f : d.w - lw);
            for (const TextPiece& p : line.pieces) {
                if (!p.space) {
                    int w = 0, h = 0;
                    SDL_Texture* tex = TextTexture(p.text, p.px, p.style->bold, p.style->italic, &w, &h);
                    if (tex) {
                        Color c = p.style->color;
                        SDL_SetTextureColorMod(tex, Channel(c.r), Channel(c.g), Channel(c.b));
                        SDL_SetTextureAlphaMod(tex, Channel(c.a));
                        SDL_FRect dst{std::round(x), std::round(y + (line.drawnHeight - h)), static_cast<float>(w),
                                      static_cast<float>(h)};
                        Cover(dst);
                        if (paint) SDL_RenderCopyF(r, tex, nullptr, &dst);
                    }
                }
                x += p.drawnWidth;
            }
            y += line.drawnHeight;
        }
    }

    void DrawText(const DrawItem& t) {
        if (t.text.empty()) return;
        // Fitted in the label's own units: an animated scale shrinks the drawing, not the fit.
        const float sx = t.scale.x > 0.0f ? t.scale.x : 1.0f, sy = t.scale.y > 0.0f ? t.scale.y : 1.0f;
        const TextLayout::Fit fit{t.text, t.color, t.fontSize, t.minFontSize, t.bestFit, t.bold, t.wrap};
        const int px = TextLayout::FittedSize(fit, {t.rect.width / sx, t.rect.height / sy}, k * sy);
        std::vector<TextRun> runs = RichText::Parse(t.text, t.color, px);
        for (TextRun& run : runs) {
            if (t.disabledLook) run.color = Greyed(run.color);
            run.color.a *= t.alpha * (t.disabledLook ? kDisabledAlpha : 1.0f);
            run.bold = run.bold || t.bold;
        }
        DrawRuns(runs, ToOutput(t.rect), px, t.alignment, t.wrap, k * t.scale.y);
    }

    void SetOutput(int outW, int outH) {
        k = std::min(outW / Canvas::kWidth, outH / Canvas::kHeight);
        ox = (outW - Canvas::kWidth * k) * 0.5f;
        oy = (outH - Canvas::kHeight * k) * 0.5f;
    }

    SDL_Rect ClipOf(const DrawItem& item) const {
        SDL_FRect c = ToOutput(item.clip);
        return {static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)), static_cast<int>(std::ceil(c.w)),
                static_cast<int>(std::ceil(c.h))};
    }

    // Draws the item clipped to its masks (and to `within` when given); the pixels it
    // covers, inside its masks, go to *bounds. With paint off it is only measured.
    void DrawItemAt(const DrawItem& item, const SDL_Rect* within, SDL_Rect* bounds) {
        SDL_Rect clip = ClipOf(item);
        if (bounds) *bounds = {0, 0, 0, 0};
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_Rect drawn = clip;
        if (within && !SDL_IntersectRect(&clip, within, &drawn)) return;
        if (paint) SDL_RenderSetClipRect(r, &drawn);
        covered = {0, 0, 0, 0};
        if (item.kind == DrawItem::Kind::Image)
            DrawImage(item);
        else
            DrawText(item);
        if (bounds && !SDL_IntersectRect(&covered, &clip, bounds)) *bounds = {0, 0, 0, 0};
    }

    // The whole frame, onto a cleared output.
    void Raster(const DrawList& list, int outW, int outH, std::vector<SDL_Rect>* bounds) {
        SetOutput(outW, outH);
        paint = true;
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (bounds) bounds->assign(list.items().size(), SDL_Rect{0, 0, 0, 0});
        for (size_t i = 0; i < list.items().size(); ++i)
            DrawItemAt(list.items()[i], nullptr, bounds ? &(*bounds)[i] : nullptr);
        SDL_RenderSetClipRect(r, nullptr);
    }

    // The frame last drawn, the output size it was drawn at and each item's pixels.
    DrawList shown, next;
    int shownW = -1, shownH = -1;
    std::vector<SDL_Rect> shownBounds, nextBounds;

    // Redrawing only what changed: a changed frame clears and draws again only the
    // changed areas, from every item that reaches into them (clipping leaves each pixel
    // as a whole draw makes it). Where the output keeps its pixels (a software renderer
    // drawing on a surface, such as the window's) they are drawn on it in place, and
    // DrawnAreas names them. A GL back buffer is not kept between frames, so there the
    // frame is drawn into a texture that is, and the texture is copied whole onto the
    // output; whole frames go the same way, so every frame shown, and every screenshot,
    // comes out of one drawing path.
    enum class Keep { None, Texture, Output };
    Keep keep = Keep::None;
    SDL_Texture* kept = nullptr;
    int keptW = 0, keptH = 0;
    bool keptValid = false;  // the kept texture (or the output) holds the frame `shown`
    std::vector<SDL_Rect> drawnAreas;

    void DropKept() {
        if (kept) SDL_DestroyTexture(kept);
        kept = nullptr;
        keptValid = false;
    }

    bool EnsureKept(int outW, int outH) {
        if (kept && keptW == outW && keptH == outH) return true;
        DropKept();
        kept = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW, outH);
        if (!kept) {
            Log::Warning(std::string("Frames are drawn whole: no frame texture (") + SDL_GetError() + ")");
            keep = Keep::None;
            return false;
        }
        SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept, SDL_ScaleModeNearest);
        keptW = outW;
        keptH = outH;
        return true;
    }

    // Draws into the kept frame, then shows it; false (nothing shown) when the renderer
    // refuses the texture as a target.
    template <class F>
    bool IntoKept(F&& draw) {
        if (SDL_SetRenderTarget(r, kept) != 0) {
            Log::Warning(std::string("Frames are drawn whole: ") + SDL_GetError());
            keep = Keep::None;
            DropKept();
            return false;
        }
        draw();
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        return SDL_RenderCopy(r, kept, nullptr, nullptr) == 0;
    }

    // The whole frame: into the kept texture when there is one, else onto the output.
    void DrawWhole(int outW, int outH) {
        drawnAreas.assign(1, SDL_Rect{0, 0, outW, outH});
        if (keep == Keep::Texture && EnsureKept(outW, outH) &&
            IntoKept([&] { Raster(next, outW, outH, &nextBounds); })) {
            keptValid = true;
            return;
        }
        Raster(next, outW, outH, &nextBounds);
        keptValid = keep == Keep::Output;
    }

    // The areas of the output that differ between the shown list and the next one,
    // with nextBounds filled in; false when the whole frame is better drawn again.
    bool ChangedAreas(int outW, int outH, std::vector<SDL_Rect>* areas) {
        const std::vector<DrawItem>& a = shown.items();
        const std::vector<DrawItem>& b = next.items();
        const size_t n = a.size(), m = b.size();
        size_t head = 0, tail = 0;
        while (head < n && head < m && a[head] == b[head]) ++head;
        while (tail < n - head && tail < m - head && a[n - 1 - tail] == b[m - 1 - tail]) ++tail;
        nextBounds.assign(m, SDL_Rect{0, 0, 0, 0});
        for (size_t i = 0; i < head; ++i) nextBounds[i] = shownBounds[i];
        for (size_t i = 0; i < tail; ++i) nextBounds[m - 1 - i] = shownBounds[n - 1 - i];
        std::vector<SDL_Rect> dirty;
        SetOutput(outW, outH);
        paint = false;
        auto measure = [&](size_t j) {
            DrawItemAt(b[j], nullptr, &nextBounds[j]);
            dirty.push_back(nextBounds[j]);
        };
        if (n == m) {
            // Same length: items that differ are paired in place.
            for (size_t i = head; i < n - tail; ++i) {
                if (a[i] == b[i]) {
                    nextBounds[i] = shownBounds[i];
                } else {
                    dirty.push_back(shownBounds[i]);
                    measure(i);
                }
            }
        } else {
            for (size_t i = head; i < n - tail; ++i) dirty.push_back(shownBounds[i]);
            for (size_t j = head; j < m - tail; ++j) measure(j);
        }
        paint = true;
        const SDL_Rect screen{0, 0, outW, outH};
        areas->clear();
        for (SDL_Rect d : dirty) {
            SDL_Rect on;
            if (SDL_IntersectRect(&d, &screen, &on)) areas->push_back(on);
        }
        // Overlapping areas are joined, so each pixel is redrawn once.
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < areas->size() && !joined; ++i)
                for (size_t j = i + 1; j < areas->size() && !joined; ++j)
                    if (SDL_HasIntersection(&(*areas)[i], &(*areas)[j])) {
                        SDL_UnionRect(&(*areas)[i], &(*areas)[j], &(*areas)[i]);
                        areas->erase(areas->begin() + static_cast<std::ptrdiff_t>(j));
                        joined = true;
                    }
        }
        long area = 0;
        for (const SDL_Rect& d : *areas) area += static_cast<long>(d.w) * d.h;
        return area * 2 < static_cast<long>(outW) * outH;
    }

    // Clears and draws again the given areas of the frame `next`.
    void Redraw(const std::vector<SDL_Rect>& areas) {
        const std::vector<DrawItem>& b = next.items();
        for (const SDL_Rect& area : areas) {
            SDL_RenderSetClipRect(r, &area);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderFillRect(r, &area);
            for (size_t j = 0; j < b.size(); ++j)
                if (SDL_HasIntersection(&nextBounds[j], &area)) DrawItemAt(b[j], &area, nullptr);
        }
        SDL_RenderSetClipRect(r, nullptr);
    }

    void DrawChanged(int outW, int outH) {
        std::vector<SDL_Rect>& areas = changedAreas;
        if (!keptValid || !ChangedAreas(outW, outH, &areas)) {
            DrawWhole(outW, outH);
            return;
        }
        if (keep == Keep::Output) {
            Redraw(areas);
            drawnAreas = areas;
            return;
        }
        if (IntoKept([&] { Redraw(areas); }))
            drawnAreas.assign(1, SDL_Rect{0, 0, outW, outH});
        else
            DrawWhole(outW, outH);
    }
    std::vector<SDL_Rect> changedAreas;  // reused, so a changed frame like the last allocates nothing

    void Remember(int outW, int outH) {
        std::swap(shown, next);
        std::swap(shownBounds, nextBounds);
        shownW = outW;
        shownH = outH;
    }

    void Draw(int outW, int outH) {
        next.Capture();
        NextFrame();
        DrawWhole(outW, outH);
        Remember(outW, outH);
    }

    bool DrawIfChanged(int outW, int outH) {
        next.Capture();
        if (outW == shownW && outH == shownH && next == shown) {
            drawnAreas.clear();
            return false;
        }
        NextFrame();
        if (keep == Keep::None || outW != shownW || outH != shownH)
            DrawWhole(outW, outH);
        else
            DrawChanged(outW, outH);
        Remember(outW, outH);
        return true;
    }
};

UIRenderer::UIRenderer(SDL_Renderer* renderer, Redraw redraw) : impl_(std::make_unique<Impl>(renderer)) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
    impl_->prescale = software;
    if (redraw != Redraw::Whole) impl_->keep = software ? Impl::Keep::Output : Impl::Keep::Texture;
}
UIRenderer::~UIRenderer() = default;

void UIRenderer::Draw(int outputWidth, int outputHeight) { impl_->Draw(outputWidth, outputHeight); }

bool UIRenderer::DrawIfChanged(int outputWidth, int outputHeight) {
    return impl_->DrawIfChanged(outputWidth, outputHeight);
}

const std::vector<SDL_Rect>& UIRenderer::DrawnAreas() const { return impl_->drawnAreas; }

std::string UIRenderer::FontPath(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    if (auto p = Resources::FullPath(std::string("Fonts/") + file, {""})) {
        if (std::filesystem::is_regular_file(*p)) return *p;
    }
    return std::string("/usr/share/fonts/truetype/dejavu/") + file;
}
