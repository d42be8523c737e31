/*
 * Builds small UI trees, draws them through UIRenderer into a memory surface and checks single
 * pixels, counts of lit pixels or whole frames. Frame owns the surface, the software renderer and
 * the UIRenderer, and a test reads its pixels only after a draw has been presented. DataDir
 * supplies sprite files and points Resources at them, so it is created before the first draw. For
 * redraws of changed areas, one long-lived Frame is updated after each change and compared with a
 * fresh Frame drawn whole. The screenshot test goes through a PNG file instead and reads it back.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/Screenshot.h"
#include "platform/render/UIRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {

// Alpha is left out, so comparisons of frames look at colour alone.
struct Pixel {
    int r, g, b;
};

// Renders the UI at canvas size (one pixel per canvas unit) into a memory surface.
class Frame {
public:
    // The order matters: the software renderer draws into the surface, and the UIRenderer draws
    // through that renderer. RGBA32 puts the bytes in memory as r, g, b, a on either byte order,
    // which At relies on.
    explicit Frame(UIRenderer::Redraw redraw = UIRenderer::Redraw::ChangedAreas) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ui_ = std::make_unique<UIRenderer>(renderer_, redraw);
    }
    ~Frame() {
        // Members are destroyed only after this body has run, so without the reset ui_ would
        // outlive the renderer it was given. The rest goes in the reverse order of creation.
        ui_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Draw() {
        ui_->Draw(720, 1280);
        // SDL may hold draw commands back in a batch. Presenting flushes them to the surface, so
        // At must not be used before this.
        SDL_RenderPresent(renderer_);
    }
    bool DrawIfChanged() {
        // On false nothing is presented and the surface keeps its pixels, marks made by Paint
        // included.
        if (!ui_->DrawIfChanged(720, 1280)) return false;
        SDL_RenderPresent(renderer_);
        return true;
    }
    // Writes straight to the surface, past the renderer. The UIRenderer knows nothing of it, so a
    // mark stays until something is drawn over that place.
    void Paint(int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Rect rc{x, y, w, h};
        SDL_FillRect(surface_, &rc, SDL_MapRGBA(surface_->format, r, g, b, 255));
    }
    // Where the two frames differ, as "x,y" of the first differing pixel; empty when alike.
    std::string FirstDifference(const Frame& other) const {
        // The scan goes row by row from the top, so the pixel reported is the leftmost one in the
        // highest row that differs.
        for (int y = 0; y < 1280; ++y)
            for (int x = 0; x < 720; ++x) {
                Pixel a = At(x, y), b = other.At(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) return std::to_string(x) + "," + std::to_string(y);
            }
        return "";
    }
    // Coordinates are not checked, so x must stay within 0 to 719 and y within 0 to 1279. Rows are
    // pitch bytes apart and pixels 4 bytes: with a pitch of 2880, pixel (10, 2) starts at byte 2 *
    // 2880 + 40 = 5800.
    Pixel At(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // The area excludes its right and bottom edges. A pixel counts when its channels add up to
    // more than 60, so very dark pixels such as (20, 20, 20) are passed over.
    int CountNonBlack(int x, int y, int w, int h) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                Pixel p = At(i, j);
                if (p.r + p.g + p.b > 60) ++n;
            }
        return n;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<UIRenderer> ui_;
};

// Makes each change in turn; the frame redrawn in its changed areas must be, pixel for
// pixel, the same frame drawn whole.
void ExpectEachRedrawnAsAWholeFrame(const std::vector<std::function<void()>>& changes) {
    Frame partial(UIRenderer::Redraw::ChangedAreas);
    // The first frame has nothing to be compared with and must be drawn. It is the base on which
    // the later partial redraws build.
    ASSERT_TRUE(partial.DrawIfChanged());
    int step = 0;
    for (const auto& change : changes) {
        change();
        ++step;
        // A change that goes unnoticed ends the helper here, because a failed ASSERT returns from
        // the function. It does not end the calling test.
        ASSERT_TRUE(partial.DrawIfChanged()) << "change " << step;
        // A new renderer for each step has no earlier frame to lean on. The partial one keeps its
        // surface through all the steps, so a pixel left stale by one change also shows in the
        // comparisons after it.
        Frame whole(UIRenderer::Redraw::Whole);
        whole.Draw();
        EXPECT_EQ(partial.FirstDifference(whole), "") << "after change " << step;
    }
}

// A data folder with a 4x4 sprite of a solid colour and a 7x5 one of many.
struct DataDir {
    // The process id in the name keeps test processes that run side by side apart. Within one
    // process the path is the same each time, so two of these must not be alive together.
    std::filesystem::path root;
    DataDir() {
        root = std::filesystem::temp_directory_path() / ("ui-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Sprites");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
        IMG_SavePNG(s, (root / "Sprites" / "red.png").c_str());
        SDL_FreeSurface(s);
        // One of a different colour at each pixel, so that a pixel sampled off shows.
        s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                SDL_Rect px{x, y, 1, 1};
                // The largest values still fit a byte: red 180 at x = 6 and green 200 at y = 4.
                // Pixel (2, 1), for example, is (60, 50, 195). The middle column is half
                // transparent, so blending is tested along with sampling.
                SDL_FillRect(s, &px, SDL_MapRGBA(s->format, 30 * x, 50 * y, 255 - 30 * x, x == 3 ? 128 : 255));
            }
        IMG_SavePNG(s, (root / "Sprites" / "pattern.png").c_str());
        SDL_FreeSurface(s);
        Resources::SetRoot(root.string());
    }
    ~DataDir() { std::filesystem::remove_all(root); }
};

}  // namespace

TEST(UIRenderer, SpritesTintGreyAndFill) {
    DataDir data;
    GameObject* root = UIFactory::CreateCanvas("Root");
    UIFactory::CreateImage("Plain", root, {0, 0, 100, 100}, "", Color::Rgb8(0, 0, 255));
    UIFactory::CreateImage("Red", root, {100, 0, 100, 100}, "red");
    UIFactory::CreateImage("Grey", root, {200, 0, 100, 100}, "red")->grey = true;
    Image* bar = UIFactory::CreateImage("Bar", root, {300, 0, 100, 100}, "", Color::Rgb8(0, 255, 0));
    bar->fillMethod = FillMethod::Horizontal;
    // A quarter of the 100 wide bar reaches from x = 300 to 325. The checks below look at 310,
    // inside it, and at 360, outside it.
    bar->SetFillAmount(0.25f);
    Image* radial = UIFactory::CreateImage("Radial", root, {400, 0, 100, 100}, "", Color::White());
    radial->fillMethod = FillMethod::Radial;
    radial->SetFillAmount(0.25f);  // the top-right quarter, clockwise from the top
    Image* off = UIFactory::CreateImage("Off", root, {500, 0, 100, 100}, "", Color::White());
    off->SetEnabled(false);

    Frame f;
    f.Draw();
    EXPECT_EQ(f.At(50, 50).b, 255);
    Pixel red = f.At(150, 50);
    EXPECT_EQ(red.r, 200);
    EXPECT_EQ(red.g, 40);
    Pixel grey = f.At(250, 50);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // Equal channels alone would also hold for black, so the brightness is checked too.
    EXPECT_GT(grey.r, 40);
    EXPECT_EQ(f.At(310, 50).g, 255);  // filled quarter
    EXPECT_EQ(f.At(360, 50).g, 0);    // the rest is empty
    // The centre of the radial image is (450, 50), so (475, 25) lies in its top right quarter and
    // (425, 75) in the opposite one.
    EXPECT_GT(f.At(475, 25).r, 200);
    EXPECT_EQ(f.At(425, 75).r, 0);
    EXPECT_EQ(f.At(550, 50).r, 0);  // a disabled image draws nothing
}

TEST(UIRenderer, MissingSpriteDrawsAPlaceholderAndLogsOncePerName) {
    DataDir data;
    std::vector<std::string> warnings;
    // The listener holds a reference to the local warnings, so it has to be removed before the
    // test returns.
    int id = Log::AddListener([&](LogLevel level, const std::string& m, const std::string&) {
        if (level == LogLevel::Warning) warnings.push_back(m);
    });
    GameObject* root = UIFactory::CreateCanvas("Root");
    UIFactory::CreateImage("A", root, {0, 0, 200, 100}, "Icons/sword");
    UIFactory::CreateImage("B", root, {0, 200, 200, 100}, "Icons/sword");
    UIFactory::CreateImage("C", root, {0, 400, 200, 100}, "Icons/shield");
    {
        Frame f;
        f.Draw();
        f.Draw();
        Pixel p = f.At(2, 50);  // inside the box, clear of the name
        EXPECT_GT(p.r, 60);
        EXPECT_GT(p.b, 60);
        EXPECT_LT(p.g, p.r);
        // B shares its missing name with A, which is warned about only once, yet it must still get
        // a placeholder. More than 10000 of its 20000 pixels have to be lit.
        EXPECT_GT(f.CountNonBlack(0, 200, 200, 100), 200 * 100 / 2);
    }
    Frame again;  // a new renderer does not report the same name again
    again.Draw();
    // Removed before the ASSERT below, which would return at once on failure and leave the
    // listener behind with a dangling reference.
    Log::RemoveListener(id);
    // Three images drawn three times over two renderers give two warnings, one for each distinct
    // name, in the order in which the images were created.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Icons/sword"), std::string::npos);
    EXPECT_NE(warnings[1].find("Icons/shield"), std::string::npos);
}

TEST(UIRenderer, LabelsDrawInsideTheirRectAndAlphaAndMasksHide) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    UIFactory::CreateLabel("Title", root, {0, 0, 720, 100}, "<size=48><#FFFF00>Kestrivon</color></size>");
    GameObject* faded = UIFactory::CreateObject("Faded", root, {0, 200, 720, 100});
    // The alpha is set on the parent, not on the label, so the label vanishes only if the group's
    // alpha reaches its children.
    faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
    UIFactory::CreateLabel("Hidden", faded, {0, 0, 720, 100}, "Hidden text");
    GameObject* mask = UIFactory::CreateObject("Mask", root, {0, 400, 720, 50});
    mask->AddComponent<RectMask>();
    // The image covers y from 400 to 600 but the mask ends at 450, so row 420 must show and row
    // 470 must not.
    UIFactory::CreateImage("Overflow", mask, {0, 0, 720, 200}, "", Color::White());

    Frame f;
    f.Draw();
    int title = f.CountNonBlack(0, 0, 720, 100);
    EXPECT_GT(title, 300);
    Pixel yellowish{0, 0, 0};
    // Looks column by column for the first strongly lit pixel of the title. The break leaves only
    // the inner loop; the outer one ends because yellowish.r is no longer 0.
    for (int x = 0; x < 720 && yellowish.r == 0; ++x)
        for (int y = 30; y < 70; ++y)
            if (f.At(x, y).r > 200) {
                yellowish = f.At(x, y);
                break;
            }
    EXPECT_GT(yellowish.g, 150);
    EXPECT_LT(yellowish.b, 100);
    EXPECT_EQ(f.CountNonBlack(0, 200, 720, 100), 0);
    EXPECT_EQ(f.At(10, 420).r, 255);
    EXPECT_EQ(f.At(10, 470).r, 0);  // clipped by the mask
}

TEST(Screenshot, WritesAPngOfTheRequestedSizeWithoutADisplay) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    UIFactory::CreateBackground("Bg", root, Color::Rgb8(30, 60, 90));
    UIFactory::CreateLabel("Hello", root, {0, 600, 720, 80}, "Hello");
    auto path = std::filesystem::temp_directory_path() / ("shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Screenshot::Save(path.string()));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, Screenshot::kDefaultWidth);
    EXPECT_EQ(s->h, Screenshot::kDefaultHeight);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);

    std::string error;
    // A folder that does not exist makes the save fail. The failure is reported by the return
    // value and by a text in error.
    EXPECT_FALSE(Screenshot::Save("/nonexistent-dir/x.png", 10, 10, &error));
    EXPECT_FALSE(error.empty());
}

TEST(UIRenderer, AControlThatCannotBePressedIsDrawnGreyedAndFaded) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    UIFactory::CreateButton("On", root, {0, 0, 200, 100}, "", "", Color::Rgb8(0, 0, 255));
    Button* off = UIFactory::CreateButton("Off", root, {200, 0, 200, 100}, "", "", Color::Rgb8(0, 0, 255));
    off->SetInteractable(false);
    // Its children (a label, an icon) fade with it.
    UIFactory::CreateImage("Icon", off->gameObject(), {10, 10, 20, 20}, "", Color::Rgb8(255, 0, 0));

    Frame f;
    f.Draw();
    EXPECT_EQ(f.At(100, 60).b, 255);
    // The disabled button spans x from 200 to 400, so (300, 60) lies on its face and clear of the
    // icon. Equal channels show that the blue was greyed, and the low value that it was also faded
    // over black.
    Pixel greyed = f.At(300, 60);
    EXPECT_EQ(greyed.r, greyed.g);
    EXPECT_EQ(greyed.g, greyed.b);
    EXPECT_GT(greyed.b, 0);
    EXPECT_LT(greyed.b, 60);
    // The icon sits at (210, 10) on the canvas, its offset added to the button's, so (220, 20) is
    // its middle.
    Pixel icon = f.At(220, 20);
    EXPECT_EQ(icon.r, icon.g);
    EXPECT_LT(icon.r, 120);

    off->SetInteractable(true);
    // The same renderer draws again, so nothing of the greyed state may be kept from the frame
    // before.
    f.Draw();
    EXPECT_EQ(f.At(300, 60).b, 255);
    EXPECT_EQ(f.At(220, 20).r, 255);
}

TEST(UIRenderer, ABestFitLabelIsDrawnWithinItsRect) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    const std::string words = "A very long label that would run far past its box at full size";
    Text* plain = UIFactory::CreateLabel("Plain", root, {100, 0, 200, 40}, words, 28, TextAlign::MiddleLeft);
    // Without wrapping the text stays on one line, so it can only run out sideways, where the
    // counts below look for it.
    plain->wrap = false;
    Text* fitted = UIFactory::CreateLabel("Fitted", root, {100, 100, 200, 40}, words, 28, TextAlign::MiddleLeft);
    fitted->wrap = false;
    fitted->bestFit = true;
    fitted->minFontSize = 4;

    Frame f;
    f.Draw();
    EXPECT_GT(f.CountNonBlack(300, 0, 420, 40), 50);  // the plain label runs out of its rect
    EXPECT_GT(f.CountNonBlack(100, 100, 200, 40), 50);
    // Counting starts at 302, two pixels past the right edge at 300, which leaves room for soft
    // glyph edges.
    EXPECT_EQ(f.CountNonBlack(302, 100, 418, 40), 0);  // the fitted one stays in it
}

TEST(UIRenderer, AFrameLikeTheLastOneDrawnIsLeftAsItIs) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    UIFactory::CreateBackground("Bg", root, Color::Rgb8(30, 60, 90));
    Text* label = UIFactory::CreateLabel("Level", root, {0, 600, 720, 80}, "Level 1");

    Frame f;
    EXPECT_TRUE(f.DrawIfChanged());
    // Magenta has no green while the background has 60, so the green channel alone tells whether
    // the mark is still there.
    f.Paint(0, 0, 10, 10, 255, 0, 255);  // a mark no frame would draw
    EXPECT_FALSE(f.DrawIfChanged());
    EXPECT_EQ(f.At(5, 5).g, 0);  // the output was not touched

    // A changed frame is drawn in place over the areas that changed, and only there.
    f.Paint(355, 635, 10, 10, 255, 0, 255);  // under the label's text
    label->SetText("Level 2");
    EXPECT_TRUE(f.DrawIfChanged());
    EXPECT_NE(f.At(360, 640).g, 0);
    // The mark in the corner lies outside the changed area and must survive the redraw that wiped
    // the one under the label.
    EXPECT_EQ(f.At(5, 5).g, 0);
    EXPECT_FALSE(f.DrawIfChanged());
    f.Draw();  // a whole draw (a screenshot) always draws
    EXPECT_EQ(f.At(5, 5).g, 60);
    // A whole draw also counts as the last frame drawn, so an unchanged tree needs no redraw after
    // it.
    EXPECT_FALSE(f.DrawIfChanged());
}

// Scaled sprites cut by changed areas: drawn whole, with a fill, greyed and as a radial
// fill, under something that moves across them and as their own sizes and fills change.
TEST(UIRenderer, ScaledSpritesCutByChangedAreasGiveTheWholeFramesPixels) {
    DataDir data;
    GameObject* root = UIFactory::CreateCanvas("Root");
    // Stretching 7 by 5 pixels to 701 by 499 gives no whole scale factor: a source pixel is about
    // 100.1 wide. If a cut piece were scaled on its own, it could round differently and pick a
    // neighbouring source pixel.
    UIFactory::CreateImage("Big", root, {3, 5, 701, 499}, "pattern");
    Image* bar = UIFactory::CreateImage("Bar", root, {10, 520, 690, 90}, "pattern");
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.9f);
    Image* grey = UIFactory::CreateImage("Grey", root, {10, 620, 333, 250}, "pattern");
    grey->grey = true;
    Image* radial = UIFactory::CreateImage("Radial", root, {360, 620, 333, 250}, "pattern");
    radial->fillMethod = FillMethod::Radial;
    radial->SetFillAmount(0.8f);
    // Being translucent, the mover lets the sprites show through. A wrong pixel beneath it, or one
    // blended twice, changes the result.
    Image* mover = UIFactory::CreateImage("Mover", root, {17, 13, 41, 37}, "", Color::Rgb8(250, 250, 250, 120));

    // Moves add up: after the three in the list the mover has shifted by 565.1 and 666.5. The
    // fractions keep its edges off whole pixels.
    auto move = [&](float dx, float dy) {
        Vector2& at = RectTransform::Of(mover->gameObject())->anchoredPosition;
        at = {at.x + dx, at.y + dy};
    };
    // The order is part of the test, since each change starts from the state left by those before
    // it. When the bar goes from 0.9 to 0.37 its end moves back from 621 to about 255 units, and
    // what lay behind the strip has to be drawn again.
    const std::vector<std::function<void()>> changes = {
        [&] { move(123.3f, 77.7f); },          [&] { move(201.1f, 555.5f); },
        [&] { bar->SetFillAmount(0.37f); },    [&] { RectTransform::Of(grey->gameObject())->sizeDelta.x -= 31; },
        [&] { radial->SetFillAmount(0.31f); }, [&] { move(240.7f, 33.3f); },
    };
    ExpectEachRedrawnAsAWholeFrame(changes);
}

TEST(UIRenderer, RedrawingOnlyTheChangedAreasGivesTheWholeFramesPixels) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    UIFactory::CreateBackground("Bg", root, Color::Rgb8(30, 60, 90));
    // Box and Under are both translucent and overlap between (100, 100) and (240, 220). A partial
    // redraw there has to clear first and then blend both in tree order, or the colours come out
    // different.
    Image* box = UIFactory::CreateImage("Box", root, {40, 40, 200, 200}, "", Color::Rgb8(200, 40, 40, 160));
    UIFactory::CreateImage("Under", root, {100, 100, 300, 120}, "", Color::Rgb8(40, 200, 40, 200));
    Text* label = UIFactory::CreateLabel("Label", root, {20, 400, 200, 60}, "Level 1", 28, TextAlign::MiddleLeft);
    // Without wrapping, the long text set later runs past the 200 wide rect. The area to redraw
    // must therefore follow the drawn text and not the rect.
    label->wrap = false;
    GameObject* panel = UIFactory::CreateObject("Panel", root, {300, 600, 400, 300});
    panel->AddComponent<CanvasGroup>();
    UIFactory::CreateImage("PanelBg", panel, {0, 0, 400, 300}, "", Color::Rgb8(90, 90, 90));
    Text* count = UIFactory::CreateLabel("Count", panel, {0, 0, 400, 300}, "3 / 10");
    GameObject* mask = UIFactory::CreateObject("Mask", root, {0, 1000, 720, 100});
    mask->AddComponent<RectMask>();
    // The image reaches from 50 above the mask to 50 below it, so both ends are cut while it moves
    // sideways.
    Image* inside = UIFactory::CreateImage("Inside", mask, {0, -50, 100, 200}, "", Color::White());

    // Failure messages count these from 1. The seventh hides the box and the ninth shows it again
    // while recolouring the label, so two areas far apart change in one frame. The fourth changes
    // a text inside a panel that the third has already faded.
    const std::vector<std::function<void()>> changes = {
        [&] { RectTransform::Of(box->gameObject())->anchoredPosition.x += 37.5f; },
        [&] { label->SetText("Level 12 with a text far wider than its own rect"); },
        [&] { panel->GetComponent<CanvasGroup>()->alpha = 0.5f; },
        [&] { count->SetText("4 / 10"); },
        [&] { RectTransform::Of(inside->gameObject())->anchoredPosition.x += 300; },
        [&] {
            UIFactory::CreateImage("New", root, {500, 100, 50, 50}, "", Color::Rgb8(255, 255, 0));
        },
        [&] { box->gameObject()->SetActive(false); },
        [&] { panel->SetActive(false); },
        [&] {
            label->color = Color::Rgb8(255, 0, 0);
            box->gameObject()->SetActive(true);
        },
        // A missing sprite's placeholder writes its name past its small box.
        [&] {
            // The next change finds this object by its path, so it has to be created first.
            UIFactory::CreateImage("Missing", root, {60, 1150, 30, 30}, "Icons/a-sprite-nobody-drew");
        },
        [&] { RectTransform::Of(GameObject::FindPath("Root/Missing"))->anchoredPosition.y -= 40; },
    };
    ExpectEachRedrawnAsAWholeFrame(changes);
}
