#pragma once
// The balancing editor's slot widgets: an attribute row with its +1 (all free points),
// +5 and +10 buttons, an item cell and a skill cell. Each forwards its presses to the
// test-hero editor that is its root; a widget without a root ignores presses.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "screens/hub/items/IItemIconUI.h"
#include "tools/balancing/GE_Types.h"

class Button;
class Image;
class Item;
class SkillData;
class Text;

class GE_Attribute : public Component {
public:
    GE_Attribute_Add state = GE_Attribute_Add::Strength;
    Ref<Button> btn_addx1, btn_addx5, btn_addx10;
    Ref<Text> text_attribute;
    IAttributeAdd* root = nullptr;

    // Stores the root and binds the three buttons.
    void Init(IAttributeAdd* receiver);
    // x1 usable with a free point, x5 with five, x10 with ten; the value shown in the
    // bonus colour when the attribute has a bonus part.
    void SetAttribute(int numb, int avail, bool bonuses);
    void AddX1();
    void AddX5();
    void AddX10();

private:
    bool bound_ = false;
};

class GE_ItemIcon : public Component, public IItemIconUI {
public:
    IItemChange* root = nullptr;
    GE_Item state = GE_Item::HELM;
    Ref<Image> image_background, image_border, image_icon;
    Ref<Text> text_property;
    const Item* item = nullptr;

    Image* Image_background() const override { return image_background.get(); }
    Image* Image_border() const override { return image_border.get(); }
    Image* Image_icon() const override { return image_icon.get(); }
    Text* Text_property() const override { return text_property.get(); }
    GameObject* Object_lock() const override { return nullptr; }

    void Init(IItemChange* receiver) { root = receiver; }
    // No item hides the cell (the border's parent); otherwise the item drawer fills it.
    void DrawItem(const Item* value);
    // An empty cell asks for a new item; a full one opens the item inspector.
    void OnClick();
    void RemoveItem();
    void IncreaseRarity();
    void DecreaseRarity();
    void RefreshRarity();
};

class GE_SkillIcon : public Component {
public:
    Ref<Image> image_skillBorder, image_skillIcon;
    Ref<Text> text_skillLevel;
    GE_Skill state = GE_Skill::Autocast;
    const SkillData* sd = nullptr;
    int skillNumb = 0;
    ISkillChange* root = nullptr;

    void Init(ISkillChange* receiver) { root = receiver; }
    void LoadSkill(const SkillData* skill, int level);
    // Opens the skill inspector; an empty slot has nothing to inspect and does nothing.
    void OnClick();
    void ChangeNextSkill();
    void ChangePreviousSkill();
};
