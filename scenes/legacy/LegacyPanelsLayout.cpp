/*
 * Builds the adventure and instance panels as trees of UI objects under the panel root and
 * connects their buttons to the screen components. A tab is given a scrolling column and a
 * factory, and the factory receives a cell-building function together with that same column as its
 * root. The cell functions build the widgets with blank texts and store pointers to them in the
 * cell's component, so that later code can fill them in. Presses travel from a button through a
 * small lambda to a method of the cell, tab or panel. Components are therefore added before the
 * listeners that capture them.
 */
#include <string>

#include "legacy/screens/PanelAdventure_Old.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/UITabInstanceNormal.h"
#include "legacy/screens/UITabSelectMap.h"
#include "legacy/screens/UITabSelectMonster.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/legacy/LegacyScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/ui/UISceneParts.h"

namespace {
// Monster slots in an instance cell. With a step of 140 and a width of 120 the third slot runs
// from x 300 to 420, well inside the 640 wide cell.
constexpr int kInstanceLoaders = 3;

// The label ends at y 120, just above the pages, which start at y 130. A taller title would run
// into them.
void Title(GameObject* object, const std::string& text) {
    Text* title = UIFactory::CreateLabel("Title", object, {40, 40, 640, 80}, text, 48);
    title->bold = true;
}

// A scrolling column the pooled cells are laid out in; returns the content object.
GameObject* CellColumn(GameObject* parent, Rect rect) {
    ScrollRect* scroll = UIFactory::CreateScrollView("List", parent, rect);
    GameObject* content = scroll->content->gameObject();
    // The gap is set when the content carries a LayoutGroup. Without one the column is still
    // returned, just with no spacing set here.
    if (auto* layout = content->GetComponent<LayoutGroup>()) layout->spacing = 14;
    return content;
}

// Handed to the map factory as its template, so the signature has to stay "parent in, cell object
// out". The parent decides where the cell belongs; the rect here gives its size of 640 by 170.
GameObject* MapCell(GameObject* parent) {
    Button* button = UIFactory::CreateButton("Map", parent, {0, 0, 640, 170}, "", "", MainStyle::kPanel);
    GameObject* cell = button->gameObject();
    auto* ui = cell->AddComponent<AdventureMapSelectUI>();
    ui->background = UIFactory::CreateImage("Image", cell, {10, 10, 220, 150});
    ui->mapName = UIFactory::CreateLabel("Name", cell, {250, 25, 380, 60}, "", 34, TextAlign::MiddleLeft);
    ui->mapName->bold = true;
    ui->levelRequirement =
        UIFactory::CreateLabel("Level", cell, {250, 95, 380, 50}, "", 26, TextAlign::MiddleLeft, MainStyle::kMuted);
    // The lambda holds a plain pointer. It stays usable because the component sits on the same
    // object as the button that calls it.
    button->onClick.AddListener([ui] { ui->OpenMapData(); });
    // Returned switched off, since the image and texts are still blank. Whoever takes the cell has
    // to fill it and activate it.
    cell->SetActive(false);
    return cell;
}

// Follows the same contract as MapCell, but a press goes straight to Fight() on the cell's
// component.
GameObject* MonsterCell(GameObject* parent) {
    Button* button = UIFactory::CreateButton("Monster", parent, {0, 0, 640, 130}, "", "", MainStyle::kPanel);
    GameObject* cell = button->gameObject();
    auto* ui = cell->AddComponent<MonsterSelectUI>();
    ui->monsterImage = UIFactory::CreateImage("Image", cell, {10, 10, 110, 110});
    ui->monsterNameText = UIFactory::CreateLabel("Name", cell, {140, 15, 480, 55}, "", 32, TextAlign::MiddleLeft);
    ui->monsterLevelText = UIFactory::CreateLabel("Level", cell, {140, 70, 480, 45}, "", 26, TextAlign::MiddleLeft);
    button->onClick.AddListener([ui] { ui->Fight(); });
    cell->SetActive(false);
    return cell;
}

// A taller cell with a faint picture behind everything and a row of monster slots below the name.
GameObject* InstanceCell(GameObject* parent) {
    Button* button = UIFactory::CreateButton("Instance", parent, {0, 0, 640, 230}, "", "", MainStyle::kPanel);
    GameObject* cell = button->gameObject();
    auto* ui = cell->AddComponent<InstanceMapSelectUI>();
    ui->background = UIFactory::CreateImage("Image", cell, {0, 0, 640, 230}, "", Color{1, 1, 1, 0.35f});
    // The picture covers the whole button, so it is kept out of hit testing and leaves presses to
    // the button.
    ui->background->raycastTarget = false;
    ui->mapName = UIFactory::CreateLabel("Name", cell, {20, 10, 600, 60}, "", 34, TextAlign::MiddleLeft);
    ui->mapName->bold = true;
    // Slots are numbered from 1 in their object names but stored from 0: "Monster1" at x 20 is
    // monsterLoaders[0], "Monster3" at x 300 is monsterLoaders[2].
    for (int i = 0; i < kInstanceLoaders; ++i) {
        GameObject* slot = UIFactory::CreateObject("Monster" + std::to_string(i + 1), cell,
                                                   {20.0f + 140.0f * static_cast<float>(i), 80, 120, 140});
        auto* loader = slot->AddComponent<MonsterUILoader>();
        loader->icon = UIFactory::CreateImage("Icon", slot, {10, 0, 100, 100});
        loader->icon->raycastTarget = false;
        loader->level = UIFactory::CreateLabel("Level", slot, {0, 100, 120, 36}, "", 24);
        ui->monsterLoaders.push_back(loader);
    }
    button->onClick.AddListener([ui] { ui->OpenMapData(); });
    cell->SetActive(false);
    return cell;
}

// The two pages fill the same area and neither is switched off here, so choosing which one shows
// is left to the panel through its tabs.
void BuildAdventure(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelAdventure_Old", panelRoot);
    auto* panel = object->AddComponent<PanelAdventure_Old>();
    Title(object, "Adventure");

    GameObject* mapsPage = UIFactory::CreateObject("Maps", object, {0, 130, 720, 960});
    auto* maps = mapsPage->AddComponent<UITabSelectMap>();
    maps->root = CellColumn(mapsPage, {40, 0, 640, 960});
    maps->factory = mapsPage->AddComponent<AdventureMapSelectUIFactory>();
    // The function itself is stored, not a cell built from it. The factory's root must stay the
    // same object as the tab's root, or cells would land outside the tab's column.
    maps->factory->templateObject = MapCell;
    maps->factory->root = Ref<GameObject>(maps->root);

    GameObject* monstersPage = UIFactory::CreateObject("Monsters", object, {0, 130, 720, 960});
    auto* monsters = monstersPage->AddComponent<UITabSelectMonster>();
    // The limits are plain data on the tab. The - and + listeners pass the press on without
    // checking them, so the count is handled entirely inside the tab.
    monsters->minTime = 1;
    monsters->maxTime = 5;
    GameObject* counter = UIFactory::CreateObject("Times", monstersPage, {160, 0, 400, 90});
    Button* less = UIFactory::CreateButton("Decrease", counter, {0, 0, 90, 90}, "-");
    less->onClick.AddListener([monsters] { monsters->DecreaseTime(); });
    monsters->timeText = UIFactory::CreateLabel("Count", counter, {100, 0, 200, 90}, "", 40);
    Button* more = UIFactory::CreateButton("Increase", counter, {310, 0, 90, 90}, "+");
    more->onClick.AddListener([monsters] { monsters->IncreaseTime(); });
    // Starts below the 90 high counter and ends at 110 + 850 = 960, the bottom of the page.
    monsters->root = CellColumn(monstersPage, {40, 110, 640, 850});
    monsters->factory = monstersPage->AddComponent<MonsterSelectUIFactory>();
    monsters->factory->templateObject = MonsterCell;
    monsters->factory->root = Ref<GameObject>(monsters->root);

    // The position in this list is the tab's index: maps is 0 and monsters is 1. Swapping them
    // changes what an index refers to.
    panel->tabs = {maps, monsters};
    Button* back = UIFactory::CreateButton("Back", object, {40, 1120, 200, 100}, "Back");
    back->onClick.AddListener([panel] { panel->Back(); });
}

// Same pattern as BuildAdventure with a single tab, so the tab list has one entry and no counter
// is needed.
void BuildInstance(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelInstance_Old", panelRoot);
    auto* panel = object->AddComponent<PanelInstance_Old>();
    Title(object, "Instances");
    GameObject* page = UIFactory::CreateObject("Instances", object, {0, 130, 720, 960});
    auto* tab = page->AddComponent<UITabInstanceNormal>();
    tab->root = CellColumn(page, {40, 0, 640, 960});
    tab->factory = page->AddComponent<InstanceMapSelectUIFactory>();
    tab->factory->templateObject = InstanceCell;
    tab->factory->root = Ref<GameObject>(tab->root);
    panel->tabs = {tab};
    Button* back = UIFactory::CreateButton("Back", object, {40, 1120, 200, 100}, "Back");
    back->onClick.AddListener([panel] { panel->Back(); });
}
}  // namespace

void BuildLegacyPanels(const ScreenRoots& roots) {
    BuildAdventure(roots.panels);
    BuildInstance(roots.panels);
}
