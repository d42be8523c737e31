#pragma once
// One side of the combat view: picture, level, hit-point and stamina bars, four skill
// slots and the running effects. The fight popups fill the portrait and level; the
// fight engine drives the rest through ICombatParticipantUI, and animates the picture
// ("attack", "hit") through ICombatAnimator.
#include <string>
#include <string_view>
#include <vector>

#include "combat/ICombatParticipantUI.h"
#include "combat/ICombatPresentation.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

class Animator;
class Image;
class Text;
class PopupCombat_ParticipantUI_EffectUI;
class PopupCombat_ParticipantUI_SkillUI;

class PopupCombat_ParticipantUI : public Component, public ICombatParticipantUI, public ICombatAnimator {
public:
    static constexpr float kAttackLength = 0.3f;  // seconds
    static constexpr float kHitLength = 0.25f;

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
    // The picture's animator; made on the picture with the two states at the first
    // play when the layout wires none.
    Animator* animator = nullptr;
    float lungeDirection = 1.0f;  // +1 lunges right (the left fighter), -1 left
    float lungeDistance = 40.0f;  // canvas units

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
    // "attack": the picture lunges towards the opponent and back; "hit": it shakes and
    // flashes red. Each starts from the picture's resting place and colour.
    void Play(std::string_view state) override;

protected:
    void OnDisable() override;

private:
    void EnsureAnimator();
    // The picture moved by (dx, dy) from its resting place, in the given colour.
    void Pose(float dx, float dy, Color tint);
    Vector2 restPosition_{};
    Color restColor_ = Color::White();
    bool restKnown_ = false;
};
