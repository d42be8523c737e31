/*
 * Builds the inventory screen: item type tabs, a grid of 16 cells, page navigation, the filter and
 * sell buttons, the shared bottom bar and a notice line. The cells are fixed widgets that the
 * panel component reaches through itemUIs, so paging means refilling the same cells. Clicks go
 * from a cell or tab button to the component on that same object, and from the lower buttons
 * straight to the panel.
 */
#include <string>

#include "core/ui/NavigationPage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/BagScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/main/MainScreens.h"
#include "scenes/ui/UISceneParts.h"
#include "screens/hub/inventory/PanelInventory.h"
#include "screens/hub/inventory/PanelInventory_ItemUI.h"
#include "screens/hub/inventory/PanelInventory_TabUI.h"
#include "screens/hub/inventory/ScreenNotice.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 4;

// The button's own object carries the cell component. The Empty image lies directly on it while
// all item graphics sit under Graphic, so switching that one object changes the cell between empty
// and filled.
PanelInventory_ItemUI* BuildCell(int index, GameObject* parent, float x, float y) {
    Button* button = UIFactory::CreateButton("Item" + std::to_string(index), parent, {x, y, 150, 150}, "", "",
                                             Color::Rgb8(30, 34, 50));
    GameObject* object = button->gameObject();
    auto* cell = object->AddComponent<PanelInventory_ItemUI>();
    cell->button_itemInspect = button;
    cell->image_empty = UIFactory::CreateImage("Empty", object, {6, 6, 138, 138}, "", Color::Rgb8(44, 50, 72));
    GameObject* item = UIFactory::CreateObject("Graphic", object, {0, 0, 150, 150});
    cell->obj_item = item;
    cell->image_background = UIFactory::CreateImage("Background", item, {0, 0, 150, 150});
    cell->image_icon = UIFactory::CreateImage("Icon", item, {10, 10, 130, 130});
    cell->image_icon->preserveAspect = true;
    cell->image_border = UIFactory::CreateImage("Border", item, {0, 0, 150, 150});
    cell->text_property = UIFactory::CreateLabel("Property", item, {40, 112, 104, 34}, "", 24, TextAlign::MiddleRight);
    cell->text_property->bold = true;
    cell->object_lock = UIFactory::CreateImage("Lock", item, {6, 6, 32, 32}, "icon_lock")->gameObject();
    // The lock has its own switch inside Graphic, so it shows only when both it and Graphic are
    // active.
    cell->object_lock->SetActive(false);
    item->SetActive(false);
    button->onClick.AddListener([cell] { cell->OnClick_InpsectItem(); });
    return cell;
}

}  // namespace

// The component sits on the holder, which stays active, and only the child Message is switched.
// Putting the component on Message would turn it off together with the text.
ScreenNotice* BuildScreenNotice(GameObject* parent, Rect rect) {
    GameObject* holder = UIFactory::CreateObject("Notice", parent, rect);
    auto* notice = holder->AddComponent<ScreenNotice>();
    GameObject* object = UIFactory::CreateObject("Message", holder, {0, 0, rect.width, rect.height});
    // The strip can lie over other widgets, as on the inventory screen, so its back must not take
    // the taps meant for them.
    UIFactory::CreateImage("Back", object, {0, 0, rect.width, rect.height}, "", Color{0.05f, 0.06f, 0.1f, 0.9f})
        ->raycastTarget = false;
    notice->text_notice = UIFactory::CreateLabel("Text", object, {10, 0, rect.width - 20, rect.height}, "", 28,
                                                 TextAlign::MiddleCenter, Color::Rgb8(250, 230, 150));
    notice->object_notice = object;
    object->SetActive(false);
    return notice;
}

PanelInventory* BuildPanelInventory(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelInventory", panelRoot);
    auto* panel = object->AddComponent<PanelInventory>();
    Text* title = UIFactory::CreateLabel("Title", object, {30, 20, 660, 70}, "Inventory", 42, TextAlign::MiddleLeft);
    title->bold = true;

    panel->image_tab_on = "tab_on";
    // Has to be set before the tab loop, which reads it as the starting sprite of each tab button.
    panel->image_tab_off = "tab_off";
    panel->defaultTab = InventoryItemType::ALL;
    // The list is indexed by item type value, not by tab position, so PROP must remain the highest
    // type in the table below or the write in the loop runs past the end. A type without a tab
    // keeps a null entry.
    panel->tabSelects.assign(InventoryItemType::PROP + 1, nullptr);
    GameObject* tabs = UIFactory::CreateObject("Tabs", object, {0, 105, 720, 90});
    const std::pair<int, const char*> kinds[] = {{InventoryItemType::ALL, "All"},
                                                 {InventoryItemType::EQUIPMENT, "Equipment"},
                                                 {InventoryItemType::STONE, "Stones"},
                                                 {InventoryItemType::PROP, "Props"}};
    int i = 0;
    for (const auto& [kind, name] : kinds) {
        // Tabs are 157.5 wide with gaps of 10, which puts them at 30, 197.5, 365 and 532.5 and
        // ends the last at 690. A fifth tab would need a new width and step.
        Button* b = UIFactory::CreateButton(name, tabs, {30.0f + 167.5f * static_cast<float>(i++), 0, 157.5f, 86}, name,
                                            panel->image_tab_off, Color::White());
        auto* tab = b->gameObject()->AddComponent<PanelInventory_TabUI>();
        tab->tab = kind;
        tab->image_background = b->gameObject()->GetComponent<Image>();
        b->onClick.AddListener([tab] { tab->OnClick_TabSelect(); });
        panel->tabSelects[kind] = tab;
    }

    GameObject* cells = UIFactory::CreateObject("Items", object);
    // Cells are added row by row, so the position in itemUIs is the reading order and the object
    // name is one higher: row 1, column 2 gives Item7 at itemUIs[6]. With a step of 162 the last
    // row starts at 701 and ends at 851, above the navigation at 870.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            panel->itemUIs.push_back(BuildCell(r * kColumns + c + 1, cells, 36.0f + 162.0f * static_cast<float>(c),
                                               215.0f + 162.0f * static_cast<float>(r)));
    panel->navigation = BuildNavigationPage(object, {185, 870, 350, 90});

    Button* filter = UIFactory::CreateButton("Filter", object, {40, 990, 300, 100}, "Filter");
    filter->onClick.AddListener([panel] { panel->OnClick_FilterItems(); });
    panel->text_filter = filter->gameObject()->GetComponentInChildren<Text>(true);
    Button* sell =
        UIFactory::CreateButton("SellAll", object, {380, 990, 300, 100}, "Sell All", "", Color::Rgb8(150, 90, 40));
    sell->onClick.AddListener([panel] { panel->OnClick_SellAllItems(); });

    BuildShareContent(object);
    // Built last to draw over its neighbours: it starts at 1085, while the two buttons above end
    // at 1090.
    panel->notice = BuildScreenNotice(object, {60, 1085, 600, 66});
    return panel;
}
