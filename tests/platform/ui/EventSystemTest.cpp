/*
 * Sends pointer events at fixed canvas points and checks which widget receives them. A raycast
 * picks the topmost thing that catches input, and the press then goes to the object that handles
 * it, which may be a parent of what was hit. Click returns true when a button took it, and the
 * listeners' counters show which one. The last tests cover the global input switch, which also
 * gates the back key and outlives scene loads.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/BackKey.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDownArea.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {

// Counts the clicks of a button. The listener points at this object, so it must not be moved or go
// away while the button can still be clicked.
struct Clicks {
    int count = 0;
    void Watch(Button* b) {
        b->onClick.AddListener([this] { ++count; });
    }
};

}  // namespace

TEST(EventSystem, ClickGoesToTheTopmostButtonOnly) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Button* below = UIFactory::CreateButton("Below", root, {0, 0, 200, 200}, "Below");
    Button* above = UIFactory::CreateButton("Above", root, {100, 100, 200, 200}, "Above");
    Clicks b, a;
    b.Watch(below);
    a.Watch(above);

    // Rects are x, y, width, height: Below covers 0 to 200 and Above 100 to 300 on both axes, so
    // 150 lies in both and 50 in Below alone.
    EXPECT_TRUE(EventSystem::Click({150, 150}));  // overlap: the later sibling is on top
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 0);
    EXPECT_TRUE(EventSystem::Click({50, 50}));
    EXPECT_EQ(b.count, 1);

    // Sibling order is draw order: moving Below last puts it on top.
    below->gameObject()->SetAsLastSibling();
    EXPECT_TRUE(EventSystem::Click({150, 150}));
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(a.count, 1);
    EXPECT_FALSE(EventSystem::Click({500, 500}));  // nothing there
}

TEST(EventSystem, LabelsAndChildImagesPressTheButtonTheyBelongTo) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Button* button = UIFactory::CreateButton("Button", root, {0, 0, 200, 100}, "Press");
    UIFactory::CreateImage("Icon", button->gameObject(), {10, 10, 40, 40});
    Clicks c;
    c.Watch(button);
    EXPECT_TRUE(EventSystem::Click({20, 20}));   // on the icon
    EXPECT_TRUE(EventSystem::Click({100, 50}));  // on the label
    EXPECT_EQ(c.count, 2);
    // The hit keeps both ends apart: target is the image under the pointer, handlerObject the
    // button that gets the click.
    RaycastResult hit = EventSystem::Raycast({20, 20});
    EXPECT_EQ(hit.target->name(), "Icon");
    EXPECT_EQ(hit.handlerObject, button->gameObject());
}

TEST(EventSystem, WhatIsHiddenOrBlockedTakesNoClick) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Button* button = UIFactory::CreateButton("Button", root, {0, 0, 200, 200}, "Press");
    Clicks c;
    c.Watch(button);
    GameObject* popup = UIFactory::CreateObject("Popup", root);
    UIFactory::CreateBackground("Shade", popup, Color::Black().WithAlpha(0.5f));

    EXPECT_FALSE(EventSystem::Click({50, 50}));  // the popup's background swallows it
    popup->SetActive(false);
    EXPECT_TRUE(EventSystem::Click({50, 50}));

    // A disabled image neither draws nor catches input.
    popup->SetActive(true);
    // Only the image is switched off; the popup itself stays active, so this differs from hiding
    // it.
    popup->GetComponentInChildren<Image>()->SetEnabled(false);
    EXPECT_TRUE(EventSystem::Click({50, 50}));
    EXPECT_EQ(c.count, 2);

    // A text label does not catch input unless asked to.
    popup->GetComponentInChildren<Image>(true)->SetEnabled(true);
    // With no size left, the enabled shade covers nothing, so the caption is the one thing over
    // the button in the next checks.
    popup->GetComponent<RectTransform>()->SetRect(0, 0, 0, 0);
    Text* caption = UIFactory::CreateLabel("Caption", root, {0, 0, 200, 200}, "over the button");
    EXPECT_TRUE(EventSystem::Click({50, 50}));
    caption->raycastTarget = true;
    EXPECT_FALSE(EventSystem::Click({50, 50}));
    // Three clicks got through: with the popup hidden, with its image off, and with the caption
    // not catching input.
    EXPECT_EQ(c.count, 3);
}

TEST(EventSystem, InteractableFlagsAndCanvasGroups) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Button* under = UIFactory::CreateButton("Under", root, {0, 0, 200, 200}, "Under");
    GameObject* panel = UIFactory::CreateObject("Panel", root, {0, 0, 200, 200});
    Button* button = UIFactory::CreateButton("Button", panel, {0, 0, 200, 200}, "Press");
    Clicks u, c;
    u.Watch(under);
    c.Watch(button);

    button->interactable = false;
    // Falling through to Under would let a player press something that looks covered.
    EXPECT_FALSE(EventSystem::Click({50, 50}));  // a disabled button still covers what is under it
    EXPECT_EQ(u.count, 0);
    button->interactable = true;

    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    // The button's own flag is true again here; the answer takes in the group on its parent as
    // well.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(EventSystem::Click({50, 50}));
    EXPECT_EQ(c.count, 0);

    group->interactable = true;
    // This flag differs from interactable: a group that is not interactable still stops the click,
    // while one that does not block lets it reach Under.
    group->blocksRaycasts = false;  // the click passes through the whole panel
    EXPECT_TRUE(EventSystem::Click({50, 50}));
    EXPECT_EQ(u.count, 1);
    EXPECT_EQ(c.count, 0);
}

TEST(EventSystem, MasksClipWhatLiesOutsideThem) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    GameObject* view = UIFactory::CreateObject("View", root, {0, 0, 200, 100});
    view->AddComponent<RectMask>();
    Button* inside = UIFactory::CreateButton("Inside", view, {0, 0, 200, 100}, "In");
    Button* outside = UIFactory::CreateButton("Outside", view, {0, 150, 200, 100}, "Out");
    Clicks i, o;
    i.Watch(inside);
    o.Watch(outside);
    EXPECT_TRUE(EventSystem::Click({50, 50}));
    // The point is inside the Outside button, which spans 150 to 250 in y, but below the mask's
    // edge at 100. What is clipped from view takes no click either.
    EXPECT_FALSE(EventSystem::Click({50, 180}));
    EXPECT_EQ(i.count, 1);
    EXPECT_EQ(o.count, 0);
}

TEST(EventSystem, ReleaseElsewhereIsNoClick) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Button* a = UIFactory::CreateButton("A", root, {0, 0, 100, 100}, "A");
    UIFactory::CreateButton("B", root, {200, 0, 100, 100}, "B");
    Clicks c;
    c.Watch(a);
    EXPECT_TRUE(EventSystem::PointerDown({50, 50}));
    // A click needs press and release on the same button; A was pressed, but the release lands on
    // B.
    EXPECT_FALSE(EventSystem::PointerUp({250, 50}));
    EXPECT_EQ(c.count, 0);
}

TEST(EventSystem, PointerDownAreaReportsThePress) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    PointerDownArea* area = UIFactory::CreateObject("Area", root)->AddComponent<PointerDownArea>();
    std::vector<Vector2> downs;
    area->onPointerDown.AddListener([&](Vector2 p) { downs.push_back(p); });
    EXPECT_TRUE(EventSystem::PointerDown({10, 20}));
    ASSERT_EQ(downs.size(), 1u);
    // The listener gets the point of the press itself, and gets it on the way down, before any
    // release.
    EXPECT_EQ(downs[0], (Vector2{10, 20}));
    // Ends the press begun above.
    EventSystem::PointerUp({10, 20});
}

TEST(EventSystem, InputSwitchGatesClicksTapsAndBackAndSurvivesSceneLoads) {
    // The builder runs at each load, so the scene comes back with new objects that carry none of
    // the listeners added by the test.
    Scenes::Register(0, [] {
        GameObject* root = UIFactory::CreateCanvas("Root");
        UIFactory::CreateButton("Button", root, {0, 0, 200, 200}, "Press");
        UIFactory::CreateObject("Area", root, {300, 0, 100, 100})->AddComponent<PointerDownArea>();
    });
    Scenes::Register(1, [] {});
    ASSERT_TRUE(Scenes::LoadImmediately(0));
    int clicks = 0, downs = 0, backs = 0;
    GameObject::FindPath("Root/Button")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    GameObject::FindPath("Root/Area")->GetComponent<PointerDownArea>()->onPointerDown.AddListener([&](Vector2) {
        ++downs;
    });
    BackKey::AddListener([&] { ++backs; });

    EventSystem::SetEnabled(false);
    EXPECT_FALSE(EventSystem::Click({50, 50}));
    EXPECT_FALSE(EventSystem::PointerDown({350, 50}));
    EXPECT_FALSE(BackKey::Press());
    // A single sum shows that none of the three kinds of input reached its listener.
    EXPECT_EQ(clicks + downs + backs, 0);

    // The switch is engine state: a restart does not turn input back on.
    Scenes::LoadImmediately(1);
    Scenes::LoadImmediately(0);
    EXPECT_FALSE(EventSystem::IsEnabled());
    EventSystem::SetEnabled(true);
    // The button is a new one after the reload, so its listener has to be added again. The back
    // key's listener is not tied to the scene and is still there, as the count of 1 below shows.
    GameObject::FindPath("Root/Button")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(EventSystem::Click({50, 50}));
    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backs, 1);
}

// Means most when it runs after tests that add back listeners. Those capture local counters by
// reference, so one left behind would write to variables that no longer exist.
TEST(EventSystem, SwitchAndBackListenersResetBetweenTests) {
    EXPECT_TRUE(EventSystem::IsEnabled());
    EXPECT_FALSE(BackKey::Press());  // no listener left from an earlier test
}
