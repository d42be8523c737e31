/*
 * Builds the equipment panel and the popup for changing a worn item. The panel has two parts, hero
 * information and equipment slots, each with its own component, and both are registered in the
 * panel's elements. The popup shows one card for the worn item, two for items from the bag, and
 * page buttons. BuildSlot and BuildCard make the repeated parts and start them without an item: a
 * slot shows its empty picture and a card is hidden.
 */
#include <string>

#include "core/ui/NavigationPage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/main/MainScreens.h"
#include "scenes/ui/UISceneParts.h"
#include "screens/hub/equipment/PanelEquipment.h"
#include "screens/hub/equipment/PanelEquipment_BasicInformation.h"
#include "screens/hub/equipment/PanelEquipment_EquipmentContent.h"
#include "screens/hub/equipment/PanelEquipment_EquipmentUI.h"
#include "screens/hub/equipment/PopupEquipmentChange.h"
#include "screens/hub/equipment/PopupEquipmentChange_EquipUI.h"

namespace {

// The slot cells are kSlot square with their caption below (never over the worn item).
constexpr float kSlot = 108;

// A label that shrinks to fit its rect rather than run out of it.
Text* FittedLabel(const std::string& name, GameObject* parent, Rect rect, const std::string& text, int size,
                  int minSize, TextAlign align = TextAlign::MiddleCenter) {
    // Takes the smallest allowed size from the caller, since a narrow price label can go down to
    // 12 while an item name should stop at 16.
    Text* label = UIFactory::CreateLabel(name, parent, rect, text, size, align);
    label->bestFit = true;
    label->minFontSize = minSize;
    return label;
}

// The cell is a button with two layers: the empty picture, and an Item object holding all that
// belongs to a worn item. The type is stored in the component and tells the slots apart.
PanelEquipment_EquipmentUI* BuildSlot(const std::string& name, const std::string& caption, int type, GameObject* parent,
                                      float x, float y) {
    Button* button = UIFactory::CreateButton(name, parent, {x, y, kSlot, kSlot}, "", "", Color::Rgb8(30, 34, 50));
    GameObject* object = button->gameObject();
    auto* cell = object->AddComponent<PanelEquipment_EquipmentUI>();
    cell->equipmentType = type;
    cell->image_emptyItem =
        UIFactory::CreateImage("Empty", object, {4, 4, kSlot - 8, kSlot - 8}, "", Color::Rgb8(50, 56, 80));
    // Grouping the item's pictures under one object lets a single SetActive show or hide them
    // together, with the empty picture left behind them.
    GameObject* item = UIFactory::CreateObject("Item", object, {0, 0, kSlot, kSlot});
    cell->object_itemUI = item;
    cell->image_background = UIFactory::CreateImage("Background", item, {0, 0, kSlot, kSlot});
    cell->image_icon = UIFactory::CreateImage("Icon", item, {7, 7, kSlot - 14, kSlot - 14});
    cell->image_border = UIFactory::CreateImage("Border", item, {0, 0, kSlot, kSlot});
    cell->text_property = FittedLabel("Property", item, {44, 2, kSlot - 48, 26}, "", 20, 12, TextAlign::MiddleRight);
    cell->object_lock =
        UIFactory::CreateImage("Lock", item, {4, 4, 24, 24}, "", Color::Rgb8(230, 190, 60))->gameObject();
    cell->object_lock->SetActive(false);
    item->SetActive(false);
    // The caption hangs on the cell and not on Item, so it stays visible when the slot is empty.
    // It ends 134 units below the cell's top, which just fits the 135 step between slots in a
    // column.
    FittedLabel("Caption", object, {-6, kSlot + 2, kSlot + 12, 24}, caption, 18, 12);
    button->onClick.AddListener([cell] { cell->OnClick_Equipment(); });
    return cell;
}

// One item card: the icon, level, price and action on the left; the name, rarity line
// and property list on the right, each in its own band. The bands hold the longest
// names (five affixes) and property lists (three base and five extra lines) the item
// generator makes; their labels shrink to fit rather than run into the next band.
constexpr float kCardWidth = 600, kCardHeight = 280;

// The action text is the button's name and its caption, and it also decides what a click does.
PopupEquipmentChange_EquipUI* BuildCard(const std::string& name, GameObject* parent, float y,
                                        const std::string& action) {
    GameObject* object = UIFactory::CreateObject(name, parent, {60, y, kCardWidth, kCardHeight});
    UIFactory::CreateImage("Back", object, {0, 0, kCardWidth, kCardHeight}, "", MainStyle::kPanel);
    auto* card = object->AddComponent<PopupEquipmentChange_EquipUI>();
    card->image_background = UIFactory::CreateImage("Background", object, {10, 10, 110, 110});
    card->image_icon = UIFactory::CreateImage("Icon", object, {17, 17, 96, 96});
    card->image_border = UIFactory::CreateImage("Border", object, {10, 10, 110, 110});
    // The left column is stacked without overlap: property 124 to 152, price 156 to 192, button
    // 200 to 270 of the 280-high card.
    card->text_property = FittedLabel("Property", object, {10, 124, 110, 28}, "", 22, 12);
    card->object_lock =
        UIFactory::CreateImage("Lock", object, {12, 12, 24, 24}, "", Color::Rgb8(230, 190, 60))->gameObject();
    card->object_lock->SetActive(false);
    UIFactory::CreateImage("GoldIcon", object, {12, 160, 28, 28}, "icon_gold");
    card->text_goldPrice = FittedLabel("GoldPrice", object, {44, 156, 76, 36}, "", 22, 12, TextAlign::MiddleLeft);
    Button* button = UIFactory::CreateButton(action, object, {10, 200, 110, 70}, action, "", MainStyle::kAccent);
    Text* label = MainStyle::LabelOf(button);
    label->fontSize = 24;
    label->bestFit = true;
    label->minFontSize = 14;
    // The string is captured by value because the parameter refers to a temporary that is gone
    // when the click comes. "Take off" unequips and any other text, such as "Wear", equips, so
    // rewording the worn card's caption means changing this comparison too.
    button->onClick.AddListener([card, action] {
        if (action == "Take off")
            card->UnEquip();
        else
            card->Equip();
    });
    // The bands on the right run from 8 to 66, 68 to 118 and 120 to 272, so a higher band has to
    // take its space from a neighbour.
    card->text_name = FittedLabel("Name", object, {130, 8, 460, 58}, "", 26, 16, TextAlign::MiddleLeft);
    card->text_basicInfo = FittedLabel("BasicInfo", object, {130, 68, 460, 50}, "", 20, 14, TextAlign::UpperLeft);
    card->text_itemProperties =
        FittedLabel("Properties", object, {130, 120, 460, 152}, "", 18, 13, TextAlign::UpperLeft);
    // Starts hidden because no item has been assigned; whoever fills the card must activate it.
    object->SetActive(false);
    return card;
}

}  // namespace

PanelEquipment* BuildPanelEquipment(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelEquipment", panelRoot);
    auto* panel = object->AddComponent<PanelEquipment>();

    // Made without a rect, as is EquipmentContent below, so the children of both are placed in the
    // coordinates of the whole panel.
    GameObject* infoObject = UIFactory::CreateObject("BasicInformation", object);
    auto* info = infoObject->AddComponent<PanelEquipment_BasicInformation>();
    info->hex_addition = "00FF41";
    info->text_classInfo = UIFactory::CreateLabel("ClassInfo", infoObject, {20, 20, 680, 56}, "", 36);
    info->text_classInfo->bold = true;
    info->text_titleInfo = UIFactory::CreateLabel("TitleInfo", infoObject, {20, 76, 680, 40}, "", 24,
                                                  TextAlign::MiddleCenter, MainStyle::kMuted);
    UIFactory::CreateImage("StatsBack", infoObject, {20, 830, 680, 230}, "", MainStyle::kPanel);
    // Names and values are separate multi-line labels. They line up because both use the same top,
    // height, font size and upper alignment, so a change to one must be made to the other, and the
    // values must come in the order of these names.
    UIFactory::CreateLabel("AttributeNames", infoObject, {40, 840, 160, 210},
                           "Strength\nAgility\nVitality\nDexterity\nIntelligence", 22, TextAlign::UpperLeft,
                           MainStyle::kMuted);
    info->text_attributeInfo =
        UIFactory::CreateLabel("AttributeInfo", infoObject, {200, 840, 110, 210}, "", 22, TextAlign::UpperLeft);
    UIFactory::CreateLabel("BasicNames", infoObject, {330, 840, 220, 210},
                           "Physical damage\nMagical damage\nPhysical defence\nMagical defence", 22,
                           TextAlign::UpperLeft, MainStyle::kMuted);
    info->text_basicInfo =
        UIFactory::CreateLabel("BasicInfo", infoObject, {550, 840, 140, 210}, "", 22, TextAlign::UpperLeft);
    Button* more = UIFactory::CreateButton("MoreInformation", infoObject, {470, 1072, 230, 76}, "Hero details");
    more->onClick.AddListener([info] { info->OnClick_ShowMoreInformation(); });

    GameObject* contentObject = UIFactory::CreateObject("EquipmentContent", object);
    auto* content = contentObject->AddComponent<PanelEquipment_EquipmentContent>();
    content->image_heroPortrait = UIFactory::CreateImage("Portrait", contentObject, {190, 150, 340, 425});
    content->image_heroPortrait->preserveAspect = true;
    GameObject* slots = UIFactory::CreateObject("Slots", contentObject);
    // The numbers 1 to 9 are each used once and follow the equipment type, not the place on
    // screen: the left column holds 3, 4, 8 and 9, the right one 5, 6 and 7, and the bottom row 1
    // and 2.
    content->helm = BuildSlot("Helm", "Helm", 3, slots, 46, 140);
    content->armor = BuildSlot("Armor", "Armor", 4, slots, 46, 275);
    content->gloves = BuildSlot("Gloves", "Gloves", 8, slots, 46, 410);
    content->boots = BuildSlot("Boots", "Boots", 9, slots, 46, 545);
    content->amulet = BuildSlot("Amulet", "Amulet", 5, slots, 566, 140);
    content->accessory = BuildSlot("Accessory", "Accessory", 6, slots, 566, 275);
    content->charm = BuildSlot("Charm", "Charm", 7, slots, 566, 410);
    // The two weapon cells span 236 to 484, centred on the 720-wide canvas. With captions they end
    // at 814, above the stats box at 830.
    content->primaryWeapon = BuildSlot("PrimaryWeapon", "Weapon", 1, slots, 236, 680);
    content->secondaryWeapon = BuildSlot("SecondaryWeapon", "Off-hand", 2, slots, 376, 680);

    panel->elements.push_back(info);
    panel->elements.push_back(content);
    BuildShareContent(object);
    return panel;
}

// The worn card and the bag cards come from the same builder and differ in action text, so both
// kinds have the same fields to fill.
PopupEquipmentChange* BuildPopupEquipmentChange(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupEquipmentChange", popupRoot);
    UIFactory::CreateImage("Window", object, {40, 60, 640, 1160}, "", MainStyle::kScreen);
    auto* popup = object->AddComponent<PopupEquipmentChange>();
    UIFactory::CreateLabel("WornTitle", object, {60, 80, 400, 50}, "Worn", 30, TextAlign::MiddleLeft);
    Button* close = UIFactory::CreateButton("Close", object, {540, 75, 120, 60}, "Close", "", Color::Rgb8(130, 60, 60));
    close->onClick.AddListener([popup] { popup->Close(); });
    popup->currentEquipUI = BuildCard("Current", object, 140, "Take off");
    UIFactory::CreateLabel("BagTitle", object, {60, 428, 400, 46}, "In the bag", 30, TextAlign::MiddleLeft);
    // Cards step by 292, the card height plus 12: the first starts at 480, the second at 772 and
    // ends at 1052, just above the page buttons at 1070. A third would not fit.
    for (int i = 0; i < 2; ++i)
        popup->changeEquipUIs.push_back(
            BuildCard("Candidate" + std::to_string(i + 1), object, 480.0f + (kCardHeight + 12.0f) * i, "Wear"));
    popup->navigation = BuildNavigationPage(object, {210, 1070, 300, 80});
    return popup;
}
