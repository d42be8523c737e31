#pragma once
// The skill change of one slot: the skill now in it and, in pages, the learned skills
// of the slot's kind that could take its place. Choosing a cell equips it, saves and
// closes.
#include <vector>

#include "core/ui/Popup.h"
#include "model/hero/HeroSkillDistributedInfo.h"

class Image;
class NavigationPage;
class PopupSkillChange;
class ScrollRect;
class SkillData;
class Text;

class PopupSkillChange_SkillUI : public Component {
public:
    Image* image_skillBorder = nullptr;
    Image* image_skillIcon = nullptr;
    Text* text_skillName = nullptr;
    Text* text_skillLevel = nullptr;
    Text* text_skillDescription = nullptr;
    ScrollRect* rect_skillDescription = nullptr;
    const SkillData* sd = nullptr;
    int slot = 0;
    PopupSkillChange* root = nullptr;

    // Null hides the cell.
    void LoadSkill(const SkillData* skill, int level, int slotNumber);
    // Bound to the cell.
    void SwapSkill();
};

class PopupSkillChange : public Popup {
public:
    PopupSkillChange_SkillUI* equipped = nullptr;
    std::vector<PopupSkillChange_SkillUI*> skillUIs;
    NavigationPage* navigation = nullptr;
    std::vector<HeroSkillDistributedInfo> heroSkills;
    int slot = 0;
    int max_item_per_page = 1;
    // Shown instead of the empty cells when the slot is empty and no learned skill can
    // go into it.
    Text* text_noSkill = nullptr;
    static constexpr const char* kNoSkill = "No skill can go in this slot yet. Learn one in the skill tree.";

    void OnPostInit() override;
    // Fills the popup for slot 1..4, right after it is shown.
    void SetSkill(int slotNumber);
    void RefreshPage();
};
