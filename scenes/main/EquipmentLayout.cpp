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

PanelEquipment_EquipmentUI* BuildSlot(const std::string& name, const std::string& caption, int type, GameObject* parent,
                                      float x, float y) {
    Button* button = UIFactory::CreateButton(name, parent, {x, y, 120, 120}, "", "", Color::Rgb8(30, 34, 50));
    GameObject* object = button->gameObject();
    auto* cell = object->AddComponent<PanelEquipment_EquipmentUI>();
    cell->equipmentType = type;
    cell->image_emptyItem = UIFactory::CreateImage("Empty", object, {4, 4, 112, 112}, "", Color::Rgb8(50, 56, 80));
    GameObject* item = UIFactory::CreateObject("Item", object, {0, 0, 120, 120});
    cell->object_itemUI = item;
    cell->image_background = UIFactory::CreateImage("Background", item, {0, 0, 120, 120});
    cell->image_icon = UIFactory::CreateImage("Icon", item, {8, 8, 104, 104});
    cell->image_border = UIFactory::CreateImage("Border", item, {0, 0, 120, 120});
    cell->text_property = UIFactory::CreateLabel("Property", item, {50, 2, 66, 28}, "", 20, TextAlign::MiddleRight);
    cell->object_lock = UIFactory::CreateImage("Lock", item, {4, 4, 24, 24}, "", Color::Rgb8(230, 190, 60))->gameObject();
    cell->object_lock->SetActive(false);
    item->SetActive(false);
    UIFactory::CreateLabel("Caption", object, {0, 92, 120, 26}, caption, 18);
    button->onClick.AddListener([cell] { cell->OnClick_Equipment(); });
    return cell;
}

PopupEquipmentChange_EquipUI* BuildCard(const std::string& name, GameObject* parent, float y, const std::string& action) {
    GameObject* object = UIFactory::CreateObject(name, parent, {60, y, 600, 190});
    UIFactory::CreateImage("Back", object, {0, 0, 600, 190}, "", MainStyle::kPanel);
    auto* card = object->AddComponent<PopupEquipmentChange_EquipUI>();
    card->image_background = UIFactory::CreateImage("Background", object, {10, 10, 110, 110});
    card->image_icon = UIFactory::CreateImage("Icon", object, {17, 17, 96, 96});
    card->image_border = UIFactory::CreateImage("Border", object, {10, 10, 110, 110});
    card->text_property = UIFactory::CreateLabel("Property", object, {10, 125, 110, 30}, "", 22);
    card->object_lock = UIFactory::CreateImage("Lock", object, {12, 12, 24, 24}, "", Color::Rgb8(230, 190, 60))->gameObject();
    card->object_lock->SetActive(false);
    card->text_name = UIFactory::CreateLabel("Name", object, {130, 8, 320, 36}, "", 26, TextAlign::MiddleLeft);
    card->text_basicInfo = UIFactory::CreateLabel("BasicInfo", object, {130, 44, 320, 56}, "", 20, TextAlign::UpperLeft);
    card->text_itemProperties =
        UIFactory::CreateLabel("Properties", object, {130, 100, 320, 86}, "", 18, TextAlign::UpperLeft);
    card->text_goldPrice = UIFactory::CreateLabel("GoldPrice", object, {500, 10, 90, 40}, "", 22, TextAlign::MiddleRight);
    UIFactory::CreateImage("GoldIcon", object, {460, 14, 32, 32}, "icon_gold");
    Button* button = UIFactory::CreateButton(action, object, {460, 105, 130, 75}, action, "", MainStyle::kAccent);
    button->onClick.AddListener([card, action] {
        if (action == "Take off") card->UnEquip();
        else card->Equip();
    });
    object->SetActive(false);
    return card;
}

}  // namespace

PanelEquipment* BuildPanelEquipment(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelEquipment", panelRoot);
    auto* panel = object->AddComponent<PanelEquipment>();

    GameObject* infoObject = UIFactory::CreateObject("BasicInformation", object);
    auto* info = infoObject->AddComponent<PanelEquipment_BasicInformation>();
    info->hex_addition = "00FF41";
    info->text_classInfo = UIFactory::CreateLabel("ClassInfo", infoObject, {20, 20, 680, 56}, "", 36);
    info->text_classInfo->bold = true;
    info->text_titleInfo = UIFactory::CreateLabel("TitleInfo", infoObject, {20, 76, 680, 40}, "", 24, TextAlign::MiddleCenter,
                                                  MainStyle::kMuted);
    UIFactory::CreateImage("StatsBack", infoObject, {20, 830, 680, 230}, "", MainStyle::kPanel);
    UIFactory::CreateLabel("AttributeNames", infoObject, {40, 840, 160, 210}, "Strength\nAgility\nVitality\nDexterity\nIntelligence",
                           22, TextAlign::UpperLeft, MainStyle::kMuted);
    info->text_attributeInfo = UIFactory::CreateLabel("AttributeInfo", infoObject, {200, 840, 110, 210}, "", 22, TextAlign::UpperLeft);
    UIFactory::CreateLabel("BasicNames", infoObject, {330, 840, 220, 210}, "Physical damage\nMagical damage\nPhysical defence\nMagical defence",
                           22, TextAlign::UpperLeft, MainStyle::kMuted);
    info->text_basicInfo = UIFactory::CreateLabel("BasicInfo", infoObject, {550, 840, 140, 210}, "", 22, TextAlign::UpperLeft);
    Button* more = UIFactory::CreateButton("MoreInformation", infoObject, {470, 1072, 230, 76}, "Hero details");
    more->onClick.AddListener([info] { info->OnClick_ShowMoreInformation(); });

    GameObject* contentObject = UIFactory::CreateObject("EquipmentContent", object);
    auto* content = contentObject->AddComponent<PanelEquipment_EquipmentContent>();
    content->image_heroPortrait = UIFactory::CreateImage("Portrait", contentObject, {190, 150, 340, 425});
    content->image_heroPortrait->preserveAspect = true;
    GameObject* slots = UIFactory::CreateObject("Slots", contentObject);
    content->helm = BuildSlot("Helm", "Helm", 3, slots, 40, 140);
    content->armor = BuildSlot("Armor", "Armor", 4, slots, 40, 275);
    content->gloves = BuildSlot("Gloves", "Gloves", 8, slots, 40, 410);
    content->boots = BuildSlot("Boots", "Boots", 9, slots, 40, 545);
    content->amulet = BuildSlot("Amulet", "Amulet", 5, slots, 560, 140);
    content->accessory = BuildSlot("Accessory", "Accessory", 6, slots, 560, 275);
    content->charm = BuildSlot("Charm", "Charm", 7, slots, 560, 410);
    content->primaryWeapon = BuildSlot("PrimaryWeapon", "Weapon", 1, slots, 230, 680);
    content->secondaryWeapon = BuildSlot("SecondaryWeapon", "Off-hand", 2, slots, 370, 680);

    panel->elements.push_back(info);
    panel->elements.push_back(content);
    BuildShareContent(object);
    return panel;
}

PopupEquipmentChange* BuildPopupEquipmentChange(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupEquipmentChange", popupRoot);
    UIFactory::CreateImage("Window", object, {40, 60, 640, 1160}, "", MainStyle::kScreen);
    auto* popup = object->AddComponent<PopupEquipmentChange>();
    UIFactory::CreateLabel("WornTitle", object, {60, 80, 400, 50}, "Worn", 30, TextAlign::MiddleLeft);
    Button* close = UIFactory::CreateButton("Close", object, {540, 75, 120, 60}, "Close", "", Color::Rgb8(130, 60, 60));
    close->onClick.AddListener([popup] { popup->Close(); });
    popup->currentEquipUI = BuildCard("Current", object, 140, "Take off");
    UIFactory::CreateLabel("BagTitle", object, {60, 345, 400, 50}, "In the bag", 30, TextAlign::MiddleLeft);
    for (int i = 0; i < 3; ++i)
        popup->changeEquipUIs.push_back(BuildCard("Candidate" + std::to_string(i + 1), object, 400.0f + 205.0f * i, "Wear"));
    popup->navigation = BuildNavigationPage(object, {210, 1030, 300, 80});
    return popup;
}
