/*
 * Builds the item inspector popup: a window with a Close button and three tabs, each an object
 * with its own view component, one or two item cards and a command row. The builder creates the
 * widgets, stores them in the views' fields and ties clicks to the views' methods, while the popup
 * component gets a pointer to each view. The popup is returned inactive and its tabs are off too,
 * so whoever shows it must also turn a tab on.
 */
#include <string>
#include <type_traits>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/BagScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/hub/inspector/PopupItemInspector.h"
#include "screens/hub/inspector/PopupItemInspector_EquipmentCompare.h"
#include "screens/hub/inspector/PopupItemInspector_EquipmentInspect.h"
#include "screens/hub/inspector/PopupItemInspector_ItemUI.h"
#include "screens/hub/inspector/PopupItemInspector_MiscInspect.h"

namespace {

// Positions inside a card count from the card's own corner, so one layout serves the different
// heights passed below. The picture fills the left column and the texts start at 180, so a card
// 620 wide gives the name 420 and keeps 20 free at the right.
PopupItemInspector_ItemUI* BuildCard(const std::string& name, GameObject* parent, Rect rect, int propertySize) {
    GameObject* object = UIFactory::CreateObject(name, parent, rect);
    UIFactory::CreateImage("Back", object, {0, 0, rect.width, rect.height}, "", MainStyle::kPanel);
    auto* card = object->AddComponent<PopupItemInspector_ItemUI>();
    card->image_background = UIFactory::CreateImage("Background", object, {20, 20, 140, 140});
    card->image_icon = UIFactory::CreateImage("Icon", object, {30, 30, 120, 120});
    card->image_icon->preserveAspect = true;
    // Siblings draw in creation order, so the border has to follow the background and the icon to
    // frame them, and the lock comes after all three.
    card->image_border = UIFactory::CreateImage("Border", object, {20, 20, 140, 140});
    card->object_lock = UIFactory::CreateImage("Lock", object, {26, 26, 32, 32}, "icon_lock")->gameObject();
    card->object_lock->SetActive(false);
    card->text_property = UIFactory::CreateLabel("Property", object, {20, 162, 140, 36}, "", 26);
    card->text_property->bold = true;
    // Long affixed names take two lines.
    card->text_name =
        UIFactory::CreateLabel("Name", object, {180, 8, rect.width - 200, 76}, "", 28, TextAlign::MiddleLeft);
    card->text_name->bold = true;
    card->text_basicInfo =
        UIFactory::CreateLabel("BasicInfo", object, {180, 88, rect.width - 200, 62}, "", 24, TextAlign::UpperLeft);
    UIFactory::CreateImage("GoldIcon", object, {180, 156, 36, 36}, "icon_gold");
    card->text_goldPrice =
        UIFactory::CreateLabel("GoldPrice", object, {224, 152, 200, 44}, "", 26, TextAlign::MiddleLeft);
    // The properties take the height that is left, from 208 down to 12 above the card's lower
    // edge: 230 for a card of 450, 200 for one of 420. A card must be clearly taller than 220 to
    // leave them room.
    card->text_itemProperties = UIFactory::CreateLabel(
        "Properties", object, {24, 208, rect.width - 48, rect.height - 220}, "", propertySize, TextAlign::UpperLeft);
    return card;
}

// The command row: the buttons named, left to right, with their actions.
template <class View>
GameObject* BuildCommands(View* view, GameObject* parent, float y, const std::string& wear) {
    // Three buttons of 196 with gaps of 16 fill the 620 of the row exactly, hence the step of 212.
    // With an empty wear name, Sell starts at 0 and Lock at 212.
    GameObject* row = UIFactory::CreateObject("Commands", parent, {50, y, 620, 100});
    float x = 0;
    if (!wear.empty()) {
        Button* b = UIFactory::CreateButton(wear, row, {x, 0, 196, 100}, wear, "", MainStyle::kAccent);
        // The branch that does not match View is discarded at compile time, so the inspect view
        // needs no Onclick_Replace and the compare view no OnClick_Equip. A plain if would have to
        // compile both calls for each view.
        if constexpr (std::is_same_v<View, PopupItemInspector_EquipmentInspect>)
            b->onClick.AddListener([view] { view->OnClick_Equip(); });
        if constexpr (std::is_same_v<View, PopupItemInspector_EquipmentCompare>)
            b->onClick.AddListener([view] { view->Onclick_Replace(); });
        x += 212;
    }
    Button* sell = UIFactory::CreateButton("Sell", row, {x, 0, 196, 100}, "Sell", "", Color::Rgb8(150, 90, 40));
    sell->onClick.AddListener([view] { view->OnClick_Sell(); });
    view->button_Sell = sell;
    x += 212;
    Button* lock = UIFactory::CreateButton("Lock", row, {x, 0, 196, 100}, "Lock");
    lock->onClick.AddListener([view] { view->OnClick_Lock(); });
    view->text_lockButton = MainStyle::LabelOf(lock);
    view->object_command = row;
    return row;
}

}  // namespace

PopupItemInspector* BuildPopupItemInspector(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupItemInspector", popupRoot);
    UIFactory::CreateImage("Window", object, {30, 50, 660, 1180}, "", MainStyle::kScreen);
    auto* popup = object->AddComponent<PopupItemInspector>();
    Button* close = UIFactory::CreateButton("Close", object, {540, 62, 140, 64}, "Close", "", Color::Rgb8(130, 60, 60));
    close->onClick.AddListener([popup] { popup->Close(); });

    GameObject* single = UIFactory::CreateObject("Inspect", object);
    auto* inspect = single->AddComponent<PopupItemInspector_EquipmentInspect>();
    UIFactory::CreateLabel("Caption", single, {50, 62, 460, 64}, "Item", 36, TextAlign::MiddleLeft)->bold = true;
    inspect->ui = BuildCard("Card", single, {50, 140, 620, 600}, 28);
    BuildCommands(inspect, single, 770, "Equip");
    popup->tab_equipmentInspect = inspect;

    GameObject* both = UIFactory::CreateObject("Compare", object);
    auto* compare = both->AddComponent<PopupItemInspector_EquipmentCompare>();
    UIFactory::CreateLabel("WornCaption", both, {50, 62, 460, 64}, "Worn", 32, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    // The heights of this tab depend on each other: Worn ends at 585, the next caption at 642,
    // Item at 1095 and the commands at 1212, just inside the window's end at 1230.
    compare->equippedUI = BuildCard("Worn", both, {50, 135, 620, 450}, 26);
    UIFactory::CreateLabel("ItemCaption", both, {50, 592, 620, 50}, "This item", 32, TextAlign::MiddleLeft);
    compare->compareUI = BuildCard("Item", both, {50, 645, 620, 450}, 26);
    BuildCommands(compare, both, 1112, "Replace");
    popup->tab_equipmentCompare = compare;

    GameObject* misc = UIFactory::CreateObject("Misc", object);
    auto* miscView = misc->AddComponent<PopupItemInspector_MiscInspect>();
    UIFactory::CreateLabel("Caption", misc, {50, 62, 460, 64}, "Item", 36, TextAlign::MiddleLeft)->bold = true;
    miscView->itemUI = BuildCard("Card", misc, {50, 140, 620, 420}, 28);
    BuildCommands(miscView, misc, 590, "");
    popup->tab_miscInspect = miscView;

    single->SetActive(false);
    both->SetActive(false);
    misc->SetActive(false);
    return popup;
}
