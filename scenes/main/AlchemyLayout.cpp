/*
 * Builds the alchemy panel, with a forge above and a paged grid of equipment below, and the popup
 * that plays the enhancing progress. The forge is stored as the panel's tab and the grid as its
 * equipment list, so the panel component is the link between a chosen item and the forge. Grid
 * cells and material cells are created once and filled later through the pointers stored in their
 * components. Several parts overlap on purpose or start inactive, and the components switch them
 * by state.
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
#include "scenes/ui/UISceneParts.h"
#include "screens/hub/alchemy/PanelAlchemy.h"
#include "screens/hub/alchemy/PanelAlchemy_EquipmentList.h"
#include "screens/hub/alchemy/PanelAlchemy_EquipmentUI.h"
#include "screens/hub/alchemy/PanelAlchemy_Forge.h"
#include "screens/hub/alchemy/PanelAlchemy_Forge_MaterialUI.h"
#include "screens/hub/alchemy/PopupForgeItemProgress.h"

namespace {

// The grid ends at x 30 + 134 * 4 + 120 = 686 and y 735 + 132 * 2 + 120 = 1119, above the
// navigation at 1140. A further row or column would need smaller cells or steps.
constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr int kMaterials = 3;

// A cell has an empty look, an item group, a worn mark and a highlight, and the last three start
// off. A new cell therefore reads as an empty slot until its component is given an item.
PanelAlchemy_EquipmentUI* BuildCell(int index, GameObject* parent, float x, float y) {
    Button* button = UIFactory::CreateButton("Equipment" + std::to_string(index), parent, {x, y, 120, 120}, "", "",
                                             Color::Rgb8(30, 34, 50));
    GameObject* object = button->gameObject();
    auto* cell = object->AddComponent<PanelAlchemy_EquipmentUI>();
    cell->image_emptyItem = UIFactory::CreateImage("Empty", object, {5, 5, 110, 110}, "", Color::Rgb8(44, 50, 72));
    // Groups everything that belongs to an item, so one switch hides the background, icon, border,
    // property text and lock together. The parts are created from back to front.
    GameObject* item = UIFactory::CreateObject("Item", object, {0, 0, 120, 120});
    cell->object_itemUI = item;
    cell->image_background = UIFactory::CreateImage("Background", item, {0, 0, 120, 120});
    cell->image_icon = UIFactory::CreateImage("Icon", item, {8, 8, 104, 104});
    cell->image_icon->preserveAspect = true;
    cell->image_border = UIFactory::CreateImage("Border", item, {0, 0, 120, 120});
    cell->text_property = UIFactory::CreateLabel("Property", item, {30, 88, 86, 30}, "", 22, TextAlign::MiddleRight);
    cell->text_property->bold = true;
    cell->object_lock = UIFactory::CreateImage("Lock", item, {4, 4, 28, 28}, "icon_lock")->gameObject();
    // The lock has its own state inside the group: switching the group on doesn't show it.
    cell->object_lock->SetActive(false);
    item->SetActive(false);
    // A child of the button and not of the item group, so hiding the item leaves this mark as it
    // was. It has to be cleared separately when a cell becomes empty.
    cell->object_userEquipped = UIFactory::CreateImage("Worn", object, {88, 4, 28, 28}, "icon_worn")->gameObject();
    cell->object_userEquipped->SetActive(false);
    // Four strips, 5 thick, form a frame and leave the middle open, so the icon stays visible.
    // Bottom and right start at 120 - 5 = 115. They take no pointer hits, which leaves presses to
    // the cell's button.
    GameObject* frame = UIFactory::CreateObject("Highlight", object, {0, 0, 120, 120});
    const Color gold = Color::Rgb8(250, 210, 80);
    UIFactory::CreateImage("Top", frame, {0, 0, 120, 5}, "", gold)->raycastTarget = false;
    UIFactory::CreateImage("Bottom", frame, {0, 115, 120, 5}, "", gold)->raycastTarget = false;
    UIFactory::CreateImage("Left", frame, {0, 0, 5, 120}, "", gold)->raycastTarget = false;
    UIFactory::CreateImage("Right", frame, {115, 0, 5, 120}, "", gold)->raycastTarget = false;
    cell->object_highlight = frame;
    frame->SetActive(false);
    button->onClick.AddListener([cell] { cell->OnClick_Equipment(); });
    return cell;
}

// Creates the hint, the item texts and the material row without switching any of them off. The
// hint at y 300 to 420 lies within the item text at 180 to 450, so the component has to show one
// or the other.
PanelAlchemy_Forge* BuildForge(GameObject* parent) {
    GameObject* object = UIFactory::CreateObject("Forge", parent);
    auto* forge = object->AddComponent<PanelAlchemy_Forge>();
    UIFactory::CreateImage("Back", object, {20, 110, 680, 560}, "", MainStyle::kPanel);
    forge->object_noSelection = UIFactory::CreateLabel("Hint", object, {40, 300, 640, 120}, "Select an item to enhance",
                                                       30, TextAlign::MiddleCenter, MainStyle::kMuted)
                                    ->gameObject();

    GameObject* info = UIFactory::CreateObject("ItemInfo", object);
    forge->object_itemInfo = info;
    forge->text_itemName = UIFactory::CreateLabel("ItemName", info, {40, 120, 640, 56}, "", 32, TextAlign::MiddleLeft);
    forge->text_itemName->bold = true;
    forge->text_itemInfo = UIFactory::CreateLabel("ItemInfo", info, {40, 180, 640, 270}, "", 25, TextAlign::UpperLeft);

    // Holds the material cells alone. The cost, the gold icon and the Enhance button hang on the
    // forge object, so hiding this group leaves them on screen.
    GameObject* enhance = UIFactory::CreateObject("EnhanceInfo", object);
    forge->object_enhanceInfo = enhance;
    // The cells start at x 40, 255 and 470, and the last one ends at 675, inside the backing that
    // ends at 700. Their order in materialUIs is left to right, so entry 0 is "Material1".
    for (int i = 0; i < kMaterials; ++i) {
        GameObject* cell = UIFactory::CreateObject("Material" + std::to_string(i + 1), enhance,
                                                   {40.0f + 215.0f * static_cast<float>(i), 460, 205, 90});
        UIFactory::CreateImage("Back", cell, {0, 0, 205, 90}, "", Color::Rgb8(30, 34, 50));
        auto* material = cell->AddComponent<PanelAlchemy_Forge_MaterialUI>();
        material->image_itemIcon = UIFactory::CreateImage("Icon", cell, {8, 9, 72, 72});
        material->image_itemIcon->preserveAspect = true;
        material->text_quantity =
            UIFactory::CreateLabel("Quantity", cell, {84, 0, 116, 90}, "", 28, TextAlign::MiddleLeft);
        forge->materialUIs.push_back(material);
    }
    UIFactory::CreateLabel("CostCaption", object, {40, 570, 100, 80}, "Cost", 28, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    UIFactory::CreateImage("GoldIcon", object, {140, 586, 48, 48}, "icon_gold");
    forge->text_gold = UIFactory::CreateLabel("Gold", object, {196, 570, 200, 80}, "0", 32, TextAlign::MiddleLeft);
    // Lets a long cost shrink, down to size 14, so it stays within 200 and doesn't reach the
    // Enhance button at x 440.
    forge->text_gold->bestFit = true;
    forge->text_gold->minFontSize = 14;
    forge->button_enhance =
        UIFactory::CreateButton("Enhance", object, {440, 565, 240, 90}, "Enhance", "", MainStyle::kAccent);
    forge->button_enhance->onClick.AddListener([forge] { forge->OnClick_Enhance(); });
    return forge;
}

}  // namespace

// Returns the panel with its forge as tabs[0] and its list attached. The gold label here is the
// one in the header; the forge has a separate one for the cost.
PanelAlchemy* BuildPanelAlchemy(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelAlchemy", panelRoot);
    auto* panel = object->AddComponent<PanelAlchemy>();
    Button* back = UIFactory::CreateButton("Back", object, {20, 20, 150, 76}, "Back");
    back->onClick.AddListener([panel] { panel->OnClick_Back(); });
    Text* title = UIFactory::CreateLabel("Title", object, {190, 20, 300, 76}, "Alchemy", 42, TextAlign::MiddleLeft);
    title->bold = true;
    UIFactory::CreateImage("GoldIcon", object, {480, 34, 48, 48}, "icon_gold");
    panel->text_gold = UIFactory::CreateLabel("Gold", object, {534, 20, 170, 76}, "0", 32, TextAlign::MiddleLeft);
    panel->text_gold->bestFit = true;  // large sums shrink to stay on the screen, as in the wallet
    panel->text_gold->minFontSize = 14;

    panel->tabs.push_back(BuildForge(object));

    GameObject* listObject = UIFactory::CreateObject("EquipmentList", object);
    auto* list = listObject->AddComponent<PanelAlchemy_EquipmentList>();
    UIFactory::CreateLabel("Caption", listObject, {30, 680, 660, 50}, "Your equipment (E: worn)", 26,
                           TextAlign::MiddleLeft, MainStyle::kMuted);
    GameObject* cells = UIFactory::CreateObject("Cells", listObject);
    // Cells are added row by row, so list position and place on screen match. Row 1, column 2
    // gives the name "Equipment8", x 298 and y 867, and lands at itemUIs[7].
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            list->itemUIs.push_back(BuildCell(r * kColumns + c + 1, cells, 30.0f + 134.0f * static_cast<float>(c),
                                              735.0f + 132.0f * static_cast<float>(r)));
    list->navigation = BuildNavigationPage(listObject, {185, 1140, 350, 90});
    panel->equipmentList = list;
    return panel;
}

// The bar and the result text share the same spot, and the text starts off, so the popup can
// replace one with the other. No button is made here, which leaves closing to the component.
PopupForgeItemProgress* BuildPopupForgeItemProgress(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupForgeItemProgress", popupRoot);
    UIFactory::CreateImage("Window", object, {90, 480, 540, 300}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupForgeItemProgress>();
    // Both durations are data on the component, so the pace of the popup is set here.
    popup->progressTime = 1.5f;
    popup->waitTime = 1.25f;
    UIFactory::CreateLabel("Title", object, {110, 500, 500, 60}, "Enhancing...", 34)->bold = true;
    GameObject* bar = UIFactory::CreateObject("Bar", object, {130, 600, 460, 56});
    UIFactory::CreateImage("Back", bar, {0, 0, 460, 56}, "forge_bar_back");
    // Inset by 4 on all sides, hence 452 by 48 inside the 460 by 56 back, which remains visible as
    // a rim.
    popup->image_forgeProgress = UIFactory::CreateImage("Fill", bar, {4, 4, 452, 48}, "forge_bar_fill");
    // The fill grows along the width: an amount of 0.5 shows 226 of the 452. It is set to 0 so the
    // bar doesn't appear full before the progress begins.
    popup->image_forgeProgress->fillMethod = FillMethod::Horizontal;
    popup->image_forgeProgress->SetFillAmount(0);
    // The parent of both back and fill, so a single switch removes the whole bar when the result
    // is shown.
    popup->object_bar = bar;
    popup->text_forgeResult = UIFactory::CreateLabel("Result", object, {110, 590, 500, 80}, "", 44);
    popup->text_forgeResult->bold = true;
    popup->text_forgeResult->gameObject()->SetActive(false);
    return popup;
}
