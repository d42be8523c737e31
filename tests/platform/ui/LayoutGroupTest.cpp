/*
 * Checks where layout groups put their children and how often they do the work. The first tests
 * build one flat list, set its fields and compare exact rects after a rebuild. The later ones
 * build a nested tree and run one fixed series of changes over it twice, once with forced passes
 * and once without, expecting equal rects after each change. A last test counts placements, so a
 * pass that does needless work fails even when its rects are right.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {

// The list sits at the canvas origin, so the rects the tests expect read as positions inside the
// list. The members initialise in declaration order: root must come before list, and list before
// layout.
struct LayoutFixture {
    GameObject* root = UIFactory::CreateCanvas("Root");
    GameObject* list = UIFactory::CreateObject("List", root, {0, 0, 400, 600});
    LayoutGroup* layout = list->AddComponent<LayoutGroup>();
    std::vector<GameObject*> items;

    LayoutFixture(int n, float w, float h) {
        for (int i = 0; i < n; ++i)
            items.push_back(UIFactory::CreateObject("Item" + std::to_string(i), list, {0, 0, w, h}));
    }
    // The index is the order of creation, so it still names the same item when an earlier one is
    // hidden.
    Rect RectOf(int i) { return RectTransform::Of(items[i])->worldRect(); }
};

}  // namespace

// Width is 400 - 5 - 5 = 390, replacing the items' own 100. The first item starts at the top
// padding, 7, and the next visible one at 7 + 50 + 10 = 67. Once the middle item is back it takes
// 67 and pushes the last to 127.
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
    // This pass is not forced, so the group has to notice by itself that a child became active.
    LayoutGroup::RebuildAll();
    EXPECT_EQ(f.RectOf(1), (Rect{5, 67, 390, 50}));
    EXPECT_EQ(f.RectOf(2), (Rect{5, 127, 390, 50}));
}

TEST(LayoutGroup, RowKeepsChildWidths) {
    LayoutFixture f(3, 80, 50);
    f.layout->kind = LayoutKind::Row;
    f.layout->spacing = 4;
    // With this off the items keep their height of 50 instead of taking the list's 600.
    f.layout->controlCrossSize = false;
    f.items[0]->SetActive(false);
    f.layout->Rebuild();
    EXPECT_EQ(f.RectOf(1), (Rect{0, 0, 80, 50}));
    EXPECT_EQ(f.RectOf(2), (Rect{84, 0, 80, 50}));
}

// The hidden item takes no cell, so item 3 opens the second row at y = 120 + 20 = 140. The second
// column starts at x = 100 + 10 = 110, and two rows give a fitted height of 120 + 20 + 120 = 260.
// Cells take cellSize, not the items' own 10 x 10.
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
    // The fourth cell no longer fits and wraps. It lands at y = 50 exactly because lineSpacing was
    // left alone; the spacing of 20 applies only between columns.
    EXPECT_EQ(f.RectOf(3), (Rect{0, 50, 120, 50}));
}

namespace {

// A panel's column holding a row header, a fitted list and a fitted grid: the nesting
// where one group's placement feeds another's. Beside it, a column stretched over a plain
// box, which only the box's size places.
struct NestedLayouts {
    GameObject* root;
    GameObject* panel;
    GameObject* header;
    GameObject* list;
    GameObject* grid;
    GameObject* box;

    // List and grid start with height 0 and get their real one from fitContent: the list 4 x 30 =
    // 120, the grid two rows of 50, since only four cells of 90 fit in a width of 400. The panel
    // can stack them properly only after they have been fitted.
    explicit NestedLayouts(const std::string& name) {
        root = UIFactory::CreateCanvas(name);
        panel = UIFactory::CreateObject("Panel", root, {10, 10, 400, 600});
        panel->AddComponent<LayoutGroup>()->spacing = 6;
        header = Group("Header", panel, LayoutKind::Row, 40, 3, {60, 0});
        list = Group("List", panel, LayoutKind::Column, 0, 4, {0, 30});
        Layout(list)->fitContent = true;
        grid = Group("Grid", panel, LayoutKind::Grid, 0, 5, {10, 10});
        Layout(grid)->cellSize = {90, 50};
        Layout(grid)->fitContent = true;
        box = UIFactory::CreateObject("Box", root, {420, 10, 200, 300});
        // The margins of 5 make this column 190 x 290 inside the box. The box has no layout group,
        // so a change of its size reaches the column through the anchors alone.
        RectOf(Group("Stretched", box, LayoutKind::Column, 0, 2, {0, 25}))->Stretch(5, 5, 5, 5);
    }
    static LayoutGroup* Layout(GameObject* o) { return o->GetComponent<LayoutGroup>(); }
    static RectTransform* RectOf(GameObject* o) { return RectTransform::Of(o); }
    // The group is made with width 0 and relies on its parent, or on a later Stretch, to widen it.
    static GameObject* Group(const std::string& name, GameObject* parent, LayoutKind kind, float height, int items,
                             Vector2 itemSize) {
        GameObject* o = UIFactory::CreateObject(name, parent, {0, 0, 0, height});
        o->AddComponent<LayoutGroup>()->kind = kind;
        for (int i = 0; i < items; ++i)
            UIFactory::CreateObject(name + std::to_string(i), o, {0, 0, itemSize.x, itemSize.y});
        return o;
    }
    // Every rect under the root, depth first.
    std::vector<Rect> Rects() const {
        std::vector<Rect> out;
        for (RectTransform* rt : root->GetComponentsInChildren<RectTransform>(true)) out.push_back(rt->worldRect());
        return out;
    }
    // Sums the counters of this tree only, so groups left over from other tests do not disturb the
    // count.
    std::uint64_t Rebuilds() const {
        std::uint64_t n = 0;
        for (LayoutGroup* g : root->GetComponentsInChildren<LayoutGroup>(true)) n += g->rebuilds();
        return n;
    }
};

// Changes between layout passes of the kinds screens make.
const std::vector<std::pair<const char*, void (*)(NestedLayouts&)>> kChanges = {
    {"nothing", [](NestedLayouts&) {}},
    {"a list item grows", [](NestedLayouts& t) { t.RectOf(t.list->GetChild(1))->sizeDelta.y = 75; }},
    {"a list item hides", [](NestedLayouts& t) { t.list->GetChild(2)->SetActive(false); }},
    {"a hidden item moves",
     [](NestedLayouts& t) {
         // Moved while hidden, so the next entry must put it back in its slot on showing it. The
         // entries build on each other: each acts on the tree the earlier ones left, and child
         // indexes depend on that order.
         t.RectOf(t.list->GetChild(2))->anchoredPosition = {3, 900};
     }},
    {"it shows again", [](NestedLayouts& t) { t.list->GetChild(2)->SetActive(true); }},
    {"an item is added",
     [](NestedLayouts& t) {
         UIFactory::CreateObject("New", t.list, {0, 0, 0, 44});
     }},
    {"an item is destroyed", [](NestedLayouts& t) { Destroy(t.list->GetChild(0)); }},
    {"an item changes group", [](NestedLayouts& t) { t.grid->GetChild(4)->SetParent(t.header); }},
    {"siblings swap", [](NestedLayouts& t) { t.header->GetChild(0)->SetAsLastSibling(); }},
    {"an animation moves a placed item",
     [](NestedLayouts& t) { t.RectOf(t.grid->GetChild(1))->anchoredPosition.x += 7; }},
    {"the spacing changes", [](NestedLayouts& t) { NestedLayouts::Layout(t.list)->spacing = 12; }},
    {"the padding changes",
     [](NestedLayouts& t) {
         NestedLayouts::Layout(t.panel)->padding = {4, 8, 4, 0};
     }},
    {"the panel narrows", [](NestedLayouts& t) { t.RectOf(t.panel)->sizeDelta.x = 250; }},
    {"the box widens", [](NestedLayouts& t) { t.RectOf(t.box)->sizeDelta.x = 260; }},
    {"an item loses its rect", [](NestedLayouts& t) { Destroy(t.RectOf(t.header->GetChild(1))); }},
    {"a group is switched off", [](NestedLayouts& t) { NestedLayouts::Layout(t.header)->SetEnabled(false); }},
    {"an unlaid item resizes", [](NestedLayouts& t) { t.RectOf(t.header->GetChild(0))->sizeDelta.x = 33; }},
    {"it is switched on", [](NestedLayouts& t) { NestedLayouts::Layout(t.header)->SetEnabled(true); }},
    {"the grid goes under the list", [](NestedLayouts& t) { t.grid->SetParent(t.list); }},
    {"nothing again", [](NestedLayouts&) {}},
};

// The rects after each change and one layout pass.
std::vector<std::vector<Rect>> RunChanges(const std::string& name, bool force) {
    NestedLayouts t(name);
    std::vector<std::vector<Rect>> frames;
    // Settles the new tree first, so that the first entry, which changes nothing, already compares
    // finished layouts.
    LayoutGroup::RebuildAll(force);
    for (const auto& change : kChanges) {
        change.second(t);
        LayoutGroup::RebuildAll(force);
        frames.push_back(t.Rects());
    }
    // RebuildAll takes no tree, so this one is switched off before the next run builds its own.
    // The frames hold copies of the rects and stay valid.
    t.root->SetActive(false);
    return frames;
}

}  // namespace

// The forced run is the reference. If the unforced pass overlooks a change, the frames differ from
// that entry on, and the message names it.
TEST(LayoutGroup, SkippingUnchangedGroupsLaysOutAsRebuildingAll) {
    const auto skipping = RunChanges("Skipping", false);
    const auto rebuilding = RunChanges("Rebuilding", true);
    ASSERT_EQ(skipping.size(), rebuilding.size());
    for (size_t i = 0; i < skipping.size(); ++i)
        EXPECT_EQ(skipping[i], rebuilding[i]) << "after: " << kChanges[i].first;
}

TEST(LayoutGroup, OnlyGroupsWhoseInputsChangedArePlacedAgain) {
    NestedLayouts t("Counted");
    LayoutGroup::RebuildAll();
    LayoutGroup::RebuildAll();  // the fitted list and grid moved the panel's children once
    const std::uint64_t settled = t.Rebuilds();
    for (int i = 0; i < 3; ++i) LayoutGroup::RebuildAll();
    // Calling LateUpdate directly must not place anything either, since no input has changed.
    for (LayoutGroup* g : t.root->GetComponentsInChildren<LayoutGroup>()) g->LateUpdate();
    EXPECT_EQ(t.Rebuilds(), settled);

    // The list refits, so the panel places its children again; the header and grid stay.
    const std::uint64_t header = NestedLayouts::Layout(t.header)->rebuilds();
    const std::uint64_t grid = NestedLayouts::Layout(t.grid)->rebuilds();
    NestedLayouts::RectOf(t.list->GetChild(0))->sizeDelta.y = 90;
    LayoutGroup::RebuildAll();
    EXPECT_EQ(NestedLayouts::Layout(t.header)->rebuilds(), header);
    EXPECT_EQ(NestedLayouts::Layout(t.grid)->rebuilds(), grid);
    // One placement for the list, whose item grew, and one for the panel, whose child grew with
    // it.
    EXPECT_EQ(t.Rebuilds(), settled + 2);
    // Panel top 10, header 40, gap 6, list 90 + 3 x 30 = 180, gap 6: 242. The grid moves down by
    // 60 without a placement of its own, because its cells are placed relative to it.
    EXPECT_EQ(NestedLayouts::RectOf(t.grid)->worldRect().y, 10 + 40 + 6 + (90 + 3 * 30) + 6);
}
