/*
 * Builds the hero information popup, a full-screen window with an attribute page and a page of
 * combat values. Each page builder creates its widgets, stores them in the fields of its tab
 * component and returns that component for the popup's tab list. The buttons outside the pages act
 * on the popup itself, while those on the attribute page act on its tab.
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
#include "scenes/ui/UISceneParts.h"
#include "screens/hub/hero/PopupHeroInformation.h"
#include "screens/hub/hero/PopupHeroInformation_TabAttribute.h"
#include "screens/hub/hero/PopupHeroInformation_TabStat.h"

namespace {

// Fills one AttributeUI that lives inside the tab component; it is passed by reference so that the
// value label and both add buttons stay reachable from the tab. The buttons are only stored here,
// without a listener.
void BuildAttributeRow(PopupHeroInformation_TabAttribute::AttributeUI& row, GameObject* page, const std::string& name,
                       const std::string& icon, float y) {
    GameObject* object = UIFactory::CreateObject(name, page, {30, y, 660, 96});
    UIFactory::CreateImage("Back", object, {0, 0, 660, 96}, "", MainStyle::kPanel);
    UIFactory::CreateImage("Icon", object, {14, 16, 64, 64}, icon);
    UIFactory::CreateLabel("Name", object, {90, 0, 190, 96}, name, 28, TextAlign::MiddleLeft, MainStyle::kMuted);
    row.text = UIFactory::CreateLabel("Value", object, {280, 0, 180, 96}, "", 30, TextAlign::MiddleLeft);
    row.button_add = UIFactory::CreateButton("Add", object, {468, 12, 86, 72}, "+", "", MainStyle::kAccent);
    row.button_addFive = UIFactory::CreateButton("Add5", object, {564, 12, 86, 72}, "+5", "", MainStyle::kAccent);
}

PopupHeroInformation_TabAttribute* BuildAttributePage(GameObject* parent) {
    GameObject* page = UIFactory::CreateObject("Attributes", parent);
    auto* tab = page->AddComponent<PopupHeroInformation_TabAttribute>();
    tab->text_heroName = UIFactory::CreateLabel("HeroName", page, {30, 110, 660, 56}, "", 36);
    tab->text_heroName->bold = true;
    tab->text_heroExp = UIFactory::CreateLabel("HeroExp", page, {30, 168, 660, 44}, "", 26);
    // Rows are 96 high and start 106 apart, which leaves a gap of 10. Each call pairs a field with
    // its caption and icon, so a swapped field would show one attribute's value under another's
    // name.
    BuildAttributeRow(tab->ui_str, page, "Strength", "attr_str", 230);
    BuildAttributeRow(tab->ui_agi, page, "Agility", "attr_agi", 336);
    BuildAttributeRow(tab->ui_vit, page, "Vitality", "attr_vit", 442);
    BuildAttributeRow(tab->ui_dex, page, "Dexterity", "attr_dex", 548);
    BuildAttributeRow(tab->ui_int, page, "Intelligence", "attr_int", 654);
    UIFactory::CreateLabel("FreeCaption", page, {30, 770, 400, 60}, "Free points", 30, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    tab->text_att_unused =
        UIFactory::CreateLabel("FreePoints", page, {430, 770, 260, 60}, "0", 34, TextAlign::MiddleRight);
    tab->btn_cancel = UIFactory::CreateButton("Cancel", page, {30, 860, 320, 100}, "Cancel");
    tab->btn_cancel->onClick.AddListener([tab] { tab->ResetAddAttributes(); });
    tab->btn_confirm =
        UIFactory::CreateButton("Confirm", page, {370, 860, 320, 100}, "Confirm", "", MainStyle::kAccent);
    tab->btn_confirm->onClick.AddListener([tab] { tab->ConfirmAttributes(); });
    // Only the left half of this line is used by the page; x from 370 on is left for the popup's
    // "Reset points" button, which has the same y and height.
    Button* change = UIFactory::CreateButton("ChangeClass", page, {30, 980, 320, 90}, "Change class");
    change->onClick.AddListener([tab] { tab->ChangeClass(); });
    return tab;
}

PopupHeroInformation_TabStat* BuildStatPage(GameObject* parent) {
    GameObject* page = UIFactory::CreateObject("Stats", parent);
    auto* tab = page->AddComponent<PopupHeroInformation_TabStat>();
    UIFactory::CreateLabel("Heading", page, {30, 110, 660, 56}, "Combat values", 36)->bold = true;
    // The eleven rows start 72 apart: the first at 180, the last at 900, ending at 966. Object
    // names count from 1, while the list of rows counts from 0. Odd rows take the panel colour and
    // even ones a fixed shade, for striping.
    for (int i = 0; i < 11; ++i) {
        const float y = 180.0f + 72.0f * static_cast<float>(i);
        GameObject* row = UIFactory::CreateObject("Row" + std::to_string(i + 1), page, {30, y, 660, 66});
        UIFactory::CreateImage("Back", row, {0, 0, 660, 66}, "", i % 2 ? MainStyle::kPanel : Color::Rgb8(44, 50, 72));
        auto* stat = row->AddComponent<PopupHeroInformation_TabStat_StatUI>();
        UIFactory::CreateLabel("key", row, {20, 0, 360, 66}, "", 28, TextAlign::MiddleLeft, MainStyle::kMuted);
        UIFactory::CreateLabel("value", row, {380, 0, 260, 66}, "", 30, TextAlign::MiddleRight);
        // Called once the "key" and "value" labels hang under the row. The labels aren't assigned
        // to the component here, so keep their names and this order.
        stat->Lazy();
        tab->statUIs.push_back(stat);
    }
    return tab;
}

}  // namespace

void BuildPopupHeroInformation(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupHeroInformation", popupRoot);
    UIFactory::CreateImage("Window", object, {0, 0, 720, 1280}, "", MainStyle::kScreen);
    Text* title = UIFactory::CreateLabel("Title", object, {40, 25, 640, 60}, "Hero Information", 40);
    title->bold = true;
    auto* popup = object->AddComponent<PopupHeroInformation>();
    // The order of these two calls sets the tab indexes: attributes 0, combat values 1.
    popup->tabs.push_back(BuildAttributePage(object));
    popup->tabs.push_back(BuildStatPage(object));
    // This button is a child of the popup, not of the attribute page, so hiding that page alone
    // doesn't hide it.
    Button* reset = UIFactory::CreateButton("ResetPoints", object, {370, 980, 320, 90}, "Reset points");
    reset->onClick.AddListener([popup] { popup->ResetAttributes(); });
    popup->navigation = BuildNavigationPage(object, {210, 1090, 300, 80});
    Button* close = UIFactory::CreateButton("Close", object, {235, 1185, 250, 80}, "Close", "", MainStyle::kAccent);
    close->onClick.AddListener([popup] { popup->Close(); });
}
