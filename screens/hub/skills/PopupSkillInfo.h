#pragma once
// One skill in detail: level, type, requirement, this level's and the next level's
// description and the gold price, with the upgrade. It stays open after an upgrade;
// closing after one redraws the skill table. Also a read-only view without upgrade.
// A refused upgrade says why in words; the cost is red only when the gold is short.
#include <string>

#include "core/ui/Popup.h"

class Button;
class Image;
class ScrollRect;
class SkillData;
class Text;

class PopupSkillInfo : public Popup {
public:
    Image* image_skillBG = nullptr;
    Image* image_skillIcon = nullptr;
    Text* text_skillName = nullptr;
    Text* text_skillLevel = nullptr;
    Text* text_skillInfo = nullptr;
    Text* text_skillDescription = nullptr;
    ScrollRect* rect_description = nullptr;
    Text* text_upgradeCost = nullptr;
    Text* text_upgradeReason = nullptr;  // why an upgrade is refused; empty when allowed
    Button* button_upgrade = nullptr;
    bool gray_material = true;
    bool normal_material = false;
    const SkillData* data = nullptr;
    bool skillChanged = false;

    void OnPostShow() override { skillChanged = false; }
    void OnPreClose() override;

    void ShowSkill(const SkillData* skill);
    bool CanUpgrade(int level, const SkillData* skill) const;
    // Bound to the upgrade button.
    void OnApplyUpgrade();
    void ShowSkillDisableCommand(const SkillData* skill, int level);

    // Why the hero cannot raise the skill now, in words; empty when the upgrade is allowed.
    std::string RefusalReason(const SkillData& skill) const;

private:
    void DrawHeader(const SkillData* skill, int level);
};
