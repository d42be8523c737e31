#pragma once
// One side of the combat view: picture, level, hit-point and stamina bars, four skill
// slots and the running effects. The fight popups fill the portrait and level; the
// fight engine drives the rest through ICombatParticipantUI.
#include <string>
#include <vector>

#include "combat/ICombatParticipantUI.h"
#include "platform/scene/Component.h"

class Image;
class Text;
class PopupCombat_ParticipantUI_EffectUI;
class PopupCombat_ParticipantUI_SkillUI;

class PopupCombat_ParticipantUI : public Component, public ICombatParticipantUI {
public:
    Image* image_participantIcon = nullptr;
    Image* sr_participantImage = nullptr;
    Text* text_participantLevel = nullptr;
    Image* image_hpBar = nullptr;
    Image* image_staminaBar = nullptr;
    PopupCombat_ParticipantUI_SkillUI* uiSkill_autoCast = nullptr;
    PopupCombat_ParticipantUI_SkillUI* uiSkill_activeLeft = nullptr;
    PopupCombat_ParticipantUI_SkillUI* uiSkill_activeRight = nullptr;
    PopupCombat_ParticipantUI_SkillUI* uiSkill_trigger = nullptr;
    std::vector<PopupCombat_ParticipantUI_EffectUI*> uiEffects;

    void SetIcon(const std::string& sprite);
    void SetImage(const std::string& sprite);
    void SetLevel(int level);

    void VisualizeHpBar(int currentHp, int maximumHp) override;
    void VisualizeStaminaBar(float currentStamina, float maximumStamina) override;
    void VisualizeEffectDuration(const std::vector<CombatEffect*>& combatEffects) override;
    void VisualizeSkillCooldown(const CombatSkill_AutoCast& autocast, const CombatSkill_Active& activeLeft,
                                const CombatSkill_Active& activeRight, const CombatSkill_Trigger& trigger) override;
    void VisualizeSkill(const CombatSkill_AutoCast& autocast, const CombatSkill_Active& activeLeft,
                        const CombatSkill_Active& activeRight, const CombatSkill_Trigger& trigger) override;
};
