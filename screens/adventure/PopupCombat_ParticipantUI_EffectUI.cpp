/*
 * Shows or hides one effect cell and sets its icon, fill and stack label, skipping widgets that
 * are not wired.
 */
#include "screens/adventure/PopupCombat_ParticipantUI_EffectUI.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PopupCombat_ParticipantUI_EffectUI::SetEnable(bool enable) {
    if (gameObject()->activeSelf() != enable) gameObject()->SetActive(enable);
}

void PopupCombat_ParticipantUI_EffectUI::SetEffectIcon(const std::string& sprite) {
    if (image_effectIcon) image_effectIcon->SetSprite(sprite);
}

void PopupCombat_ParticipantUI_EffectUI::SetStack(int stack) {
    if (!text_stack) return;
    // A single stack needs no number: a count of 1 hides the label, and 2 shows "2". The text is
    // written only while the label is visible.
    const bool show = stack >= 2;
    if (text_stack->gameObject()->activeSelf() != show) text_stack->gameObject()->SetActive(show);
    if (show) text_stack->SetText(std::to_string(stack));
}

void PopupCombat_ParticipantUI_EffectUI::UpdateProgress(float progress) {
    if (image_cooldown) image_cooldown->SetFillAmount(progress);
}
