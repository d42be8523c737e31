/*
 * Builds the popup that shows a hero for inspection, with an overview page and a detail sheet
 * switched by two buttons at the top. Small helpers make the repeated parts: labels that shrink to
 * fit, item cells, skill cells and property rows. Cells and rows start hidden, and their widgets
 * are stored in component fields for later filling. Both pages occupy the same rectangle, and only
 * the overview starts active.
 */
#include <string>

#include "online/inspect/PopupHeroInspect.h"
#include "online/inspect/PopupHeroInspect_Pages.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/ArenaScreens.h"
#include "scenes/main/MainSceneStyle.h"

namespace {
const Color kCell = Color::Rgb8(20, 22, 30);

// Text here may shrink from the given size down to 12 to fit its rectangle, so longer names and
// values need no layout of their own.
Text* Label(const std::string& name, GameObject* parent, Rect rect, const std::string& text, int size,
            TextAlign align = TextAlign::MiddleCenter, Color color = Color::White()) {
    Text* t = UIFactory::CreateLabel(name, parent, rect, text, size, align, color);
    t->bestFit = true;
    t->minFontSize = 12;
    return t;
}

// The cell has two layers: the outer slot with its dark backing, and an inner "UI" button with the
// artwork. Only the inner one is switched off, so an empty slot still shows as a dark square.
PopupHeroInspect_ItemUI* ItemCell(const std::string& name, GameObject* parent, Rect rect) {
    GameObject* slot = UIFactory::CreateObject(name, parent, rect);
    UIFactory::CreateImage("Slot", slot, {0, 0, rect.width, rect.height}, "", kCell);
    auto* cell = slot->AddComponent<PopupHeroInspect_ItemUI>();
    Button* button = UIFactory::CreateButton("UI", slot, {0, 0, rect.width, rect.height}, "", "", Color::White());
    GameObject* ui = button->gameObject();
    cell->object_UI = ui;
    cell->image_background = UIFactory::CreateImage("Background", ui, {0, 0, rect.width, rect.height});
    cell->image_icon = UIFactory::CreateImage("Icon", ui, {8, 8, rect.width - 16, rect.height - 16});
    cell->image_border = UIFactory::CreateImage("Border", ui, {0, 0, rect.width, rect.height});
    cell->text_property = Label("Property", ui, {30, 2, rect.width - 34, 26}, "", 20, TextAlign::MiddleRight);
    // These images lie over the button. If they took raycasts, they could catch the clicks meant
    // for it.
    for (Image* image : {cell->image_background, cell->image_icon, cell->image_border}) image->raycastTarget = false;
    button->onClick.AddListener([cell] { cell->OnClick(); });
    ui->SetActive(false);
    return cell;
}

// Here the button is the root of the cell and is itself hidden, so unlike an item cell an unused
// skill leaves no dark square behind.
PopupHeroInspect_SkillUI* SkillCell(const std::string& name, GameObject* parent, Rect rect) {
    Button* button = UIFactory::CreateButton(name, parent, rect, "", "", kCell);
    GameObject* object = button->gameObject();
    auto* cell = object->AddComponent<PopupHeroInspect_SkillUI>();
    cell->image_skillBorder = UIFactory::CreateImage("Border", object, {0, 0, rect.width, rect.height});
    cell->image_skillIcon = UIFactory::CreateImage("Icon", object, {6, 6, rect.width - 12, rect.height - 12});
    // The level sits in the lower right corner: in an 80 by 80 cell it starts at x = 40, y = 50
    // and ends 4 short of the right edge and 2 short of the bottom.
    cell->text_skillLevel =
        Label("Level", object, {rect.width - 40, rect.height - 30, 36, 28}, "", 20, TextAlign::MiddleRight);
    for (Image* image : {cell->image_skillBorder, cell->image_skillIcon}) image->raycastTarget = false;
    button->onClick.AddListener([cell] { cell->OnClick(); });
    object->SetActive(false);
    return cell;
}

// Serves as the row template for the property pool, so its signature must stay one that
// templateObject accepts. The row is returned inactive and has to be switched on when used.
GameObject* PropertyRow(GameObject* parent) {
    GameObject* row = UIFactory::CreateObject("Property", parent, {0, 0, 300, 38});
    auto* ui = row->AddComponent<PopupHeroInspect_PropertyUI>();
    ui->text_key = Label("Key", row, {0, 0, 165, 38}, "", 20, TextAlign::MiddleLeft, MainStyle::kMuted);
    ui->text_value = Label("Value", row, {165, 0, 130, 38}, "", 20, TextAlign::MiddleRight);
    row->SetActive(false);
    return row;
}

PopupHeroInspect_Overview* BuildOverview(GameObject* parent) {
    GameObject* page = UIFactory::CreateObject("Overview", parent, {40, 200, 640, 870});
    auto* overview = page->AddComponent<PopupHeroInspect_Overview>();
    // The dark backing extends 15 past the icon on each side: 195 against 210, and 250 wide
    // against 220.
    UIFactory::CreateImage("IconBack", page, {195, 60, 250, 250}, "", kCell);
    overview->image_heroIcon = UIFactory::CreateImage("Icon", page, {210, 75, 220, 220});
    overview->image_heroIcon->preserveAspect = true;
    overview->text_heroName = Label("Name", page, {20, 340, 600, 70}, "", 44);
    overview->text_heroName->bold = true;
    overview->text_heroLevel =
        Label("Level", page, {20, 420, 600, 50}, "", 32, TextAlign::MiddleCenter, MainStyle::kMuted);
    return overview;
}

PopupHeroInspect_InspectHero* BuildSheet(GameObject* parent) {
    GameObject* page = UIFactory::CreateObject("Details", parent, {40, 200, 640, 870});
    auto* sheet = page->AddComponent<PopupHeroInspect_InspectHero>();
    sheet->text_heroName = Label("Name", page, {20, 0, 600, 50}, "", 30);
    sheet->text_heroName->bold = true;
    sheet->image_hero = UIFactory::CreateImage("Picture", page, {20, 60, 220, 260});
    sheet->image_hero->preserveAspect = true;
    const char* captions[] = {"STR", "AGI", "VIT", "DEX", "INT"};
    // Holds the addresses of the sheet's fields, so the loop can store each new label in its own
    // field. The order must match the captions.
    Text** values[] = {&sheet->text_att_str, &sheet->text_att_agi, &sheet->text_att_vit, &sheet->text_att_dex,
                       &sheet->text_att_int};
    for (int i = 0; i < 5; ++i) {
        const float y = 62.0f + 52.0f * static_cast<float>(i);
        Label(std::string(captions[i]) + "Caption", page, {270, y, 150, 46}, captions[i], 26, TextAlign::MiddleLeft,
              MainStyle::kMuted);
        *values[i] = Label(captions[i], page, {430, y, 190, 46}, "", 28, TextAlign::MiddleRight);
    }
    GameObject* items = UIFactory::CreateObject("Equipment", page, {20, 335, 600, 210});
    // Fields and slot names are parallel lists: entry i of one belongs to entry i of the other.
    // Add or move a slot in both, and adjust the loop's count and positions.
    PopupHeroInspect_ItemUI** cells[] = {&sheet->item_helm,  &sheet->item_armor,           &sheet->item_gloves,
                                         &sheet->item_boots, &sheet->item_amulet,          &sheet->item_accessory,
                                         &sheet->item_charm, &sheet->item_secondaryWeapon, &sheet->item_primaryWeapon};
    const char* slots[] = {"Helm",      "Armor", "Gloves",          "Boots",        "Amulet",
                           "Accessory", "Charm", "SecondaryWeapon", "PrimaryWeapon"};
    // Five cells go in the top row and four in the second, which is shifted by 60, half a cell
    // step, to centre it. Index 4 gives x = 485, y = 0; index 5 gives x = 65, y = 110.
    for (int i = 0; i < 9; ++i) {
        const float x = (i < 5 ? 0.0f : 60.0f) + 120.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 0.0f : 110.0f;
        *cells[i] = ItemCell(slots[i], items, {x + 5, y, 100, 100});
    }
    GameObject* rows = UIFactory::CreateObject("Properties", page, {20, 555, 600, 228});
    auto* grid = rows->AddComponent<LayoutGroup>();
    grid->kind = LayoutKind::Grid;
    grid->columns = 2;
    // Two cells of 295 and a gap of 10 fill the 600 wide area exactly. The row's labels end at
    // 295, so they fit the cell although the row is created 300 wide.
    grid->cellSize = {295, 38};
    grid->spacing = 10;
    // The pool gets its template, root and preload count before the sheet receives it. The rows
    // object serves both as the pool's root and as the sheet's property root, so pooled rows are
    // laid out by the grid above.
    auto* pool = page->AddComponent<PopupHeroInspect_PropertyUIFactory>();
    pool->templateObject = PropertyRow;
    pool->root = rows;
    pool->preloadInstance = 11;
    sheet->factory = pool;
    sheet->propertyRoot = rows;
    GameObject* skills = UIFactory::CreateObject("Skills", page, {20, 790, 600, 80});
    sheet->skill_autocast = SkillCell("AutoCast", skills, {100, 0, 80, 80});
    sheet->skill_activeLeft = SkillCell("ActiveLeft", skills, {200, 0, 80, 80});
    sheet->skill_activeRight = SkillCell("ActiveRight", skills, {300, 0, 80, 80});
    sheet->skill_trigger = SkillCell("Trigger", skills, {400, 0, 80, 80});
    // Switched off last, when the whole sheet is built; the overview stays active and is therefore
    // the page seen first.
    page->SetActive(false);
    return sheet;
}
}  // namespace

PopupHeroInspect* BuildPopupHeroInspect(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupHeroInspect", popupRoot);
    UIFactory::CreateImage("Window", object, {40, 90, 640, 1100}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupHeroInspect>();
    Button* overviewTab = UIFactory::CreateButton("OverviewTab", object, {60, 110, 290, 70}, "Overview");
    overviewTab->onClick.AddListener([popup] { popup->ShowOverview(); });
    Button* detailsTab = UIFactory::CreateButton("DetailsTab", object, {370, 110, 290, 70}, "Details");
    detailsTab->onClick.AddListener([popup] { popup->ShowHeroInspect(); });
    popup->overview = BuildOverview(object);
    popup->heroInspect = BuildSheet(object);
    Button* close = UIFactory::CreateButton("Close", object, {235, 1090, 250, 80}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}
