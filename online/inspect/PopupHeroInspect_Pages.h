/*
 * Declares the inspection's two pages and the item, property and skill cells they are built from.
 * The pages read the hero through the root pointer inherited from PopupHeroInspect_Tab, and the
 * cells hold plain pointers to the hero's items and the skill data without owning them. Load must
 * therefore run again whenever the popup's hero data is replaced.
 */
#pragma once
// The two pages of the hero inspection and their cells.
#include <string>

#include "core/ui/Factory.h"
#include "core/ui/FactoryInstance.h"
#include "online/inspect/PopupHeroInspect.h"
#include "screens/hub/items/IItemIconUI.h"

class Equipment;
class GameObject;
class Image;
class SkillData;
class Text;

class PopupHeroInspect_Overview : public PopupHeroInspect_Tab {
public:
    Text* text_heroName = nullptr;
    Text* text_heroLevel = nullptr;
    Image* image_heroIcon = nullptr;

    void Load();
    void SetData(const std::string&, const HeroCombatInfoBuilder&) {}
};

// One worn-item cell; no lock mark.
class PopupHeroInspect_ItemUI : public Component, public IItemIconUI {
public:
    GameObject* object_UI = nullptr;
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    Text* text_property = nullptr;
    // The item shown, or null for an empty slot; OnClick relies on it.
    Equipment* equip = nullptr;

    // These accessors hand the cell's widgets to ItemDrawer, so the drawing code needs to know
    // only the interface.
    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return nullptr; }

    void Load(Equipment* equipment);
    void OnClick();
};

// One key and value line of the combat values. Rows come from the factory, and SetData activates
// the row before writing its labels.
class PopupHeroInspect_PropertyUI : public FactoryInstance {
public:
    Text* text_key = nullptr;
    Text* text_value = nullptr;

    void SetData(const std::string& key, const std::string& value);
    void ResetInstance() override;
};

class PopupHeroInspect_PropertyUIFactory : public Factory<PopupHeroInspect_PropertyUI> {};

class PopupHeroInspect_SkillUI : public Component {
public:
    Image* image_skillBorder = nullptr;
    Image* image_skillIcon = nullptr;
    Text* text_skillLevel = nullptr;
    // Null means an empty slot: the cell is hidden and a click is ignored.
    const SkillData* sk = nullptr;
    // The level the hero has put into the skill, passed on to the detail view; 0 when there is no
    // skill.
    int level = 0;

    void SetSkill(const SkillData* skill, int skillLevel);
    void OnClick();
};

class PopupHeroInspect_InspectHero : public PopupHeroInspect_Tab {
public:
    Text* text_heroName = nullptr;
    Image* image_hero = nullptr;
    Text* text_att_str = nullptr;
    Text* text_att_agi = nullptr;
    Text* text_att_vit = nullptr;
    Text* text_att_dex = nullptr;
    Text* text_att_int = nullptr;
    PopupHeroInspect_ItemUI* item_helm = nullptr;
    PopupHeroInspect_ItemUI* item_armor = nullptr;
    PopupHeroInspect_ItemUI* item_gloves = nullptr;
    PopupHeroInspect_ItemUI* item_boots = nullptr;
    PopupHeroInspect_ItemUI* item_amulet = nullptr;
    PopupHeroInspect_ItemUI* item_accessory = nullptr;
    PopupHeroInspect_ItemUI* item_charm = nullptr;
    PopupHeroInspect_ItemUI* item_secondaryWeapon = nullptr;
    PopupHeroInspect_ItemUI* item_primaryWeapon = nullptr;
    PopupHeroInspect_PropertyUIFactory* factory = nullptr;
    // May be null, in which case the rows are requested from the factory without a parent.
    GameObject* propertyRoot = nullptr;  // where the property rows go
    PopupHeroInspect_SkillUI* skill_autocast = nullptr;
    PopupHeroInspect_SkillUI* skill_activeLeft = nullptr;
    PopupHeroInspect_SkillUI* skill_activeRight = nullptr;
    PopupHeroInspect_SkillUI* skill_trigger = nullptr;

    void OnInit() override;
    void Load();
};
