#pragma once
// The balancing editor's read-only inspectors: an item card and a skill card with its
// current level, the next level's description and the upgrade cost.
#include <string>

#include "core/ui/Popup.h"
#include "platform/scene/Ref.h"
#include "screens/hub/items/IItemUI.h"

class GameObject;
class Image;
class Item;
class ScrollRect;
class SkillData;
class Text;

class GE_PopupItemInspect : public Popup, public IItemUI {
public:
    Ref<Image> image_background, image_border, image_icon;
    Ref<GameObject> object_lock;
    Ref<Text> text_basicInfo, text_itemProperties, text_name, text_property, text_goldPrice;

    Text* Text_Name() const override { return text_name.get(); }
    Text* Text_BasicInfo() const override { return text_basicInfo.get(); }
    Text* Text_ItemProperties() const override { return text_itemProperties.get(); }
    Text* Text_GoldPrice() const override { return text_goldPrice.get(); }
    Image* Image_background() const override { return image_background.get(); }
    Image* Image_border() const override { return image_border.get(); }
    Image* Image_icon() const override { return image_icon.get(); }
    Text* Text_property() const override { return text_property.get(); }
    GameObject* Object_lock() const override { return object_lock.get(); }

    // No item closes the popup.
    void DrawItem(const Item* item);
};

class GE_PopupSkillInspect : public Popup {
public:
    Ref<Image> image_skillBG, image_skillIcon;
    Ref<Text> text_skillName, text_skillLevel, text_skillInfo, text_skillDescription, text_toolTips, text_upgradeCost;
    Ref<ScrollRect> rect_description;
    const SkillData* data = nullptr;

    void LoadSkill(const SkillData* skill, int skillPoint);

    // "Level {0}/{1}", the type's name, then the requirement text of that level.
    static std::string InfoText(const SkillData& skill, int skillPoint);
    // The current level's description (when above 0), the upgrade marker, and the next
    // level's description or "Already at max level!".
    static std::string DescriptionText(const SkillData& skill, int skillPoint);
};
