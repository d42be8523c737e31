/*
 * Draws one fighter's state and animates the picture by code. VisualizeSkill decides which skill
 * slots are visible, and VisualizeSkillCooldown then updates the fills of the slots that hold a
 * skill. Play makes sure that the animator and its two states exist, and each state computes an
 * offset and tint from its progress and hands them to Pose. The resting place and colour are
 * recorded once, before the first animation, and both Pose and OnDisable depend on them.
 */
#include "screens/adventure/PopupCombat_ParticipantUI.h"

#include <cmath>
#include <numbers>

#include "combat/CombatEffect.h"
#include "combat/CombatSkill_Active.h"
#include "combat/CombatSkill_AutoCast.h"
#include "combat/CombatSkill_Trigger.h"
#include "model/data/skills/EffectData.h"
#include "model/data/skills/SkillData.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/adventure/PopupCombat_ParticipantUI_EffectUI.h"
#include "screens/adventure/PopupCombat_ParticipantUI_SkillUI.h"

namespace {
// A zero maximum shows an empty bar; the image clamps the rest to 0..1.
float Share(float current, float maximum) { return maximum == 0.0f ? 0.0f : current / maximum; }

// Templates, because the three slot types are separate classes that offer the same HasSkill and
// GetCooldownProgress calls. An empty slot keeps its last fill.
template <class Slot>
void Cooldown(PopupCombat_ParticipantUI_SkillUI* ui, const Slot& slot) {
    if (ui && slot.HasSkill()) ui->UpdateProgress(slot.GetCooldownProgress());
}

template <class Slot>
void Show(PopupCombat_ParticipantUI_SkillUI* ui, const Slot& slot) {
    if (!ui) return;
    // The icon is touched only for a filled slot, since skillData is read without a test of its
    // own.
    if (slot.HasSkill()) {
        ui->SetEnable(true);
        ui->SetSkillIcon(slot.skillData->CombatIcon());
    } else {
        ui->SetEnable(false);
    }
}
}  // namespace

void PopupCombat_ParticipantUI::SetIcon(const std::string& sprite) {
    if (image_participantIcon) image_participantIcon->SetSprite(sprite);
}

void PopupCombat_ParticipantUI::SetImage(const std::string& sprite) {
    if (sr_participantImage) sr_participantImage->SetSprite(sprite);
}

void PopupCombat_ParticipantUI::SetLevel(int level) {
    if (text_participantLevel) text_participantLevel->SetText(Str::Format("Lvl: {0}", level));
}

void PopupCombat_ParticipantUI::VisualizeHpBar(int currentHp, int maximumHp) {
    // Converted to float before dividing, as integer division would drop the fraction: 30 of 120
    // points fills 0.25 of the bar.
    if (image_hpBar) image_hpBar->SetFillAmount(Share(static_cast<float>(currentHp), static_cast<float>(maximumHp)));
}

void PopupCombat_ParticipantUI::VisualizeStaminaBar(float currentStamina, float maximumStamina) {
    if (image_staminaBar) image_staminaBar->SetFillAmount(Share(currentStamina, maximumStamina));
}

// Cells and effects are matched by position. With 5 cells and 2 effects the last three cells are
// hidden; effects beyond the number of cells are not drawn. When an effect ends and the list
// closes up, the later ones move to earlier cells.
void PopupCombat_ParticipantUI::VisualizeEffectDuration(const std::vector<CombatEffect*>& combatEffects) {
    for (size_t i = 0; i < uiEffects.size(); ++i) {
        PopupCombat_ParticipantUI_EffectUI* cell = uiEffects[i];
        if (!cell) continue;
        if (i < combatEffects.size() && combatEffects[i]) {
            const CombatEffect* effect = combatEffects[i];
            cell->SetEnable(true);
            cell->SetEffectIcon(effect->effect ? effect->effect->CombatIcon() : std::string());
            cell->SetStack(effect->stackCount);
            cell->UpdateProgress(effect->GetDurationProgress());
        } else {
            cell->SetEnable(false);
        }
    }
}

void PopupCombat_ParticipantUI::VisualizeSkillCooldown(const CombatSkill_AutoCast& autocast,
                                                       const CombatSkill_Active& activeLeft,
                                                       const CombatSkill_Active& activeRight,
                                                       const CombatSkill_Trigger& trigger) {
    Cooldown(uiSkill_autoCast, autocast);
    Cooldown(uiSkill_activeLeft, activeLeft);
    Cooldown(uiSkill_activeRight, activeRight);
    Cooldown(uiSkill_trigger, trigger);
}

void PopupCombat_ParticipantUI::VisualizeSkill(const CombatSkill_AutoCast& autocast,
                                               const CombatSkill_Active& activeLeft,
                                               const CombatSkill_Active& activeRight,
                                               const CombatSkill_Trigger& trigger) {
    Show(uiSkill_autoCast, autocast);
    Show(uiSkill_activeLeft, activeLeft);
    Show(uiSkill_activeRight, activeRight);
    Show(uiSkill_trigger, trigger);
}

void PopupCombat_ParticipantUI::Play(std::string_view state) {
    EnsureAnimator();
    // A state name the animator lacks is ignored.
    if (animator && animator->HasState(std::string(state))) animator->Play(std::string(state));
}

void PopupCombat_ParticipantUI::OnDisable() {
    // A fight that ends mid-animation leaves the picture where it rests.
    if (animator) animator->Stop();
    // Without a recorded rest, as when nothing has been played yet, Pose would move the picture to
    // the default position and turn it white.
    if (restKnown_) Pose(0, 0, restColor_);
}

void PopupCombat_ParticipantUI::EnsureAnimator() {
    if (!sr_participantImage) return;
    // Recorded only once. Taken again on a later play, it could catch the picture in the middle of
    // a lunge or a red flash and make that the new rest.
    if (!restKnown_) {
        if (RectTransform* rt = RectTransform::Of(sr_participantImage->gameObject()))
            restPosition_ = rt->anchoredPosition;
        restColor_ = sr_participantImage->color;
        restKnown_ = true;
    }
    if (!animator) animator = sr_participantImage->gameObject()->AddComponent<Animator>();
    constexpr float pi = std::numbers::pi_v<float>;
    // States are added only when missing, so a wired animator keeps its own "attack" or "hit", and
    // repeated plays add nothing.
    if (!animator->HasState("attack")) {
        // Half a sine wave: no offset at p = 0, the full distance at p = 0.5 and none again at p =
        // 1. With the defaults the picture goes 40 units to the right and returns.
        animator->AddState("attack", kAttackLength,
                           [this](float p) { Pose(lungeDirection * lungeDistance * std::sin(pi * p), 0, restColor_); });
    }
    if (!animator->HasState("hit")) {
        animator->AddState("hit", kHitLength, [this](float p) {
            // Three full swings that die away. The first peak, near p = 1/12, is about 8 * 11/12 =
            // 7.3 units, and the factor (1 - p) brings the last one to rest at 0.
            const float shake = 8.0f * std::sin(6.0f * pi * p) * (1.0f - p);
            const float fade = 0.4f + 0.6f * p;  // red at the blow, back to normal at the end
            // The minus sign makes the first swing go away from the opponent. Green and blue start
            // at 0.4 of the resting colour and return to 1, while red and alpha keep their values.
            Pose(-lungeDirection * shake, 0, restColor_ * Color{1.0f, fade, fade, 1.0f});
        });
    }
}

void PopupCombat_ParticipantUI::Pose(float dx, float dy, Color tint) {
    if (!sr_participantImage) return;
    if (RectTransform* rt = RectTransform::Of(sr_participantImage->gameObject()))
        rt->anchoredPosition = {restPosition_.x + dx, restPosition_.y + dy};
    sr_participantImage->SetColor(tint);
}
