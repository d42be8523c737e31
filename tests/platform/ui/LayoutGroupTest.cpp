#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {

struct LayoutFixture {
    GameObject* root = UIFactory::CreateCanvas("Root");
    GameObject* list = UIFactory::CreateObject("List", root, {0, 0, 400, 600});
    LayoutGroup* layout = list->AddComponent<LayoutGroup>();
    std::vector<GameObject*> items;

    LayoutFixture(int n, float w, float h) {
        for (int i = 0; i < n; ++i)
            items.push_back(UIFactory::CreateObject("Item" + std::to_string(i), list, {0, 0, w, h}));
    }
    Rect RectOf(int i) { return RectTransform::Of(items[i])->worldRect(); }
};

}  // namespace

TEST(LayoutGroup, ColumnSkipsInactiveChildrenWithoutAGap) {
    LayoutFixture f(3, 100, 50);
    f.layout->kind = LayoutKind::Column;
    f.layout->spacing = 10;
    f.layout->padding = {5, 7, 5, 0};
    f.items[1]->SetActive(false);
    f.layout->Rebuild();
    EXPECT_EQ(f.RectOf(0), (Rect{5, 7, 390, 50}));
    EXPECT_EQ(f.RectOf(2), (Rect{5, 67, 390, 50}));

    f.items[1]->SetActive(true);
    LayoutGroup::RebuildAll();
    EXPECT_EQ(f.RectOf(1), (Rect{5, 67, 390, 50}));
    EXPECT_EQ(f.RectOf(2), (Rect{5, 127, 390, 50}));
}

TEST(LayoutGroup, RowKeepsChildWidths) {
    LayoutFixture f(3, 80, 50);
    f.layout->kind = LayoutKind::Row;
    f.layout->spacing = 4;
    f.layout->controlCrossSize = false;
    f.items[0]->SetActive(false);
    f.layout->Rebuild();
    EXPECT_EQ(f.RectOf(1), (Rect{0, 0, 80, 50}));
    EXPECT_EQ(f.RectOf(2), (Rect{84, 0, 80, 50}));
}

TEST(LayoutGroup, GridWrapsAfterItsColumnsAndFitsItsHeight) {
    LayoutFixture f(5, 10, 10);
    f.layout->kind = LayoutKind::Grid;
    f.layout->cellSize = {100, 120};
    f.layout->spacing = 10;
    f.layout->lineSpacing = 20;
    f.layout->columns = 2;
    f.layout->fitContent = true;
    f.items[2]->SetActive(false);
    f.layout->Rebuild();
    EXPECT_EQ(f.RectOf(0), (Rect{0, 0, 100, 120}));
    EXPECT_EQ(f.RectOf(1), (Rect{110, 0, 100, 120}));
    EXPECT_EQ(f.RectOf(3), (Rect{0, 140, 100, 120}));
    EXPECT_EQ(f.RectOf(4), (Rect{110, 140, 100, 120}));
    EXPECT_EQ(RectTransform::Of(f.list)->localSize().y, 260.0f);
}

TEST(LayoutGroup, GridWithoutColumnCountFitsTheWidth) {
    LayoutFixture f(4, 10, 10);
    f.layout->kind = LayoutKind::Grid;
    f.layout->cellSize = {120, 50};
    f.layout->spacing = 20;  // 3 x 120 + 2 x 20 = 400
    f.layout->Rebuild();
    EXPECT_EQ(f.RectOf(2).x, 280.0f);
    EXPECT_EQ(f.RectOf(3), (Rect{0, 50, 120, 50}));
}
