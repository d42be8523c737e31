#pragma once
// The opponent panel of the combat view: name, level, icon, the opponent's stats as
// built, and one of its four skills, browsed with two buttons.
#include <string>

#include "platform/scene/Component.h"

class CombatParticipant;
class Image;
class ScrollRect;
class SkillData;
class Text;

class PopupCombat_ExternalInfo : public Component {
public:
    Text* text_infoName = nullptr;
    Text* text_infoLevel = nullptr;
    Text* text_infoExtra = nullptr;
    Image* image_infoIcon = nullptr;
    ScrollRect* rect_infoExtra = nullptr;
    Image* image_skillBorder = nullptr;
    Image* image_skillIcon = nullptr;
    Text* text_skillLevel = nullptr;
    Text* text_skillInfo = nullptr;
    ScrollRect* rect_skillInfo = nullptr;
    std::string builder;
    const CombatParticipant* cp = nullptr;
    int skillIndex = 0;  // 0 autocast, 1 active left, 2 active right, 3 trigger

    void Init();
    void SetName(const std::string& name);
    void SetLevel(int level);
    void SetIcon(const std::string& sprite);
    void SetCombatParcitipantInfo(const CombatParticipant* participant);
    void UpdateInfoExtra(const CombatParticipant& participant);
    void UpdateSkillUI(const SkillData* sd, int level);
    void ShowNextSkill();
    void ShowPreviousSkill();

private:
    void Step(int direction);
};

// A skill row the panel declares; nothing fills it.
class PopupCombat_ExternalInfo_SkillUI : public Component {
public:
    Image* image_skillIcon = nullptr;
    Text* text_skillName = nullptr;
    Text* text_skillDescription = nullptr;
};
