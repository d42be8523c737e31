#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

TEST(RectTransform, AnchorsPivotAndScaleGiveCanvasRects) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    EXPECT_EQ(RectTransform::Of(root)->worldRect(), Canvas::ScreenRect());

    GameObject* box = UIFactory::CreateObject("Box", root, {100, 200, 300, 400});
    EXPECT_EQ(RectTransform::Of(box)->worldRect(), (Rect{100, 200, 300, 400}));

    // Stretched with margins inside the box.
    GameObject* inner = UIFactory::CreateObject("Inner", box);
    RectTransform::Of(inner)->Stretch(10, 20, 30, 40);
    EXPECT_EQ(RectTransform::Of(inner)->worldRect(), (Rect{110, 220, 260, 340}));

    // Centred on the bottom-right corner of the box, moved left.
    GameObject* corner = UIFactory::CreateObject("Corner", box);
    RectTransform::Of(corner)->SetAnchoredBox({1, 1}, {50, 50}, {-25, 0});
    EXPECT_EQ(RectTransform::Of(corner)->worldRect(), (Rect{350, 575, 50, 50}));

    // Scale around the centre pivot shrinks the box and what lies inside it.
    RectTransform* rt = RectTransform::Of(box);
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {250, 400};  // same place, now measured to the centre
    rt->scale = {0.5f, 0.5f};
    EXPECT_EQ(rt->worldRect(), (Rect{175, 300, 150, 200}));
    EXPECT_EQ(RectTransform::Of(inner)->worldRect(), (Rect{180, 310, 130, 170}));
}

TEST(RectTransform, ObjectWithoutTransformFillsItsParent) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    GameObject* box = UIFactory::CreateObject("Box", root, {10, 10, 100, 50});
    GameObject* plain = GameObject::Create("Plain", box);
    GameObject* child = UIFactory::CreateObject("Child", plain);
    EXPECT_EQ(RectTransform::FrameOf(plain).world, (Rect{10, 10, 100, 50}));
    EXPECT_EQ(RectTransform::Of(child)->worldRect(), (Rect{10, 10, 100, 50}));
}
