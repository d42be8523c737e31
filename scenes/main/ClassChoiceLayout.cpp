/*
 * Builds the class choice popup: two class entries at the top, a details block for one class below
 * them, and an Accept button. BuildPopupChooseClass makes the window and calls BuildEntry twice
 * and BuildInfo once, storing the returned components in the popup. The labels for class names,
 * descriptions and values start empty, and the builders store pointers to them in component fields
 * to be filled later.
 */
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/main/MainScreens.h"
#include "screens/hub/classes/PopupChooseClass.h"
#include "screens/hub/classes/PopupChooseClass_ClassInfo.h"
#include "screens/hub/classes/PopupChooseClass_ClassSelect.h"

namespace {

// The entries differ in name and x alone: at 30 and 370, each 320 wide, they leave a gap of 20 and
// equal side margins of 30.
PopupChooseClass_ClassSelect* BuildEntry(const std::string& name, GameObject* parent, float x) {
    Button* button = UIFactory::CreateButton(name, parent, {x, 100, 320, 150}, "", "", MainStyle::kPanel);
    GameObject* object = button->gameObject();
    auto* entry = object->AddComponent<PopupChooseClass_ClassSelect>();
    // Both backs cover the whole entry and are made before the icon and the name, so that these
    // stay visible over either one.
    entry->object_selected =
        UIFactory::CreateImage("Selected", object, {0, 0, 320, 150}, "", MainStyle::kAccent)->gameObject();
    entry->object_notSelected =
        UIFactory::CreateImage("NotSelected", object, {0, 0, 320, 150}, "", Color::Rgb8(50, 56, 80))->gameObject();
    entry->image_classIcon = UIFactory::CreateImage("Icon", object, {15, 15, 120, 120});
    entry->image_classIcon->preserveAspect = true;
    entry->text_className = UIFactory::CreateLabel("ClassName", object, {140, 15, 170, 120}, "", 34);
    entry->text_className->bold = true;
    button->onClick.AddListener([entry] { entry->OnClick(); });
    return entry;
}

// Returns the details component and hands back the hero object through heroPicture, because the
// popup keeps that object itself. The pointer is written without a check, so it must not be null.
PopupChooseClass_ClassInfo* BuildInfo(GameObject* parent, GameObject** heroPicture) {
    GameObject* object = UIFactory::CreateObject("ClassInfo", parent, {0, 270, 720, 820});
    auto* info = object->AddComponent<PopupChooseClass_ClassInfo>();
    info->text_className = UIFactory::CreateLabel("ClassName", object, {40, 0, 640, 50}, "", 36);
    info->text_className->bold = true;
    info->text_classDesc = UIFactory::CreateLabel("ClassDesc", object, {40, 50, 640, 80}, "", 24,
                                                  TextAlign::UpperCenter, MainStyle::kMuted);

    GameObject* hero = UIFactory::CreateObject("Hero", object, {30, 140, 300, 375});
    info->sr_classImage = UIFactory::CreateImage("ClassImage", hero, {0, 0, 300, 375});
    info->sr_classImage->preserveAspect = true;
    *heroPicture = hero;

    const char* names[] = {"Strength", "Agility", "Vitality", "Dexterity", "Intelligence"};
    // Holds the addresses of the fields, so the loop can store each new label in the right one.
    // The order must match names: index 1 is Agility and text_att_agi.
    Text** values[] = {&info->text_att_str, &info->text_att_agi, &info->text_att_vit, &info->text_att_dex,
                       &info->text_att_int};
    for (int i = 0; i < 5; ++i) {
        // A caption and its value take 66 units of the 72 step. The last pair starts at 438 and
        // ends at 504, above the first skill path at 530.
        const float y = 150.0f + 72.0f * static_cast<float>(i);
        UIFactory::CreateLabel(std::string(names[i]) + "Name", object, {350, y, 340, 32}, names[i], 24,
                               TextAlign::MiddleLeft, MainStyle::kMuted);
        *values[i] = UIFactory::CreateLabel(names[i], object, {350, y + 30, 340, 36}, "", 28, TextAlign::MiddleLeft);
    }

    // Ties one skill path's name and height to the addresses of the fields it fills, so one loop
    // can build both paths. The pointers lead into info and are used within this function.
    struct Path {
        const char* name;
        Text** title;
        Text** desc;
        std::vector<Image*>* images;
        float y;
    };
    const Path paths[] = {
        {"SkillPath1", &info->text_skillPath_1_name, &info->text_skillPath_1_desc, &info->images_skillPath_1, 530},
        {"SkillPath2", &info->text_skillPath_2_name, &info->text_skillPath_2_desc, &info->images_skillPath_2, 675},
    };
    for (const Path& p : paths) {
        GameObject* path = UIFactory::CreateObject(p.name, object, {30, p.y, 660, 140});
        UIFactory::CreateImage("Back", path, {0, 0, 660, 140}, "", MainStyle::kPanel);
        *p.title = UIFactory::CreateLabel("Name", path, {10, 5, 360, 40}, "", 28, TextAlign::MiddleLeft);
        *p.desc =
            UIFactory::CreateLabel("Desc", path, {10, 45, 360, 90}, "", 20, TextAlign::UpperLeft, MainStyle::kMuted);
        // Icons step by 93, so the third spans 566 to 650 of the 660-wide path. They are pushed
        // from left to right, which makes the vector index the skill's place.
        for (int i = 0; i < 3; ++i) {
            Image* icon = UIFactory::CreateImage("Skill" + std::to_string(i + 1), path,
                                                 {380.0f + 93.0f * static_cast<float>(i), 25, 84, 84}, "",
                                                 Color::Rgb8(90, 96, 120));
            p.images->push_back(icon);
        }
    }
    return info;
}

}  // namespace

PopupChooseClass* BuildPopupChooseClass(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupChooseClass", popupRoot);
    UIFactory::CreateImage("Window", object, {0, 0, 720, 1280}, "", MainStyle::kScreen);
    auto* popup = object->AddComponent<PopupChooseClass>();
    Text* title = UIFactory::CreateLabel("Title", object, {40, 25, 640, 60}, "Choose your class", 40);
    title->bold = true;
    popup->heroSelects.push_back(BuildEntry("Class1", object, 30));
    popup->heroSelects.push_back(BuildEntry("Class2", object, 370));
    popup->classInfo = BuildInfo(object, &popup->object_hero);
    Button* accept = UIFactory::CreateButton("Accept", object, {160, 1120, 400, 110}, "Accept", "", MainStyle::kAccent);
    accept->onClick.AddListener([popup] { popup->OnAccept(); });
    return popup;
}
