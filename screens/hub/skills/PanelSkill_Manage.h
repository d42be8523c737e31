#pragma once
// The manage page of the skill screen: the four equipped skills, each cell opening the
// skill change for its slot, and the automatic placement.
#include <string>
#include <vector>

#include "screens/hub/skills/PanelSkill.h"

class Image;
class ScrollRect;
class SkillData;
class Text;

class PanelSkill_Manage_SkillUI : public Component {
public:
    std::string backup;  // sprite of an empty slot
    Image* image_skillIcon = nullptr;
    Text* text_skillName = nullptr;
    Text* text_skillLevel = nullptr;
    Text* text_skillDescription = nullptr;
    ScrollRect* rect_description = nullptr;

    // Null shows the empty slot.
    void SetSkill(const SkillData* data, int level);
};

class PanelSkill_Manage : public PanelSkill_Base {
public:
    PanelSkill_Manage_SkillUI* uiSkill_Autocast = nullptr;
    PanelSkill_Manage_SkillUI* uiSkill_ActiveLeft = nullptr;
    PanelSkill_Manage_SkillUI* uiSkill_ActiveRight = nullptr;
    PanelSkill_Manage_SkillUI* uiSkill_Trigger = nullptr;
    std::vector<int> cacheList;

    void Init(PanelSkill* owner) override;
    void Open() override { Refresh(); }
    void Refresh() override;
    // Opens the skill change for slot 1..4.
    void Swap(int slot);
    // Fills the four slots at random from the learned skills of each kind. Not saved by
    // itself: the next save of the hero records keeps it.
    void AutoPlaceSkill();
};
