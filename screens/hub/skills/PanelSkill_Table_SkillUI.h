#pragma once
// The table page's cells: one skill of the selected tree, and one tree's tab.
#include <string>

#include "platform/scene/Component.h"

class GameObject;
class Image;
class PanelSkill_Table;
class ScrollRect;
class SkillData;
class Text;

// The two tab backgrounds.
class IToggleUIProvider {
public:
    virtual ~IToggleUIProvider() = default;
    virtual const std::string& Toggle_On() const = 0;
    virtual const std::string& Toggle_Off() const = 0;
};

class PanelSkill_Table_SkillUI : public Component {
public:
    // The icon looks of learned and unlearned skills, shared by every cell (true: grey).
    static bool gray_material;
    static bool normal_material;

    Image* image_skillBg = nullptr;
    Image* image_skillIcon = nullptr;
    Text* text_skillName = nullptr;
    Text* text_skillLevel = nullptr;
    Text* text_skillDescription = nullptr;
    ScrollRect* rect_description = nullptr;
    GameObject* object_button_Add = nullptr;
    const SkillData* data = nullptr;

    // Null hides the cell. An unlearned skill shows its level 1 texts, greyed.
    void SetSkill(const SkillData* skill, int level, bool enoughRequirement);
    // Bound to the cell: the skill in detail, with its upgrade.
    void OnClick_ViewSkill();
};

class PanelSkill_Table_TabUI : public Component {
public:
    Text* text_tabContent = nullptr;
    Image* image_bg = nullptr;
    int skillTableIndex = 0;
    PanelSkill_Table* table = nullptr;
    const IToggleUIProvider* toggleUI = nullptr;

    void SetSelected(bool on);
    void SetEnable(bool enable);
    void SetTabContent(const std::string& caption);
    void OnSelect();
};
