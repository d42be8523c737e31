/*
 * Builds the inventory filter popup: a window with three pages, a row of page buttons, and Reset,
 * Close and Apply at the bottom. Two pages hold tick boxes made from the equipment type and rarity
 * dictionaries; the third sets a lowest and a highest grade. The pages are created and filled
 * first, then handed to the popup's tab list, whose order the page buttons rely on. Click
 * listeners keep raw pointers to the components, so those must live as long as the buttons can be
 * clicked.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/data/Datas.h"
#include "core/ui/Tab.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/BagScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter_GradeFilter.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter_Toggle.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter_ToggleFilter.h"

namespace {

// The id becomes the toggle's value and part of its object name, so ids should be unique within a
// page. The label is drawn as given and may carry colour markup.
struct Choice {
    int id;
    std::string label;
};

// Two columns of tick boxes, one per row id.
void BuildToggles(PopupInventoryFilter_ToggleFilter* page, GameObject* object, const std::vector<Choice>& choices) {
    // The index fills the grid left to right, then down: the remainder picks the column and the
    // integer quotient the row. The fifth choice (i = 4) lands in column 0, row 2, at x = 70, y =
    // 545.
    int i = 0;
    for (const Choice& choice : choices) {
        const float x = 70.0f + 300.0f * static_cast<float>(i % 2);
        const float y = 345.0f + 100.0f * static_cast<float>(i / 2);
        Button* b = UIFactory::CreateButton("Toggle" + std::to_string(choice.id), object, {x, y, 280, 84}, "", "",
                                            MainStyle::kPanel);
        // The visible text is the separate "Name" label to the right of the box, so the button's
        // own label stays empty.
        MainStyle::LabelOf(b)->SetText("");
        auto* toggle = b->gameObject()->AddComponent<PopupInventoryFilter_Toggle>();
        toggle->value = choice.id;
        toggle->image_toggle = UIFactory::CreateImage("Box", b->gameObject(), {14, 18, 48, 48}, "checkbox_on");
        UIFactory::CreateLabel("Name", b->gameObject(), {74, 0, 200, 84}, choice.label, 26, TextAlign::MiddleLeft);
        // The pointer is captured by value because the local variable ends with each pass of the
        // loop; a capture by reference would dangle at the first click.
        b->onClick.AddListener([toggle] { toggle->OnClick(); });
        page->toggles.push_back(toggle);
        ++i;
    }
}

// "Lowest grade  [-] 3 [+]"
void BuildRange(GameObject* object, const std::string& name, const std::string& caption, float y, Button*& down,
                Text*& value, Button*& up) {
    UIFactory::CreateLabel(name + "Caption", object, {70, y, 260, 100}, caption, 30, TextAlign::MiddleLeft);
    down = UIFactory::CreateButton(name + "Decrease", object, {340, y, 100, 100}, "-");
    value = UIFactory::CreateLabel(name + "Value", object, {440, y, 100, 100}, "", 40);
    up = UIFactory::CreateButton(name + "Increase", object, {540, y, 100, 100}, "+");
}

}  // namespace

PopupInventoryFilter* BuildPopupInventoryFilter(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupInventoryFilter", popupRoot);
    UIFactory::CreateImage("Window", object, {40, 140, 640, 960}, "", MainStyle::kScreen);
    auto* popup = object->AddComponent<PopupInventoryFilter>();
    popup->sprite_on = "checkbox_on";
    popup->sprite_off = "checkbox_off";
    Text* title = UIFactory::CreateLabel("Title", object, {70, 155, 580, 60}, "Filter", 40, TextAlign::MiddleLeft);
    title->bold = true;

    GameObject* pages = UIFactory::CreateObject("Pages", object);
    auto* typePage = UIFactory::CreateObject("Type", pages)->AddComponent<PopupInventoryFilter_EquipmentTypeFilter>();
    auto* rarityPage = UIFactory::CreateObject("Rarity", pages)->AddComponent<PopupInventoryFilter_RarityFilter>();
    auto* gradePage = UIFactory::CreateObject("Grade", pages)->AddComponent<PopupInventoryFilter_GradeFilter>();

    // A dictionary that can't be found leaves its list empty; the page is then still built, only
    // without toggles. The rows are read once, here, so a row added afterwards gets no tick box.
    std::vector<Choice> types, rarities;
    if (auto* dict = Datas::TryGetDict<EquipmentTypeDictionary>())
        for (const auto& row : dict->Datas()) types.push_back({row->Id(), row->Name()});
    // The colour is put into the markup tag unchanged, so the data must hold it in a form the text
    // component's colour tag accepts.
    if (auto* dict = Datas::TryGetDict<ItemRarityDictionary>())
        for (const auto& row : dict->Datas())
            rarities.push_back({row->Id(), "<color=" + row->HexColor() + ">" + row->Name() + "</color>"});
    BuildToggles(typePage, typePage->gameObject(), types);
    BuildToggles(rarityPage, rarityPage->gameObject(), rarities);

    // With no grade data, the allowed range falls back to the single value 1.
    gradePage->minAllowedValue = 1;
    gradePage->maxAllowedValue = 1;
    if (auto* dict = Datas::TryGetDict<ItemGradeDictionary>(); dict && dict->Count() > 0) {
        // Both bounds start from the first row instead of the fallback 1, which would otherwise
        // stay as the minimum. Grades 3, 5, 4 give a range of 3 to 5. The count check above is
        // what makes reading row 0 valid.
        gradePage->minAllowedValue = gradePage->maxAllowedValue = dict->At(0)->GradeValue();
        for (const auto& row : dict->Datas()) {
            gradePage->minAllowedValue = std::min(gradePage->minAllowedValue, row->GradeValue());
            gradePage->maxAllowedValue = std::max(gradePage->maxAllowedValue, row->GradeValue());
        }
    }
    GameObject* grade = gradePage->gameObject();
    UIFactory::CreateLabel("Hint", grade, {70, 340, 580, 60}, "Equipment of these grades is listed", 26,
                           TextAlign::MiddleLeft, MainStyle::kMuted);
    BuildRange(grade, "Min", "Lowest grade", 430, gradePage->button_decrease_min, gradePage->text_min,
               gradePage->button_increase_min);
    BuildRange(grade, "Max", "Highest grade", 570, gradePage->button_decrease_max, gradePage->text_max,
               gradePage->button_increase_max);
    // These listeners can only be attached after both BuildRange calls, which fill in the four
    // button pointers.
    gradePage->button_decrease_min->onClick.AddListener([gradePage] { gradePage->DecreaseMinValue(); });
    gradePage->button_increase_min->onClick.AddListener([gradePage] { gradePage->IncreaseMinValue(); });
    gradePage->button_decrease_max->onClick.AddListener([gradePage] { gradePage->DecreaseMaxValue(); });
    gradePage->button_increase_max->onClick.AddListener([gradePage] { gradePage->IncreaseMaxValue(); });

    // Tabs, captions and page button images share one index: 0 type, 1 rarity, 2 grade. Reorder
    // them together, or a button opens a page that doesn't match its caption.
    popup->tabs = {typePage, rarityPage, gradePage};
    popup->tabSelectOn = "tab_on";
    popup->tabSelectOff = "tab_off";
    GameObject* buttons = UIFactory::CreateObject("PageButtons", object, {0, 235, 720, 86});
    const char* names[] = {"Type", "Rarity", "Grade"};
    for (int i = 0; i < 3; ++i) {
        Button* b = UIFactory::CreateButton(names[i], buttons, {70.0f + 196.0f * static_cast<float>(i), 0, 188, 86},
                                            names[i], i == 0 ? "tab_on" : "tab_off", Color::White());
        // The image on the button object itself is stored, in tab order, so entry i belongs to
        // page i. The first starts with the "on" sprite, the others with "off".
        popup->tabSelects.push_back(b->gameObject()->GetComponent<Image>());
        b->onClick.AddListener([popup, i] { popup->OpenTab(i); });
    }

    Button* reset =
        UIFactory::CreateButton("Reset", object, {70, 975, 180, 100}, "Reset", "", Color::Rgb8(150, 90, 40));
    reset->onClick.AddListener([popup] { popup->ResetFilter(); });
    Button* close =
        UIFactory::CreateButton("Close", object, {270, 975, 180, 100}, "Close", "", Color::Rgb8(130, 60, 60));
    close->onClick.AddListener([popup] { popup->OnCloseWithoutSave(); });
    Button* apply = UIFactory::CreateButton("Apply", object, {470, 975, 180, 100}, "Apply", "", MainStyle::kAccent);
    apply->onClick.AddListener([popup] { popup->OnApplyFilter(); });
    return popup;
}
