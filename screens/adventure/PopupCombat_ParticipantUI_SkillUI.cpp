/*
 * Switches a skill slot's icon on or off, with the cooldown fill following it when the slot uses
 * one.
 */
#include "screens/adventure/PopupCombat_ParticipantUI_SkillUI.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

void PopupCombat_ParticipantUI_SkillUI::SetEnable(bool enable) {
    // The icon's state stands for the whole slot. If it already matches, or no icon is wired, the
    // fill is left alone too.
    if (!image_skillIcon || image_skillIcon->gameObject()->activeSelf() == enable) return;
    image_skillIcon->gameObject()->SetActive(enable);
    if (useImageCooldown && image_cooldown) image_cooldown->gameObject()->SetActive(enable);
}

void PopupCombat_ParticipantUI_SkillUI::SetSkillIcon(const std::string& sprite) {
    if (image_skillIcon) image_skillIcon->SetSprite(sprite);
}

void PopupCombat_ParticipantUI_SkillUI::UpdateProgress(float progress) {
    if (useImageCooldown && image_cooldown) image_cooldown->SetFillAmount(progress);
}
