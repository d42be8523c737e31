/*
 * Compares captured draw lists before and after a change to a small UI scene. One test expects
 * every visible change to make the lists differ; the other expects changes without a visible
 * effect to leave them equal. Together they hold the list to what is on screen: missing a change
 * would break the first, and recording invisible state would break the second.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/EngineHooks.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {

// Members are initialised in the order they are declared, so a parent must stand above its
// children: `root` first, `faded` before `hidden`, `column` before its two images. The constructor
// body then adds what needs the finished objects.
struct Scene {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Image* box = UIFactory::CreateImage("Box", root, {10, 10, 100, 100}, "", Color::Rgb8(0, 0, 255));
    Image* bar = UIFactory::CreateImage("Bar", root, {10, 200, 300, 20}, "", Color::Rgb8(0, 255, 0));
    Text* label = UIFactory::CreateLabel("Label", root, {10, 300, 400, 60}, "Level 1");
    Button* button = UIFactory::CreateButton("Go", root, {10, 400, 200, 80}, "Go");
    GameObject* faded = UIFactory::CreateObject("Faded", root, {10, 500, 300, 60});
    Text* hidden = UIFactory::CreateLabel("Hidden", faded, {0, 0, 300, 60}, "Unseen");
    GameObject* column = UIFactory::CreateObject("Column", root, {400, 0, 200, 400});
    Image* first = UIFactory::CreateImage("First", column, {0, 0, 200, 50}, "", Color::White());
    Image* second = UIFactory::CreateImage("Second", column, {0, 0, 200, 50}, "", Color::White());
    Scene() {
        bar->fillMethod = FillMethod::Horizontal;
        faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
        // Both images are created at {0, 0}, so it is the layout that sets them one below the
        // other.
        column->AddComponent<LayoutGroup>()->kind = LayoutKind::Column;
    }
};

// Returns a separate list on each call, so an earlier capture can still be compared after the
// scene has changed.
DrawList Captured() {
    DrawList list;
    list.Capture();
    return list;
}

}  // namespace

TEST(DrawList, EverythingAPlayerSeesChangingChangesTheList) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    // Some changes are deliberately tiny, such as blue going from 255 to 254 or a move of 0.25
    // units, so a comparison with a coarse tolerance would fail here.
    const Case cases[] = {
        {"a label's text", [](Scene& s) { s.label->SetText("Level 2"); }},
        {"a label's colour", [](Scene& s) { s.label->color = Color::Rgb8(255, 0, 0); }},
        {"a label's size", [](Scene& s) { s.label->fontSize = 20; }},
        {"an image's colour", [](Scene& s) { s.box->color = Color::Rgb8(0, 0, 254); }},
        {"an image's sprite", [](Scene& s) { s.box->SetSprite("Icons/sword"); }},
        {"a fill", [](Scene& s) { s.bar->SetFillAmount(0.5f); }},
        {"a move", [](Scene& s) { RectTransform::Of(s.box->gameObject())->anchoredPosition.x += 0.25f; }},
        {"a scale",
         [](Scene& s) {
             RectTransform::Of(s.box->gameObject())->scale = {1.1f, 1.1f};
         }},
        {"a disabled image", [](Scene& s) { s.box->SetEnabled(false); }},
        {"a hidden object", [](Scene& s) { s.button->gameObject()->SetActive(false); }},
        {"a button that cannot be pressed", [](Scene& s) { s.button->SetInteractable(false); }},
        {"a fade coming in", [](Scene& s) { s.faded->GetComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"the draw order", [](Scene& s) { s.box->gameObject()->SetSiblingIndex(3); }},
        {"a layout moving its items", [](Scene& s) { s.first->gameObject()->SetActive(false); }},
        {"a new widget",
         [](Scene& s) {
             UIFactory::CreateImage("New", s.root, {0, 0, 5, 5});
         }},
    };
    for (const Case& c : cases) {
        Scene scene;
        DrawList before = Captured();
        // Two captures of an untouched scene must be equal, or the difference found after the
        // change would prove nothing.
        EXPECT_EQ(before, Captured()) << "nothing changed yet: " << c.what;
        c.change(scene);
        EXPECT_FALSE(before == Captured()) << c.what;
        // Scene has no destructor to take its objects down, so the engine is reset before the next
        // case builds another Root.
        EngineHooks::ResetAll();
    }
}

TEST(DrawList, ChangesNobodyCanSeeLeaveTheListAsItWas) {
    Scene scene;
    DrawList before = Captured();
    scene.hidden->SetText("Still unseen");  // under a group at alpha 0
    // This and the next line alter only how input is received, not what is drawn.
    scene.faded->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    scene.label->raycastTarget = true;
    GameObject* off = UIFactory::CreateObject("Off", scene.root, {0, 0, 10, 10});
    // The label is added under an inactive parent and stays active itself, so the parent's state
    // has to hide it.
    off->SetActive(false);
    UIFactory::CreateLabel("Inside", off, {0, 0, 10, 10}, "Not shown");
    UIFactory::CreateLabel("Empty", scene.root, {0, 0, 10, 10}, "");
    // One comparison covers all the changes above, including the label with empty text, which must
    // add no item.
    EXPECT_EQ(before, Captured());
}
