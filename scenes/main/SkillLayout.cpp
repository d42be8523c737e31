/*
 * Builds the skill screen and its two popups in code: it creates the objects, adds the controller
 * components and points their fields at the images and labels they fill later. BuildPanelSkill
 * makes one panel with two pages over the same 720 x 1160 area, and a button on each page asks the
 * panel to open the other. BuildSkillPopups adds the popup that changes a skill and the one that
 * shows its details. Click listeners hold plain pointers to components, so a component has to live
 * as long as the buttons that call it.
 */
#include <string>

#include "core/ui/NavigationPage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/HeroScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/main/MainScreens.h"
#include "scenes/ui/UISceneParts.h"
#include "screens/hub/skills/PanelSkill.h"
#include "screens/hub/skills/PanelSkill_Manage.h"
#include "screens/hub/skills/PanelSkill_Table.h"
#include "screens/hub/skills/PanelSkill_Table_SkillUI.h"
#include "screens/hub/skills/PopupSkillChange.h"
#include "screens/hub/skills/PopupSkillInfo.h"

namespace {

const Color kCell = Color::Rgb8(44, 50, 72);

// Makes the cell a button with its component on the same object, so the whole cell is the click
// target. Child positions count from the cell's corner, so y alone moves everything. The
// description ends at 80 + 122 = 202, just inside the height of 205; a taller text box would run
// into the next cell.
PanelSkill_Manage_SkillUI* BuildSlotCell(PanelSkill_Manage* page, const std::string& name, const std::string& kind,
                                         int slot, float y) {
    Button* button = UIFactory::CreateButton(name, page->gameObject(), {30, y, 660, 205}, "", "", kCell);
    GameObject* object = button->gameObject();
    auto* cell = object->AddComponent<PanelSkill_Manage_SkillUI>();
    // This is the same sprite name the icon below starts with; change both together, or an empty
    // slot will look different before and after the component first uses its backup.
    cell->backup = "skill_slot_empty";
    UIFactory::CreateImage("Frame", object, {15, 40, 120, 120}, "", Color::Rgb8(30, 34, 50));
    cell->image_skillIcon = UIFactory::CreateImage("Icon", object, {19, 44, 112, 112}, "skill_slot_empty");
    UIFactory::CreateLabel("Kind", object, {150, 8, 380, 30}, kind, 22, TextAlign::MiddleLeft, MainStyle::kMuted);
    UIFactory::CreateLabel("LevelCaption", object, {540, 8, 60, 30}, "Lv", 22, TextAlign::MiddleRight,
                           MainStyle::kMuted);
    cell->text_skillLevel = UIFactory::CreateLabel("Level", object, {604, 8, 46, 30}, "0", 24, TextAlign::MiddleLeft);
    cell->text_skillName = UIFactory::CreateLabel("Name", object, {150, 38, 500, 40}, "", 30, TextAlign::MiddleLeft);
    cell->text_skillName->bold = true;
    cell->text_skillDescription = UIFactory::CreateLabel("Description", object, {150, 80, 495, 122}, "", 20,
                                                         TextAlign::UpperLeft, MainStyle::kMuted);
    // The slot number is copied into the listener, so each cell keeps its own, while page is
    // shared by the four cells.
    button->onClick.AddListener([page, slot] { page->Swap(slot); });
    return cell;
}

// Slots are numbered 1 to 4 from top to bottom, and that number is what reaches
// PanelSkill_Manage::Swap, so it must agree with the numbering used there; reordering the cells on
// screen must not renumber them. The cells are 215 apart: 105, 320, 535 and 750, and the last ends
// at 955, above the buttons at 1000.
PanelSkill_Manage* BuildManagePage(GameObject* panel, PanelSkill* root) {
    GameObject* object = UIFactory::CreateObject("Manage", panel, {0, 0, 720, 1160});
    auto* page = object->AddComponent<PanelSkill_Manage>();
    UIFactory::CreateLabel("Title", object, {40, 25, 640, 60}, "Equipped skills", 40)->bold = true;
    page->uiSkill_Autocast = BuildSlotCell(page, "Autocast", "Auto cast", 1, 105);
    page->uiSkill_ActiveLeft = BuildSlotCell(page, "ActiveLeft", "Active (left)", 2, 320);
    page->uiSkill_ActiveRight = BuildSlotCell(page, "ActiveRight", "Active (right)", 3, 535);
    page->uiSkill_Trigger = BuildSlotCell(page, "Trigger", "Trigger", 4, 750);
    Button* autoPlace = UIFactory::CreateButton("AutoPlace", object, {30, 1000, 320, 100}, "Auto place");
    autoPlace->onClick.AddListener([page] { page->AutoPlaceSkill(); });
    Button* tree =
        UIFactory::CreateButton("SkillTree", object, {370, 1000, 320, 100}, "Skill tree", "", MainStyle::kAccent);
    // The call goes to the panel and not to this page, because the panel is what holds both pages.
    tree->onClick.AddListener([root] { root->OpenSkillTable(); });
    return page;
}

// Builds one row of the skill tree with empty texts and no sprites, and hides it, so nothing shows
// until the page activates it. The index goes only into the object's name; the cell itself does
// not learn its position.
PanelSkill_Table_SkillUI* BuildTreeCell(GameObject* parent, int index, float y) {
    Button* button = UIFactory::CreateButton("Skill" + std::to_string(index), parent, {30, y, 660, 200}, "", "", kCell);
    GameObject* object = button->gameObject();
    auto* cell = object->AddComponent<PanelSkill_Table_SkillUI>();
    cell->image_skillBg = UIFactory::CreateImage("Border", object, {15, 40, 120, 120});
    cell->image_skillIcon = UIFactory::CreateImage("Icon", object, {23, 48, 104, 104});
    UIFactory::CreateLabel("LevelCaption", object, {15, 162, 60, 30}, "Lv", 22, TextAlign::MiddleRight,
                           MainStyle::kMuted);
    cell->text_skillLevel = UIFactory::CreateLabel("Level", object, {80, 162, 55, 30}, "0", 24, TextAlign::MiddleLeft);
    cell->text_skillName = UIFactory::CreateLabel("Name", object, {150, 8, 430, 40}, "", 30, TextAlign::MiddleLeft);
    cell->text_skillName->bold = true;
    cell->text_skillDescription = UIFactory::CreateLabel("Description", object, {150, 52, 495, 145}, "", 20,
                                                         TextAlign::UpperLeft, MainStyle::kMuted);
    // The back and the plus hang under one object, so a single SetActive shows or hides both. It
    // starts at x 596, to the right of the name label, which ends at 150 + 430 = 580.
    GameObject* marker = UIFactory::CreateObject("Upgrade", object, {596, 8, 52, 44});
    UIFactory::CreateImage("Back", marker, {0, 0, 52, 44}, "", MainStyle::kAccent);
    UIFactory::CreateLabel("Plus", marker, {0, 0, 52, 44}, "+", 34);
    marker->SetActive(false);
    cell->object_button_Add = marker;
    // The listener is on the whole cell. The upgrade marker has no button of its own, so a tap on
    // it is meant for the cell too.
    button->onClick.AddListener([cell] { cell->OnClick_ViewSkill(); });
    object->SetActive(false);
    return cell;
}

// Creates the tabs, three skill rows, the pager and the bottom buttons, and stores the parts the
// page works on in its fields. The tabs and rows are appended in screen order, so a position in
// either list is also a position on screen.
PanelSkill_Table* BuildTablePage(GameObject* panel, PanelSkill* root) {
    GameObject* object = UIFactory::CreateObject("Table", panel, {0, 0, 720, 1160});
    auto* page = object->AddComponent<PanelSkill_Table>();
    page->toggleUIProvider.on = "skill_tab_on";
    page->toggleUIProvider.off = "skill_tab_off";
    UIFactory::CreateLabel("Title", object, {40, 25, 640, 60}, "Skill tree", 40)->bold = true;
    page->text_skillPoint = UIFactory::CreateLabel("SkillPoints", object, {40, 90, 640, 50}, "Skill Points: 0", 30,
                                                   TextAlign::MiddleCenter, Color::Rgb8(255, 220, 90));
    // The tabs step by 223 with a width of 214: x is 30, 253 and 476, and the last ends at 690,
    // level with the rows below. Object names count from 1, but skillTableIndex counts from 0.
    // Every tab starts with the off sprite, so none looks selected until the tabs are refreshed.
    for (int k = 0; k < 3; ++k) {
        Button* button = UIFactory::CreateButton("Tab" + std::to_string(k + 1), object,
                                                 {30.0f + 223.0f * static_cast<float>(k), 150, 214, 80}, "",
                                                 "skill_tab_off", Color::White());
        auto* tab = button->gameObject()->AddComponent<PanelSkill_Table_TabUI>();
        tab->skillTableIndex = k;
        // The tab uses the button's own image as its background, so changing the tab's sprite
        // changes the button itself.
        tab->image_bg = button->gameObject()->GetComponent<Image>();
        tab->text_tabContent = MainStyle::LabelOf(button);
        button->onClick.AddListener([tab] { tab->OnSelect(); });
        page->tabs.push_back(tab);
    }
    // The rows land at y 250, 460 and 670. The last one ends at 870, which leaves 20 above the
    // pager at 890, so a fourth row would not fit without moving the pager.
    for (int i = 0; i < 3; ++i)
        page->skillUIs.push_back(BuildTreeCell(object, i + 1, 250.0f + 210.0f * static_cast<float>(i)));
    page->navigation = BuildNavigationPage(object, {210, 890, 300, 80});
    Button* reset = UIFactory::CreateButton("ResetSkills", object, {30, 1000, 320, 100}, "Reset skills");
    reset->onClick.AddListener([page] { page->ResetSkills(); });
    Button* manage =
        UIFactory::CreateButton("Equipped", object, {370, 1000, 320, 100}, "Equipped skills", "", MainStyle::kAccent);
    manage->onClick.AddListener([root] { root->OpenSkillManage(); });
    return page;
}

// Serves both the equipped skill and the candidates, which therefore share one layout and one
// listener: SwapSkill is also called when the equipped cell is tapped, and has to tell the cases
// apart by the cell's state. The cell starts hidden.
PopupSkillChange_SkillUI* BuildChangeCell(GameObject* parent, const std::string& name, float y) {
    Button* button = UIFactory::CreateButton(name, parent, {90, y, 540, 150}, "", "", kCell);
    GameObject* object = button->gameObject();
    auto* cell = object->AddComponent<PopupSkillChange_SkillUI>();
    cell->image_skillBorder = UIFactory::CreateImage("Border", object, {12, 20, 110, 110});
    cell->image_skillIcon = UIFactory::CreateImage("Icon", object, {19, 27, 96, 96});
    cell->text_skillName = UIFactory::CreateLabel("Name", object, {136, 6, 320, 40}, "", 28, TextAlign::MiddleLeft);
    cell->text_skillName->bold = true;
    UIFactory::CreateLabel("LevelCaption", object, {456, 6, 40, 40}, "Lv", 22, TextAlign::MiddleRight,
                           MainStyle::kMuted);
    cell->text_skillLevel = UIFactory::CreateLabel("Level", object, {498, 6, 36, 40}, "0", 24, TextAlign::MiddleLeft);
    cell->text_skillDescription = UIFactory::CreateLabel("Description", object, {136, 48, 395, 100}, "", 19,
                                                         TextAlign::UpperLeft, MainStyle::kMuted);
    button->onClick.AddListener([cell] { cell->SwapSkill(); });
    object->SetActive(false);
    return cell;
}

// Stacks the equipped skill above a paged list of candidates. The popup keeps the equipped cell in
// a field of its own and only the candidates in skillUIs, so a loop over that list never touches
// the equipped one.
void BuildPopupSkillChange(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupSkillChange", popupRoot);
    UIFactory::CreateImage("Window", object, {60, 90, 600, 1160}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupSkillChange>();
    UIFactory::CreateLabel("Title", object, {80, 105, 560, 56}, "Change skill", 38)->bold = true;
    UIFactory::CreateLabel("EquippedCaption", object, {90, 165, 540, 36}, "In this slot", 24, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    popup->equipped = BuildChangeCell(object, "Equipped", 205);
    UIFactory::CreateLabel("CandidatesCaption", object, {90, 365, 540, 36}, "Learned skills to choose", 24,
                           TextAlign::MiddleLeft, MainStyle::kMuted);
    // The candidates land at y 405, 565, 725 and 885. The last ends at 1035, just above the pager
    // at 1050. This count is also the number of candidates that can be visible at once.
    for (int i = 0; i < 4; ++i)
        popup->skillUIs.push_back(
            BuildChangeCell(object, "Candidate" + std::to_string(i + 1), 405.0f + 160.0f * static_cast<float>(i)));
    popup->navigation = BuildNavigationPage(object, {210, 1050, 300, 80});
    // The message takes exactly the rectangle of the equipped cell, y 205 to 355, so the two
    // should not be shown together. Both start hidden.
    popup->text_noSkill = UIFactory::CreateLabel("NoSkill", object, {90, 205, 540, 150}, PopupSkillChange::kNoSkill, 28,
                                                 TextAlign::MiddleCenter, MainStyle::kMuted);
    popup->text_noSkill->gameObject()->SetActive(false);
    Button* close = UIFactory::CreateButton("Close", object, {235, 1145, 250, 80}, "Close", "", MainStyle::kAccent);
    close->onClick.AddListener([popup] { popup->Close(); });
}

// Lays out the details of one skill, from the icon and name down to the upgrade cost and buttons.
// Only the labels and images stored in the popup's fields can change later; the captions, the gold
// icon and the backs are fixed.
void BuildPopupSkillInfo(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupSkillInfo", popupRoot);
    UIFactory::CreateImage("Window", object, {60, 180, 600, 920}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupSkillInfo>();
    popup->image_skillBG = UIFactory::CreateImage("Border", object, {90, 210, 140, 140});
    popup->image_skillIcon = UIFactory::CreateImage("Icon", object, {100, 220, 120, 120});
    UIFactory::CreateLabel("LevelCaption", object, {90, 355, 70, 34}, "Lv", 24, TextAlign::MiddleRight,
                           MainStyle::kMuted);
    popup->text_skillLevel =
        UIFactory::CreateLabel("Level", object, {165, 355, 65, 34}, "0", 26, TextAlign::MiddleLeft);
    popup->text_skillName = UIFactory::CreateLabel("Name", object, {250, 205, 390, 50}, "", 34, TextAlign::MiddleLeft);
    popup->text_skillName->bold = true;
    popup->text_skillInfo =
        UIFactory::CreateLabel("Info", object, {250, 260, 390, 130}, "", 24, TextAlign::UpperLeft, MainStyle::kMuted);
    // Created before the description label so that it lies behind the text. The label is inset by
    // 15 at the sides and 10 at the top and bottom.
    UIFactory::CreateImage("DescriptionBack", object, {80, 400, 560, 420}, "", Color::Rgb8(30, 34, 50));
    popup->text_skillDescription =
        UIFactory::CreateLabel("Description", object, {95, 410, 530, 400}, "", 22, TextAlign::UpperLeft);
    UIFactory::CreateLabel("CostCaption", object, {90, 830, 220, 50}, "Upgrade cost", 26, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    UIFactory::CreateImage("GoldIcon", object, {440, 835, 40, 40}, "icon_gold");
    popup->text_upgradeCost =
        UIFactory::CreateLabel("Cost", object, {490, 830, 140, 50}, "0", 30, TextAlign::MiddleLeft);
    // Fits between the cost line, which ends at 880, and the buttons at 960: 882 + 72 = 954. Two
    // lines of text have room here, but hardly more.
    popup->text_upgradeReason = UIFactory::CreateLabel("Reason", object, {90, 882, 540, 72}, "", 24,
                                                       TextAlign::MiddleCenter, Color::Rgb8(240, 190, 110));
    // Unlike the close button, this one is kept in a field, so the popup can reach it after the
    // scene is built.
    popup->button_upgrade =
        UIFactory::CreateButton("Upgrade", object, {90, 960, 260, 100}, "Upgrade", "", MainStyle::kAccent);
    popup->button_upgrade->onClick.AddListener([popup] { popup->OnApplyUpgrade(); });
    Button* close = UIFactory::CreateButton("Close", object, {370, 960, 260, 100}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
}

}  // namespace

// The panel component has to exist before the pages, because each page's builder captures it for
// the button that switches pages. The table is hidden once built, so the panel opens on the
// equipped skills. The share content is given the panel's frame as parent and not a page, so
// hiding either page leaves it alone.
void BuildPanelSkill(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelSkill", panelRoot);
    auto* panel = object->AddComponent<PanelSkill>();
    panel->manage = BuildManagePage(object, panel);
    panel->table = BuildTablePage(object, panel);
    panel->table->gameObject()->SetActive(false);
    BuildShareContent(object);
}

void BuildSkillPopups(GameObject* popupRoot) {
    BuildPopupSkillChange(popupRoot);
    BuildPopupSkillInfo(popupRoot);
}
